// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/felicite.h"

#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/coureur.h"
#include "learner/ecrans.h"
#include "learner/feliciteregles.h"
#include "learner/fichiereleve.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the end of a lesson, first as plain rules and then on the screen that applies them. The
// rules turn answers into a score, bound the reading speed, write the percent into the learner's
// status string and size the picture. Opening the felicite screen runs these rules on the shared
// globals, moves the run on and clears the lesson's state, so a test must set up g before it calls
// ouvrir(). The screen then waits for a button, a key or its timer before the next lesson opens.
// Time is virtual and moves only through avancer().
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

// The score of a lesson.

struct CasNote {
    const char* nom;
    int activite, pointslecon, bonnes, questions;
    // The factor is the percent divided by 10 with the fraction dropped, 35 % giving 3. The day's
    // points are always out of 20, so a 7 out of 10 adds 14.
    int points, denominateur, pourcentage, facteur, pointsjour;
};

// A, B and C take pointslecon, held between 0 and 10. The other activities take 20 × right answers
// / questions, add 0.5 and round halves to even: 7 of 10 is 14 + 0.5, which goes to 14, while 3 of
// 4 is 15 + 0.5, which goes to 16. The result is capped at 20, and no question at all gives 0
// instead of a division by zero.
const CasNote casnotes[] = {
    {"A below zero counts as zero", A, -3, 0, 0, 0, 10, 0, 0, 0},
    {"A full marks", A, 10, 0, 0, 10, 10, 100, 10, 20},
    {"B out of 10, the answers do not count", B, 7, 5, 9, 7, 10, 70, 7, 14},
    {"C from a damaged file stays a score", C, 45, 0, 0, 10, 10, 100, 10, 20},
    {"D 7 of 10: 14.5 gives 14", D, 10, 7, 10, 14, 20, 70, 7, 14},
    {"E 3 of 4: 15.5 gives 16", E, 10, 3, 4, 16, 20, 80, 8, 16},
    {"F 9 of 10: 18.5 gives 18", F, 10, 9, 10, 18, 20, 90, 9, 18},
    {"G all right", G, 10, 13, 13, 20, 20, 100, 10, 20},
    {"H 1 of 3", H, 10, 1, 3, 7, 20, 35, 3, 7},
    {"D without a question", D, 10, 0, 0, 0, 20, 0, 0, 0},
    {"D from a damaged file stays a score", D, 10, 30, 10, 20, 20, 100, 10, 20},
};

TEST(NoteLecon, ScoresEachActivityOnItsOwnScale)
{
    for (const CasNote& c : casnotes) {
        SCOPED_TRACE(c.nom);
        const NoteLecon note = noter(c.activite, c.pointslecon, c.bonnes, c.questions);
        EXPECT_EQ(note.points, c.points);
        EXPECT_EQ(note.denominateur, c.denominateur);
        EXPECT_EQ(note.pourcentage, c.pourcentage);
        EXPECT_EQ(note.facteurimage, c.facteur);
        EXPECT_EQ(note.pointsjour, c.pointsjour);
    }
}

// Whether the lesson measures a reading speed.

struct CasMesure {
    const char* nom;
    int activite;
    // A time of 0 means that no reading was timed, and no speed can be worked out from it.
    double tempslecture;
    int motsrestent, pourcentage, critere;
    bool mesure;
};

// The percent needed is the lower of 60 and the lesson's own criterion. Criterion 3 stands for 80
// %, so 60 applies: 65 passes and 55 fails. Criterion 0 stands for 50 %, which is below 60: 50
// passes and 45 fails. Sentences that stay shown, -1, rule out D but not F.
const CasMesure casmesures[] = {
    {"D measures", D, 12.5, 0, 70, 1, true},
    {"E never measures", E, 12.5, 0, 100, 0, false},
    {"A, B, C do not read texts", B, 12.5, 0, 100, 0, false},
    {"no reading time", G, 0, 0, 100, 0, false},
    {"D with its sentences staying shown", D, 12.5, -1, 100, 0, false},
    {"F with the sentences staying shown still measures", F, 12.5, -1, 100, 0, true},
    {"criterion 80 %: F at 65 % still measures (60 is lower)", F, 12.5, 0, 65, 3, true},
    {"criterion 80 %: F at 55 % does not", F, 12.5, 0, 55, 3, false},
    {"criterion 50 %: H at 50 % measures", H, 12.5, 0, 50, 0, true},
    {"criterion 50 %: G at 45 % does not", G, 12.5, 0, 45, 0, false},
};

TEST(VitesseLecture, IsMeasuredOnlyForAReadingDoneWellEnough)
{
    for (const CasMesure& c : casmesures) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(vitessemesurable(c.activite, c.tempslecture, c.motsrestent, c.pourcentage, c.critere), c.mesure);
    }
}

TEST(VitesseLecture, CountsSixCharactersAWordAndHalvesToEven)
{
    // At six characters a word, 300 characters are 50 words; read in 10 seconds they make 300
    // words a minute. The whole sum comes down to 10 × characters / seconds.
    EXPECT_EQ(vitessemesuree(300, 10.0), 300);
    EXPECT_EQ(vitessemesuree(29, 2.0), 145);   // 145 exactly
    EXPECT_EQ(vitessemesuree(1, 0.4), 25);     // 25 exactly
    EXPECT_EQ(vitessemesuree(5, 4.0), 12);     // 12.5 goes to 12
    EXPECT_EQ(vitessemesuree(7, 4.0), 18);     // 17.5 goes to 18
}

// A measured speed, the speed shown for it and the two speeds kept for the learner afterwards. An
// initiale of 0 means that no speed has been kept yet, which makes the measure a first one.
struct CasVitesse {
    const char* nom;
    int enregistrer, initiale, courante;
    double tempsbase;
    int mesuree;
    int montree;
    bool etiquette;
    int initialeapres, couranteapres;
};

// A first measure v becomes the lower of v and the larger of 0.7 v and 140 / base. For 300 at base
// 1 that is 210, since 210 exceeds 140; for 180 it is 140, since 126 does not; for 120 at base
// 1.493 it is 93.8, kept as 94. A later measure is limited to the current speed + 15 and leaves
// the initial one alone. Without an identified learner neither rule applies.
const CasVitesse casvitesses[] = {
    {"first measure above both bounds: 0.7 v wins over 140 / base", -1, 0, 0, 1.0, 300, 210, false, 210, 210},
    {"first measure capped by 140 / base", -1, 0, 0, 1.0, 180, 140, false, 140, 140},
    {"first measure within bounds", -1, 0, 0, 1.0, 100, 100, false, 100, 100},
    {"first measure with a lesson of base 1.493", -1, 0, 0, 1.493, 120, 94, false, 94, 94},
    {"later measure rises by 15 at most", -1, 90, 100, 1.0, 130, 115, true, 90, 115},
    {"later measure may fall", -1, 90, 100, 1.0, 80, 80, true, 90, 80},
    {"later measure just 15 above", -1, 90, 100, 1.0, 115, 115, true, 90, 115},
    {"no identified learner: shown as measured, nothing stored", 0, 90, 100, 1.0, 300, 300, true, 90, 100},
    {"no identified learner, first measure alike", 0, 0, 0, 1.0, 300, 300, true, 0, 0},
    {"a lesson without base time leaves the first measure free", -1, 0, 0, 0.0, 300, 300, false, 300, 300},
};

TEST(VitesseLecture, AFirstMeasureIsBoundedAndALaterOneRisesSlowly)
{
    for (const CasVitesse& c : casvitesses) {
        SCOPED_TRACE(c.nom);
        Module11 g;
        g.enregistrer = c.enregistrer;
        g.vitesseinitiale = c.initiale;
        g.vitesselecture = c.courante;
        g.tempsbase = c.tempsbase;
        // The call both returns what to show and updates the speeds in g, so the expectations look
        // at the two sides separately.
        const Vitesse v = retenirvitesse(g, c.mesuree);
        EXPECT_EQ(v.montree, c.montree);
        EXPECT_EQ(v.etiquette, c.etiquette);
        EXPECT_EQ(g.vitesseinitiale, c.initialeapres);
        EXPECT_EQ(g.vitesselecture, c.couranteapres);
    }
}

TEST(VitesseLecture, TheLabelRightAlignsTheSpeedInThreeCharacters)
{
    // The text is held in cp1252, where \xE0 is the letter à. The space after it ends the escape;
    // a letter from a to f or a digit there would be read as part of the code.
    EXPECT_EQ(texteetiquette(115), "Tu as lu\r\n115 mots \xE0 la minute.");
    EXPECT_EQ(texteetiquette(7), "Tu as lu\r\n  7 mots \xE0 la minute.");
    EXPECT_EQ(texteetiquette(42), "Tu as lu\r\n 42 mots \xE0 la minute.");
    EXPECT_EQ(texteetiquette(1250), "Tu as lu\r\n1250 mots \xE0 la minute.") << "never cut";
}

// The whole end of a lesson on the globals.

Module11 lecon(int activite, int numlecon)
{
    Module11 g;
    g.activite = activite;
    g.numlecon = numlecon;
    g.enregistrer = -1;
    // A base of 1 puts the bound on a first speed at 140 words a minute.
    g.tempsbase = 1.0;
    return g;
}

TEST(TerminerLecon, RecordsThePercentInTheLessonsSlotAndCountsTheDay)
{
    Module11 g = lecon(A, 1);
    g.pointslecon = -3;
    g.leconsjour = 2;
    g.pointsjour = 30;
    const FinLecon fin = terminerlecon(g);
    // The slot holds '0', code 48 + 0, which differs from the '#' of a lesson not yet finished. A
    // lesson failed completely is thus still recorded as done.
    EXPECT_EQ(g.etatlecons[0], '0');
    EXPECT_EQ(g.etatlecons.find_first_not_of('#', 1), std::string::npos) << "no other slot changes";
    EXPECT_EQ(g.pointslecon, 0);
    EXPECT_EQ(g.pourcentage, 0);
    EXPECT_EQ(fin.note.denominateur, 10);
    EXPECT_EQ(fin.etiquette, "");
    EXPECT_EQ(g.leconsjour, 3);
    EXPECT_EQ(g.pointsjour, 30);

    g = lecon(H, 65);
    g.bonnesreponses = 10;
    g.questionsposees = 10;
    terminerlecon(g);
    // Slots count from 0 while premier and the lesson number count from 1, hence the - 2. The cast
    // is needed because code 148 is negative where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(g.etatlecons[fiche(H).premier + 65 - 2]), 148);
    EXPECT_EQ(g.pointsjour, 20);

    g = lecon(D, 2);
    g.bonnesreponses = 7;
    g.questionsposees = 10;
    terminerlecon(g);
    EXPECT_EQ(g.etatlecons[fiche(D).premier], 'v') << "70 % is the character of code 118";
    EXPECT_EQ(g.pointslecon, 14);
    EXPECT_EQ(g.pointsjour, 14);
}

TEST(TerminerLecon, ALessonOutsideTheStatusStringChangesNoSlot)
{
    // An unknown activity, lesson 0 and a number beyond the activity have no slot. Writing anyway
    // could change another activity's lesson or fall outside the 550 characters; the day's count
    // still rises.
    for (auto [activite, numlecon] : {std::pair{9, 1}, std::pair{A, 0}, std::pair{H, 120}, std::pair{-1, 1}}) {
        Module11 g = lecon(activite, numlecon);
        terminerlecon(g);
        EXPECT_EQ(g.etatlecons, std::string(550, '#'));
        EXPECT_EQ(g.leconsjour, 1);
    }
}

TEST(TerminerLecon, MeasuresTheSpeedOfAReadingLesson)
{
    Module11 g = lecon(F, 3);
    g.bonnesreponses = 13;
    g.questionsposees = 20; // 65 %
    g.criterereussite = 3;
    g.caractereslus = 300;
    g.tempslecture = 10.0;
    g.vitesseinitiale = 90;
    g.vitesselecture = 100;
    // 300 characters in 10 seconds are 300 words a minute, but the learner stands at 100, so 115
    // is both shown and kept.
    EXPECT_EQ(terminerlecon(g).etiquette, texteetiquette(115));
    EXPECT_EQ(g.vitesselecture, 115);

    // Building the lesson anew sets the kept speeds back to 0. The same reading is now a first
    // measure and is bounded to 0.7 × 300 = 210.
    g = lecon(F, 3);
    g.bonnesreponses = 13;
    g.questionsposees = 20;
    g.caractereslus = 300;
    g.tempslecture = 10.0; // 300 words a minute
    EXPECT_EQ(terminerlecon(g).etiquette, "") << "a first measure shows no label";
    EXPECT_EQ(g.vitesseinitiale, 210);
    EXPECT_EQ(g.vitesselecture, 210);

    g = lecon(E, 3);
    g.bonnesreponses = 20;
    g.questionsposees = 20;
    g.caractereslus = 300;
    // These numbers would give 500 words a minute, so only the activity can explain why nothing is
    // measured.
    g.tempslecture = 6.0;
    g.vitesseinitiale = 90;
    g.vitesselecture = 100;
    EXPECT_EQ(terminerlecon(g).etiquette, "");
    EXPECT_EQ(g.vitesselecture, 100) << "E never measures";
}

TEST(ImageFelicite, GrowsWithTheScoreInsideItsSquare)
{
    // The side is 17 + 40 × factor, and the corner moves up and left by 20 for each step: factor 7
    // gives 17 + 280 = 297 at x = 312 - 140 = 172. The centre therefore stays in place at every
    // size.
    EXPECT_EQ(placeimage(0).cote, 17);
    EXPECT_EQ(placeimage(0).x, 312);
    EXPECT_EQ(placeimage(0).y, 214);
    EXPECT_EQ(placeimage(10).cote, 417);
    EXPECT_EQ(placeimage(10).x, 112);
    EXPECT_EQ(placeimage(10).y, 14);
    EXPECT_EQ(placeimage(7).cote, 297);
    EXPECT_EQ(placeimage(7).x, 172);
}

TEST(ImageFelicite, TheThreePicturesComeInTurn)
{
    Module11 g;
    std::vector<int> montrees;
    // The stored number is the picture to show now. Values outside 0 to 2, which a damaged file
    // could hold, fall back to picture 0.
    for (int depart : {0, 1, 2, 3, -4}) {
        g.imagefelicite = depart;
        montrees.push_back(choisirimagefelicite(g));
    }
    EXPECT_EQ(montrees, (std::vector<int>{0, 1, 2, 0, 0}));
    // Each call also stores the next number, so four calls from 0 return to the first picture.
    g.imagefelicite = 0;
    montrees.clear();
    for (int i = 0; i < 4; ++i)
        montrees.push_back(choisirimagefelicite(g));
    EXPECT_EQ(montrees, (std::vector<int>{0, 1, 2, 0}));
}

// The screen, in a program whose activity screens are stand-ins that record the lesson they open.

const char* const fichiersdonnees[] = {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"};

// Two bytes for each lesson, the letter and the character of code 100 + number: A2 is written
// "Af".
std::string parcours(std::initializer_list<const char*> lecons)
{
    std::string codes;
    for (const char* lecon : lecons)
        codes += std::string(1, lecon[0]) + static_cast<char>(100 + std::atoi(lecon + 1));
    return codes;
}

// The learner stands at the end of A1 in a run of A1 and A2. Opening the screen finishes A1, so A2
// is the lesson expected in lecons once the screen hands over.
class Felicite : public ::testing::Test {
protected:
    Felicite() : anciendossier_(QDir::currentPath())
    {
        // The path is used before the working directory changes, since a relative one would no
        // longer lead to the banks afterwards.
        const QString donnees = qEnvironmentVariable("NORVA_DATA");
        for (const char* nom : fichiersdonnees)
            QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom)));
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);

        programme = std::make_unique<Programme>(MesureEcran{640 * 15, 480 * 15, 15, 15});
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        for (const FicheActivite& activite : catalogue)
            programme->enregistrerecran(ecranactivite(activite), [this, ecran = activite.ecran](Programme& p, QWidget* zone) {
                auto* w = new QWidget(zone);
                w->setObjectName(ecran);
                lecons.push_back(std::string(1, static_cast<char>('A' + p.g.activite)) + std::to_string(p.g.numlecon));
                return w;
            });
        programme->enregistrerecran(tests::ecrannomme("resultat"), [](Programme&, QWidget* zone) {
            auto* w = new QWidget(zone);
            w->setObjectName("resultat");
            return w;
        });
        programme->initialiser();
        // The positions and sizes expected below are those of a 640 by 480 window at scale 1.
        programme->fenetre().resize(640, 480);
        programme->fenetre().show();

        Module11& g = programme->g;
        g.prenomeleve = "MARIE";
        g.nomeleve = "DUPONT";
        g.numsequence = 3;
        g.fichiereleve = dossier.chemin("MARCYDUP.EGL");
        g.enregistrer = -1;
        g.listelecons = parcours({"A1", "A2"});
        g.rangliste = 0;
        g.activite = A;
        g.numlecon = 1;
        g.tempsbase = 1.0;
    }

    ~Felicite() override
    {
        // The program and its screens go while the clock they were scheduled on is still virtual.
        // The scheduler is shared by the whole process, so leftover tasks are dropped and real
        // time is restored for the next test. The directory comes back before the temporary folder
        // is destroyed with the members.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        QDir::setCurrent(anciendossier_);
    }

    QWidget* ouvrir()
    {
        // This call does the work of ending the lesson: after it g holds the recorded score, the
        // next rangliste and a fresh lesson state. Calling it again without resetting rangliste
        // and the lesson ends another lesson of the run.
        programme->ouvrirecran(tests::ecrannomme("felicite"));
        return ecran();
    }

    QWidget* ecran() const { return programme->fenetre().ecran("felicite"); }

    template <typename T = QWidget>
    T* controle(const char* nom) const
    {
        // The result is null when the screen is closed or has no child of that name and type, so
        // tests that dereference it count on an open screen.
        return ecran() ? ecran()->findChild<T*>(nom) : nullptr;
    }

    // Screens that closed are deleted through posted events, which have to be sent by hand as the
    // tests run no event loop.
    void supprimer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    RepondeurScripte filet;
    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int fins = 0;
    std::vector<std::string> lecons;

private:
    QString anciendossier_;
};

TEST_F(Felicite, ALessonOfABelowZeroIsRecordedAtZeroWithTheSmallestPicture)
{
    Module11& g = programme->g;
    g.pointslecon = -3;
    g.itemcourant = 4;
    g.historiqueitems = "0459";
    g.imagesplacees = "ab";
    ouvrir();
    ASSERT_NE(ecran(), nullptr);
    EXPECT_EQ(g.etatlecons[0], '0');
    EXPECT_EQ(g.pourcentage, 0);
    EXPECT_EQ(controle("Dessin1(0)")->size(), QSize(17, 17));
    EXPECT_EQ(controle("Dessin1(0)")->pos(), QPoint(312, 214));
    EXPECT_TRUE(controle<QLabel>("Etiquette1")->text().isEmpty());
    EXPECT_TRUE(controle("Etiquette1")->isHidden());
    EXPECT_EQ(controle<QLabel>("Etiquette2")->text(), QString::fromUtf8("Pour continuer, cliquer sur le bouton de droite."));
    // The run moves on when the screen opens, not when the learner continues. Quitting from this
    // screen therefore does not bring the finished lesson back.
    EXPECT_EQ(g.rangliste, 1);
    EXPECT_EQ(g.leconsjour, 1);
    EXPECT_EQ(g.pointslecon, 10) << "the per-lesson state is fresh for the next lesson";
    EXPECT_EQ(g.itemcourant, 0);
    EXPECT_EQ(g.historiqueitems, "");
    EXPECT_EQ(g.imagesplacees, "");
    EXPECT_EQ(g.imagefelicite, 1);
    EXPECT_EQ(programme->fenetre().menus().total->text(), QString::fromUtf8("              Total : 1 leçon"));
    EXPECT_TRUE(lecons.empty()) << "the next lesson waits";
}

TEST_F(Felicite, DisablesTheResultsColourAndHelpMenus)
{
    const Menus& menus = programme->fenetre().menus();
    // The menus are enabled first; otherwise the test would pass with menus that had been disabled
    // all along.
    programme->fenetre().activerbilan(true);
    programme->fenetre().activercouleurs(true);
    programme->fenetre().activeraide(true);
    ouvrir();
    EXPECT_FALSE(menus.bilan->isEnabled());
    EXPECT_FALSE(menus.couleur->menuAction()->isEnabled());
    EXPECT_FALSE(menus.aide->isEnabled());
}

TEST_F(Felicite, HandsOverToTheNextLessonAfterTwentyOneSeconds)
{
    ouvrir();
    // The two steps frame the limit of 21,000 milliseconds to the millisecond. The further minute
    // below would open another lesson if the timer were still running.
    Ordonnanceur::instance().avancer(20'999);
    EXPECT_TRUE(lecons.empty());
    EXPECT_NE(ecran(), nullptr);
    Ordonnanceur::instance().avancer(1);
    supprimer();
    EXPECT_EQ(lecons, std::vector<std::string>{"A2"});
    EXPECT_EQ(ecran(), nullptr);
    Ordonnanceur::instance().avancer(60'000);
    EXPECT_EQ(lecons.size(), 1u) << "the timer stopped with the hand-over";
}

TEST_F(Felicite, TheRightButtonEnterAndEscapeContinueOnce)
{
    struct Cas {
        const char* nom;
        std::function<void(QWidget*)> agir;
    };
    const Cas cas[] = {
        {"click on the right button", [](QWidget* e) { QTest::mouseClick(e->findChild<QWidget*>("Image5(1)"), Qt::LeftButton); }},
        {"double click on the right button",
         [](QWidget* e) {
             QWidget* bouton = e->findChild<QWidget*>("Image5(1)");
             // A double click delivers a second press and release after the first click has
             // already continued. They must not move the run on a second time, which the rangliste
             // of 1 checks.
             QTest::mouseClick(bouton, Qt::LeftButton);
             QTest::mouseDClick(bouton, Qt::LeftButton);
             QTest::mouseRelease(bouton, Qt::LeftButton);
         }},
        {"Enter", [](QWidget* e) { QTest::keyClick(e->findChild<QWidget*>("Commande1"), Qt::Key_Return); }},
        {"Escape", [](QWidget* e) { QTest::keyClick(e->findChild<QWidget*>("Commande1"), Qt::Key_Escape); }},
        {"the hidden button", [](QWidget* e) { QTest::keyClick(e->findChild<QWidget*>("Commande1"), Qt::Key_Space); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Module11& g = programme->g;
        // The previous row left the run at position 1, so the run and the lesson go back to A1
        // before the screen opens again.
        g.rangliste = 0;
        g.activite = A;
        g.numlecon = 1;
        lecons.clear();
        QWidget* e = ouvrir();
        c.agir(e);
        supprimer();
        EXPECT_EQ(lecons, std::vector<std::string>{"A2"});
        EXPECT_EQ(g.rangliste, 1) << "the next lesson is started once";
        EXPECT_EQ(ecran(), nullptr);
        // Feuille6 is the screen of activity A, opened for A2 by the hand-over; it is closed so
        // that the next row starts without it.
        programme->fenetre().fermerecran(tests::ecrannomme("Feuille6"));
        supprimer();
    }
}

TEST_F(Felicite, TheQuitButtonEndsTheProgramSavingTheLearner)
{
    Module11& g = programme->g;
    g.bonnesreponses = 9;
    g.questionsposees = 10;
    g.activite = D;
    g.numlecon = 2;
    g.listelecons = parcours({"D2", "A2"});
    // One answer is scripted for the day's summary, which appears because opening the screen has
    // already counted the lesson.
    RepondeurScripte repondeur{Reponse::ok};
    QWidget* e = ouvrir();
    QTest::mouseClick(e->findChild<QWidget*>("Image5(0)"), Qt::LeftButton);
    EXPECT_EQ(fins, 1);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].titre, "BILAN");
    Module11 lu;
    lirefiche(lu, g.fichiereleve, false);
    // 9 of 10 gives 18 out of 20, that is 90 %, saved as code 138 in the slot of D2, the second
    // lesson of D and so at premier itself.
    EXPECT_EQ(lu.etatlecons[fiche(D).premier], char(48 + 90));
    EXPECT_EQ(lu.rangliste, 1);
    Ordonnanceur::instance().avancer(60'000);
    EXPECT_TRUE(lecons.empty()) << "the screen's timer stopped with the program's end";
}

TEST_F(Felicite, ALaterSpeedMeasureIsShownAndAnyActivityEShowsNone)
{
    Module11& g = programme->g;
    g.activite = F;
    g.numlecon = 1;
    g.bonnesreponses = 13;
    g.questionsposees = 20;
    g.criterereussite = 3;
    g.caractereslus = 300;
    g.tempslecture = 10.0;
    g.vitesseinitiale = 90;
    g.vitesselecture = 100;
    ouvrir();
    // The screen breaks the text into three lines, where texteetiquette gives two, to fit the unit
    // under the speed.
    EXPECT_EQ(controle<QLabel>("Etiquette1")->text(), QString::fromUtf8("Tu as lu\r\n115 mots\r\nà la minute."));
    tests::sauverecran(&programme->fenetre(), "felicite_vitesse_640x480");
    programme->fenetre().fermerecran(tests::ecrannomme("felicite"));
    supprimer();

    g.activite = E;
    g.bonnesreponses = 20;
    g.questionsposees = 20;
    g.caractereslus = 300;
    // The reading would be measurable in F. The label stays empty because of the activity alone,
    // and the speed of 115 kept from the first half must not change.
    g.tempslecture = 10.0;
    ouvrir();
    EXPECT_TRUE(controle<QLabel>("Etiquette1")->text().isEmpty());
    EXPECT_EQ(g.vitesselecture, 115);
}

// Each line of the speed label stays whole on its card ("Tu as lu", the speed, its unit), at
// every scale and for speeds of one to three figures.
TEST_F(Felicite, TheSpeedLabelKeepsEachOfItsLinesWhole)
{
    Module11& g = programme->g;
    for (double echelle : {1.0, 1.6, 2.0, 2.25}) {
        for (int vitesse : {15, 55, 115}) {
            SCOPED_TRACE(std::to_string(echelle) + " " + std::to_string(vitesse));
            g.echelle = echelle;
            g.activite = F;
            g.numlecon = 1;
            g.bonnesreponses = 20;
            g.questionsposees = 20;
            // Six characters a word over 60 seconds give exactly the wanted speed: 55 needs 330
            // characters. The kept speeds are set to the same value, so the limit of + 15 never
            // alters the label.
            g.caractereslus = 6 * vitesse;
            g.tempslecture = 60.0;
            g.vitesseinitiale = vitesse;
            g.vitesselecture = vitesse;
            ouvrir();
            auto* etiquette = controle<QLabel>("Etiquette1");
            ASSERT_FALSE(etiquette->text().isEmpty());
            const int place = etiquette->contentsRect().width();
            // The spaces that right-align short speeds are trimmed, since only the visible words
            // have to fit the width.
            for (const QString& ligne : etiquette->text().split("\r\n"))
                EXPECT_LE(etiquette->fontMetrics().horizontalAdvance(ligne.trimmed()), place) << ligne.toStdString();
            // A line that wrapped would make the text taller than its three lines, so the height
            // is checked as well as the widths.
            EXPECT_LE(etiquette->heightForWidth(place), etiquette->contentsRect().height());
            if (vitesse == 55)
                tests::sauverecran(&programme->fenetre(), QString("felicite_vitesse_%1").arg(echelle));
            programme->fenetre().fermerecran(tests::ecrannomme("felicite"));
            supprimer();
        }
    }
}

TEST_F(Felicite, PicturesAt640x480And1920x1080)
{
    Module11& g = programme->g;
    g.activite = G;
    g.numlecon = 1;
    g.bonnesreponses = 14;
    g.questionsposees = 20; // 14 out of 20, N = 7
    g.caractereslus = 300;
    g.tempslecture = 12.0;
    g.vitesseinitiale = 100;
    // 300 characters in 12 seconds are 250 words a minute, limited to 140 + 15 = 155, so the
    // picture shows a label too.
    g.vitesselecture = 140;
    g.imagefelicite = 1;
    ouvrir();
    EXPECT_EQ(controle("Dessin1(0)")->size(), QSize(297, 297));
    tests::sauverecran(&programme->fenetre(), "felicite_640x480");
    programme->fenetre().fermerecran(tests::ecrannomme("felicite"));
    supprimer();

    g.echelle = 2.25;
    g.activite = A;
    g.pointslecon = 10;
    g.imagefelicite = 2;
    programme->fenetre().resize(1920, 1080);
    QWidget* e = ouvrir();
    EXPECT_EQ(e->size(), QSize(1440, 997));
    EXPECT_EQ(e->x(), 240);
    // With full marks the square of 417 at (112, 14) is scaled by 2.25: 938.25 gives 938, 112
    // gives 252 and 31.5 gives 32. The screen itself is 640 × 2.25 = 1440 wide and centred in
    // 1920, which leaves 240 on the left.
    EXPECT_EQ(controle("Dessin1(0)")->geometry(), QRect(252, 32, 938, 938));
    tests::sauverecran(&programme->fenetre(), "felicite_1920x1080");
}

TEST_F(Felicite, AFailureWhileLoadingEndsTheProgramInOrder)
{
    // The handler refers to this fixture, so the previous one is kept and must be put back before
    // the test ends.
    auto ancien = installergestionnaireechec([this](std::exception_ptr) { programme->fermerlogiciel(); });
    Module11& g = programme->g;
    g.listelecons = parcours({"A1", "A2"});
    // The next lesson's screen fails as it opens: the hand-over ends the program in order.
    programme->enregistrerecran(tests::ecrannomme("Feuille6"), [](Programme&, QWidget*) -> QWidget* { throw std::runtime_error("perdu"); });
    RepondeurScripte repondeur{Reponse::ok};
    ouvrir();
    // The failure happens inside the timer's hand-over, where the test has no caller to catch it.
    // The exception has to reach the installed handler, which closes the program once.
    Ordonnanceur::instance().avancer(21'000);
    EXPECT_EQ(fins, 1);
    installergestionnaireechec(std::move(ancien));
}

}
}
