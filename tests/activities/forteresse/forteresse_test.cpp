// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteresse.h"

#include "activities/commun/banqueicones.h"
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/forteresse/forteressedessins.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/banquelecons.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"

#include "support/programmetest.h"
#include "support/ecrans.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace norva::forteresse {
namespace {

using tests::ecranpixels;
using tests::enfiche;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds the object names the screen gives its numbered controls, such as "Commande1(2)", which
// findChild then matches exactly.
QString nomindice(const char* nom, int i) { return QString("%1(%2)").arg(nom).arg(i); }

// Slot of lesson n of D in the status string.
std::size_t emplacementd(int n) { return fiche(3).premier + n - 2; }

// The next sentence after item i: steps of 4 through the twenty items.
int itemsuivant(int i)
{
    i += 4;
    // 21, 22 and 23 wrap to 2, 3 and 4, so the next round starts one item further on, and 20
    // becomes 24, which the last line turns into 1. From 1 the chain runs 1, 5, 9, 13, 17, 2, 6
    // and so on, and meets all twenty items before it repeats.
    if (i >= 21 && i <= 23)
        i -= 19;
    return i < 1 || i > 20 ? 1 : i;
}

// A learner of group 7 whose run holds lessons of "La forteresse", started as at school: the
// title, the identification card typed in, then his lesson on the virtual clock.
class Forteresse : public tests::ProgrammeTest {
protected:
    // The display time is in seconds. A motsrestent of -1 makes the groups stay shown once read;
    // the default 0 hides them again under their masks.
    void eleve(std::initializer_list<int> lecons, double tempsaffichage, int motsrestent = 0)
    {
        ProgrammeTest::eleve(tests::parcours('D', lecons), [&](Module11& e) {
            e.tempsaffichage = tempsaffichage;
            e.motsrestent = motsrestent;
        });
    }

    // Puts a lesson of D into the program folder's bank.
    void ecrirelecond(int n, const std::vector<std::string>& items)
    {
        std::vector<std::string> octets;
        for (const std::string& item : items)
            octets.push_back(depuisutf8(item));
        // The 3 is the same number that emplacementd passes to fiche, so both speak of the lessons
        // of D.
        lecon(3, n, octets);
    }

    // Hides the base version to add the check that the lesson screen opened. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void identifier(const MesureEcran& mesure = ecranpixels(640, 480))
    {
        ProgrammeTest::identifier(mesure);
        ASSERT_NE(feuille4(), nullptr);
    }

    // Looked up afresh at every call, because the screen goes away when the lesson ends; the
    // result is then null, which several tests use as the sign of the end.
    QWidget* feuille4() const { return programme->fenetre().ecran("Feuille4"); }

    // Gives null when the screen is closed or has no child of that name and type. Most callers use
    // the result unchecked, so they may only ask for a control while the lesson is open.
    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        QWidget* ecran = feuille4();
        return ecran ? ecran->findChild<T*>(nom) : nullptr;
    }

    // The four answers lie in two columns: 0 and 2 on the left, 1 and 3 on the right, with 0 and 1
    // in the upper row.
    QPushButton* reponse(int i) const { return controle<QPushButton>(nomindice("Commande1", i)); }
    Masque* masque(int i) const { return controle<Masque>(nomindice("Forme3", i)); }
    QLabel* etiquette(int i) const { return controle<QLabel>(nomindice("Etiquette1", i)); }
    BoiteImage* image5(int i) const { return controle<BoiteImage>(nomindice("Image5", i)); }
    BoiteImage* marque(int i) const { return controle<BoiteImage>(nomindice("Dessin6", i)); }
    // The first entry of the quit menu serves as a sign of business: it is disabled during a
    // reading and while stock stones are taken away, and enabled again when the learner can
    // choose.
    bool redemarrerpermis() const { return programme->fenetre().menus().quitter[0]->isEnabled(); }

    // Adds up isVisible, which counts 1 or 0. Names from 0 to nombre - 1 must all exist, and a
    // control counts only if its parents are shown too.
    int visibles(const char* nom, int nombre) const
    {
        int n = 0;
        for (int i = 0; i < nombre; ++i)
            n += controle(nomindice(nom, i))->isVisible();
        return n;
    }
    int pierres() const { return visibles("Dessin1", pierresforteresse); }
    int stock() const { return visibles("Dessin3", pierresstock); }

    static void cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }

    // itemslecon is indexed by the item number itself, 1 to 20, without subtracting one.
    Phrase phraseencours() const { return phrase(g().itemslecon[g().itemcourant]); }

    // The button offering the right ending of the sentence on show.
    int bonne() const
    {
        // The right button is found by its text, since its place among the four is not known
        // beforehand. The whole row is searched even after a match, to notice a second button with
        // the same ending.
        const QString texte = versqstring(texteboutonfin(g().itemslecon[g().itemcourant]));
        int trouve = -1;
        for (int i = 0; i < 4; ++i)
            if (reponse(i)->text() == texte) {
                EXPECT_EQ(trouve, -1) << "two buttons offer the right ending";
                trouve = i;
            }
        // EXPECT is needed here because the ASSERT macros work only in functions returning void.
        // After a failure the result stays -1, which names no button.
        EXPECT_NE(trouve, -1);
        return trouve;
    }

    // "Continue" once it takes presses, then the whole sentence read.
    void lire()
    {
        // "Continue" ignores presses during the first 100 ms of a sentence; without this wait the
        // click would be lost and the reading would never start.
        avancer(100);
        cliquer(image5(boutoncontinuer));
        ASSERT_TRUE(avancerjusqua([this] { return reponse(0)->isVisible(); }));
    }

    // Until the next sentence waits under its masks, or the lesson is over.
    void suivante()
    {
        // The missing screen has to be tested first: once the lesson is over image5 gives null,
        // and asking whether it is visible would crash.
        ASSERT_TRUE(avancerjusqua([this] { return !feuille4() || image5(boutoncontinuer)->isVisible(); }));
    }

    // One sentence answered right at the first try, worth five stones or as many as the fortress
    // still lacks. It also returns normally when this sentence ends the lesson.
    void jouer()
    {
        lire();
        cliquer(reponse(bonne()));
        suivante();
    }

    // Whether the box shows the mark picture (0 right, 1 wrong).
    static bool montremarque(BoiteImage* boite, int indice)
    {
        // Draws the expected mark in a separate box and compares the two pictures pixel by pixel.
        // Size and ground colour are copied first, as a difference in either would make equal
        // marks compare unequal.
        BoiteImage attendue("attendue", nullptr);
        attendue.resize(boite->size());
        attendue.choisirfond(boite->fond());
        attendue.choisirimage(banqueicones::imagemarque(indice));
        return boite->surface().image() == attendue.surface().image();
    }

};

TEST_F(Forteresse, ALessonOfThirteenFirstTrySentencesBuildsTheFortress)
{
    // The learner is written anew for each screen size, so the second round also starts with an
    // empty fortress and a display time of 1.2 s.
    for (auto [largeur, hauteur] : {std::pair{640, 480}, {1920, 1080}}) {
        SCOPED_TRACE(largeur);
        const QString taille = QString::number(largeur);
        eleve({1}, 1.2);
        identifier(ecranpixels(largeur, hauteur));
        RepondeurScripte finduparcours{Reponse::ok};
        EXPECT_EQ(g().formeactive, 4);
        EXPECT_EQ(pierres(), 0);
        EXPECT_EQ(stock(), 0);
        tests::sauverecran(feuille4(), "forteresse-phrase-masquee-" + taille);

        const double depart = g().tempsaffichage;
        int caracteres = 0;
        double lecture = 0;
        std::vector<int> items;
        for (int n = 1; n <= 13; ++n) {
            SCOPED_TRACE(n);
            const Phrase p = phraseencours();
            // Item, characters and reading time are noted before the answer, because the answer
            // shortens the display time and the next sentence replaces the item.
            items.push_back(g().itemcourant);
            caracteres += p.caracteres;
            // The time expected for a sentence is the display time once per group: four groups at
            // 1.2 s would add 4.8 s. The half-time spent on each lit mask is not counted.
            lecture += g().tempsaffichage * p.groupes.size();
            if (n == 1) {
                avancer(100);
                cliquer(image5(boutoncontinuer));
                // Half of the 600 ms for which the first mask is lit, so the picture shows the
                // highlight.
                avancer(300);
                tests::sauverecran(feuille4(), "forteresse-annonce-" + taille);
                // The rest of the first mask, the first group, the second mask, then 300 ms more:
                // the picture is taken while the second group is on show.
                avancer(300 + 1200 + 600 + 300);
                tests::sauverecran(feuille4(), "forteresse-lecture-" + taille);
                ASSERT_TRUE(avancerjusqua([this] { return reponse(0)->isVisible(); }));
                EXPECT_EQ(stock(), 5);
                tests::sauverecran(feuille4(), "forteresse-fins-" + taille);
            } else {
                lire();
            }
            cliquer(reponse(bonne()));
            if (n == 7) {
                // The five stones land one every 400 ms. After the seventh sentence that makes 35
                // of the 65.
                avancer(5 * 400);
                tests::sauverecran(feuille4(), "forteresse-moitie-" + taille);
            }
            if (n == 13) {
                // 2000 ms for the last five stones, then 2000 ms of the final pause. The screen
                // must stay another 1999 ms and close on the next one, 4 s after the last stone
                // landed.
                avancer(5 * 400 + 2000);
                ASSERT_NE(feuille4(), nullptr);
                EXPECT_EQ(pierres(), 65);
                tests::sauverecran(feuille4(), "forteresse-complete-" + taille);
                EXPECT_EQ(g().questionsposees, 13);
                EXPECT_EQ(g().bonnesreponses, 13);
                EXPECT_EQ(g().caractereslus, caracteres);
                EXPECT_NEAR(g().tempslecture, lecture, 1e-9);
                // Thirteen first tries take off 0.002 s each, so 1.2 ends at 1.174.
                EXPECT_NEAR(g().tempsaffichage, depart - 13 * 0.002, 1e-9);
                avancer(1999);
                EXPECT_NE(feuille4(), nullptr);
                avancer(1);
                EXPECT_EQ(feuille4(), nullptr);
                EXPECT_NE(programme->fenetre().ecran("felicite"), nullptr);
                // The cast matters where char is signed: the stored character is then negative and
                // would never equal the plain integer 148.
                EXPECT_EQ(g().etatlecons[emplacementd(1)], static_cast<char>(148));
                break;
            }
            suivante();
            EXPECT_EQ(g().progreslecon, 5 * n);
            EXPECT_EQ(pierres(), 5 * n);
            EXPECT_EQ(stock(), 0);
        }
        // Only the step from one item to the next is checked, so the test holds whichever item the
        // lesson starts with.
        for (std::size_t i = 1; i < items.size(); ++i)
            EXPECT_EQ(items[i], itemsuivant(items[i - 1]));
    }
}

TEST_F(Forteresse, TheGroupsAreUncoveredOneByOneForTheDisplayTime)
{
    eleve({1}, 1.2);
    identifier();
    const Phrase p = phraseencours();
    // The loop below has to see one mask hand over to the next, which takes at least two groups.
    ASSERT_GE(p.groupes.size(), 2u);
    const std::size_t k = p.groupes.size();
    for (std::size_t i = 0; i < k; ++i) {
        EXPECT_TRUE(masque(i)->isVisible());
        EXPECT_FALSE(masque(i)->surligne());
        EXPECT_FALSE(etiquette(i)->isVisible());
        EXPECT_EQ(etiquette(i)->text(), versqstring(p.groupes[i]));
        // The text is already in the hidden label and the mask covers exactly the same rectangle,
        // so uncovering a group moves nothing on the screen.
        EXPECT_EQ(masque(i)->geometry(), etiquette(i)->geometry());
    }
    // The label after the last group stands for the ending still to be chosen. It shows only dots
    // and is never masked.
    EXPECT_TRUE(etiquette(k)->isVisible());
    EXPECT_EQ(etiquette(k)->text(), "...");
    EXPECT_FALSE(masque(k)->isVisible());
    EXPECT_EQ(controle<QLabel>("Etiquette2")->text(), u("Pour lire la phrase,\nappuie sur le bouton ci-dessous."));

    // The second half of a double click on an earlier target does not start the reading.
    avancer(99);
    cliquer(image5(boutoncontinuer));
    EXPECT_TRUE(image5(boutoncontinuer)->isVisible());
    EXPECT_FALSE(masque(0)->surligne());
    avancer(1);
    cliquer(image5(boutoncontinuer));
    EXPECT_FALSE(image5(boutoncontinuer)->isVisible());
    EXPECT_EQ(controle<QLabel>("Etiquette2")->text(), "");

    // Each mask lights up for half the display time (0.6 s), then its group shows for 1.2 s.
    for (std::size_t i = 0; i < k; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(masque(i)->isVisible());
        EXPECT_TRUE(masque(i)->surligne());
        EXPECT_FALSE(redemarrerpermis());
        // Stopping 1 ms before each change and then stepping over it pins the change to the exact
        // millisecond.
        avancer(599);
        EXPECT_TRUE(masque(i)->surligne());
        EXPECT_FALSE(etiquette(i)->isVisible());
        avancer(1);
        EXPECT_FALSE(masque(i)->isVisible());
        EXPECT_TRUE(etiquette(i)->isVisible());
        avancer(1199);
        EXPECT_TRUE(etiquette(i)->isVisible());
        EXPECT_FALSE(reponse(0)->isVisible());
        avancer(1);
        EXPECT_FALSE(etiquette(i)->isVisible());
        EXPECT_TRUE(masque(i)->isVisible());
        // No time passes between two turns of the loop, so the next mask must light up in the same
        // millisecond as this one comes back. After the last group the endings must appear just as
        // promptly.
        EXPECT_FALSE(masque(i)->surligne());
    }

    // Then the four endings, the sentence's own among them, on buttons of one size.
    EXPECT_TRUE(redemarrerpermis());
    EXPECT_EQ(stock(), 5);
    QStringList offertes;
    QStringList attendues;
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(reponse(j)->isVisible());
        EXPECT_EQ(reponse(j)->size(), reponse(0)->size());
        EXPECT_FALSE(marque(j)->isVisible());
        offertes << reponse(j)->text();
        // The endings offered are those of the current item and the three after it, wrapping from
        // 20 to 1: item 19 brings those of 19, 20, 1 and 2. Both lists are sorted because the
        // order on the buttons is not part of the rule.
        attendues << versqstring(texteboutonfin(g().itemslecon[(g().itemcourant - 1 + j) % 20 + 1]));
    }
    offertes.sort();
    attendues.sort();
    EXPECT_EQ(offertes, attendues);
    EXPECT_LT(reponse(0)->x(), reponse(1)->x());
    EXPECT_EQ(reponse(0)->x(), reponse(2)->x());
    EXPECT_LT(reponse(0)->y(), reponse(2)->y());
}

// A paint that takes its time, as on a busy computer: each paint of the watched widget costs
// `ms` of the virtual clock.
class PeintureLente : public QObject {
public:
    PeintureLente(QWidget* cible, int ms) : ms_(ms) { cible->installEventFilter(this); }
    int peintures = 0;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            ++peintures;
            Ordonnanceur::instance().consommer(ms_);
        }
        return false;
    }

private:
    int ms_;
};

TEST_F(Forteresse, AGroupWhosePaintIsLateStaysItsWholeTimeAndIsReadForTheTimeItWasShown)
{
    eleve({1}, 1.2);
    identifier();
    const std::size_t k = phraseencours().groupes.size();
    // The first group reaches the screen 40 ms late; its mask comes back 25 ms late.
    PeintureLente groupe(etiquette(0), 40);
    PeintureLente masquelent(masque(0), 25);
    std::vector<AffichageMinute> vus;
    const ObservateurAffichage avant =
        CadreActivite::observeraffichages([&](const AffichageMinute& a) { vus.push_back(a); });

    avancer(100);
    cliquer(image5(boutoncontinuer));
    masquelent.peintures = 0;
    avancer(600);
    ASSERT_TRUE(etiquette(0)->isVisible());
    EXPECT_GE(groupe.peintures, 1);
    const std::int64_t vu = Ordonnanceur::instance().maintenantms();
    avancer(1199);
    EXPECT_TRUE(etiquette(0)->isVisible()) << "hidden before its 1.2 s on screen";
    avancer(1);
    EXPECT_FALSE(etiquette(0)->isVisible());
    EXPECT_GE(masquelent.peintures, 1);
    EXPECT_EQ(Ordonnanceur::instance().maintenantms(), vu + 1200 + 25);

    ASSERT_TRUE(avancerjusqua([this] { return reponse(0)->isVisible(); }));
    CadreActivite::observeraffichages(avant);
    ASSERT_EQ(vus.size(), 2 * k);
    EXPECT_EQ(vus[0].lu, etiquette(0));
    EXPECT_EQ(vus[0].ms, 1200);
    EXPECT_TRUE(vus[0].debut);
    EXPECT_FALSE(vus[1].debut);

    // Read at the first try: the first group counts 1.225 s, the others their 1.2 s.
    cliquer(reponse(bonne()));
    EXPECT_NEAR(g().tempslecture, 1.225 + 1.2 * static_cast<double>(k - 1), 1e-9);
}

TEST_F(Forteresse, WithTheGroupsStayingShownTheWholeSentenceIsReadWhileChoosing)
{
    eleve({1}, 1.2, -1);
    identifier();
    const std::size_t k = phraseencours().groupes.size();
    lire();
    // The masks do not come back over the groups, unlike in the test above.
    for (std::size_t i = 0; i < k; ++i) {
        EXPECT_TRUE(etiquette(i)->isVisible());
        EXPECT_FALSE(masque(i)->isVisible());
    }
    tests::sauverecran(feuille4(), "forteresse-mots-restent");
}

TEST_F(Forteresse, WrongAnswersCostStockStonesAsTheyCome)
{
    eleve({1}, 1.2);
    identifier();
    lire();
    const int juste = bonne();
    // Going round modulo 4 from the right button gives two different wrong ones, wherever the
    // right one lies.
    const int faux1 = (juste + 1) % 4;
    const int faux2 = (juste + 2) % 4;

    // The first error: stones 4 to 1 go, one every 0.3 s, then the wrong mark.
    cliquer(reponse(faux1));
    // The press itself takes nothing: the first stone goes only after a full 300 ms, and choosing
    // is blocked from now until the mark appears.
    EXPECT_EQ(stock(), 5);
    EXPECT_FALSE(redemarrerpermis());
    for (int reste = 4; reste >= 1; --reste) {
        avancer(299);
        EXPECT_EQ(stock(), reste + 1);
        avancer(1);
        EXPECT_EQ(stock(), reste);
        // reste is both the number of stones left and the index of the one just gone: at 4,
        // Dessin3(4) is hidden and 0 to 3 remain.
        EXPECT_FALSE(controle(nomindice("Dessin3", reste))->isVisible());
    }
    EXPECT_TRUE(marque(faux1)->isVisible());
    EXPECT_TRUE(montremarque(marque(faux1), 1));
    EXPECT_TRUE(redemarrerpermis());
    // Beside its button: left of the left column, right of the right one.
    const QRect b = reponse(faux1)->geometry();
    // Even buttons form the left column, so their marks stand to the left; those of odd buttons
    // stand to the right.
    if (faux1 % 2 == 0)
        EXPECT_LT(marque(faux1)->geometry().right(), b.left());
    else
        EXPECT_GT(marque(faux1)->geometry().left(), b.right());
    tests::sauverecran(feuille4(), "forteresse-erreur");

    // The second: the last stone. Later ones cost nothing.
    cliquer(reponse(faux2));
    avancer(300);
    EXPECT_EQ(stock(), 0);
    EXPECT_TRUE(marque(faux2)->isVisible());
    cliquer(reponse(faux1));
    // With the stock empty there is no stone move to wait for, so the lesson accepts a new choice
    // at once, without any advance of the clock.
    EXPECT_TRUE(redemarrerpermis());

    // Right at last: nothing is built, the question counts without feeding the reading speed,
    // and the pace slows down by 0.01 s.
    cliquer(reponse(juste));
    EXPECT_TRUE(montremarque(marque(juste), 0));
    EXPECT_EQ(g().questionsposees, 1);
    // Only a first-try answer counts as good; the question itself is counted once, however many
    // errors came before.
    EXPECT_EQ(g().bonnesreponses, 0);
    EXPECT_EQ(g().caractereslus, 0);
    EXPECT_EQ(g().tempslecture, 0.0);
    EXPECT_NEAR(g().tempsaffichage, 1.21, 1e-9);
    suivante();
    EXPECT_EQ(g().progreslecon, 0);
    EXPECT_EQ(pierres(), 0);

    // After one error the single stone left is built.
    lire();
    EXPECT_EQ(stock(), 5);
    cliquer(reponse((bonne() + 3) % 4));
    // Four stones at 300 ms each. The right answer would not be judged before they are all gone.
    avancer(1200);
    EXPECT_EQ(stock(), 1);
    cliquer(reponse(bonne()));
    suivante();
    EXPECT_EQ(g().progreslecon, 1);
    EXPECT_EQ(pierres(), 1);
    // The fortress fills from index 0 upwards, so the first stone earned is Dessin1(0).
    EXPECT_TRUE(controle("Dessin1(0)")->isVisible());
}

TEST_F(Forteresse, PressesDuringPausesAndStoneMovesAreNotJudged)
{
    eleve({1}, 1.2);
    identifier();
    lire();
    const int juste = bonne();
    const int faux = (juste + 1) % 4;

    // While stock stones are being taken away.
    cliquer(reponse(faux));
    avancer(150);
    cliquer(reponse(juste));
    // Completes the 1200 ms of the four stones. The press at 150 ms has left no trace and was not
    // kept for later: the same button must be pressed again to count.
    avancer(1050);
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(g().questionsposees, 0);
    EXPECT_FALSE(marque(juste)->isVisible());
    cliquer(reponse(juste));
    EXPECT_EQ(g().questionsposees, 1);
    suivante();
    EXPECT_EQ(g().progreslecon, 1);

    // While stones fly into the fortress, and during the pause after.
    lire();
    const int juste2 = bonne();
    const int faux2 = (juste2 + 2) % 4;
    cliquer(reponse(juste2));
    // Half way through the 400 ms flight of the first stone.
    avancer(200);
    EXPECT_TRUE(reponse(faux2)->isVisible());
    cliquer(reponse(faux2));
    cliquer(reponse(juste2));
    // Brings the total to 2000 ms, when the fifth stone lands: 1 stone from the first sentence and
    // 5 from this one make 6. The presses that follow fall in the pause.
    avancer(1800);
    EXPECT_EQ(g().progreslecon, 6);
    cliquer(reponse(faux2));
    cliquer(reponse(juste2));
    EXPECT_FALSE(marque(faux2)->isVisible());
    EXPECT_EQ(g().questionsposees, 2);
    EXPECT_EQ(g().bonnesreponses, 1);
    // Nor does "Continue" run early: the next sentence comes when the pause ends.
    cliquer(image5(boutoncontinuer));
    suivante();
    EXPECT_EQ(g().progreslecon, 6);
    EXPECT_EQ(g().questionsposees, 2);
    EXPECT_TRUE(masque(0)->isVisible());
    EXPECT_FALSE(masque(0)->surligne());
}

TEST_F(Forteresse, PaceButtonsMoveTheDisplayTimeByOneStepEachWayPerSentence)
{
    eleve({1}, 1.2);
    identifier();
    // The step is a tenth of the display time the learner came with, 1.2 s.
    EXPECT_NEAR(g().pasvitesse, 0.12, 1e-9);
    const BoiteImage* indice = controle<BoiteImage>("Dessin5");
    const Minuterie* minuterie = feuille4()->findChild<Minuterie*>("Minuterie1");
    avancer(9000);
    EXPECT_TRUE(indice->isVisible());

    // A pace button stops the hint, and hides itself until the next sentence.
    cliquer(image5(boutonplus));
    EXPECT_FALSE(minuterie->actif());
    EXPECT_NEAR(g().tempsaffichage, 1.32, 1e-9);
    EXPECT_FALSE(image5(boutonplus)->isVisible());

    // Presses are taken during the reading; the next group takes the new time.
    cliquer(image5(boutoncontinuer));
    // Half of 1.32 s for the first mask, then 1.32 s for its group, which leaves the second mask
    // just lit.
    avancer(660 + 1320);
    EXPECT_TRUE(masque(1)->surligne());
    cliquer(image5(boutonmoins));
    // The step is still 0.12 and not a tenth of 1.32, so a press each way brings back exactly 1.2.
    EXPECT_NEAR(g().tempsaffichage, 1.2, 1e-9);
    EXPECT_FALSE(image5(boutonmoins)->isVisible());
    // This mask was lit before the press and keeps its 660 ms; the new time of 1.2 s applies from
    // the group it uncovers.
    avancer(660);
    EXPECT_TRUE(etiquette(1)->isVisible());
    avancer(1199);
    EXPECT_TRUE(etiquette(1)->isVisible());
    avancer(1);
    EXPECT_FALSE(etiquette(1)->isVisible());

    ASSERT_TRUE(avancerjusqua([this] { return reponse(0)->isVisible(); }));
    cliquer(reponse(bonne()));
    suivante();
    EXPECT_TRUE(image5(boutonplus)->isVisible());
    EXPECT_TRUE(image5(boutonmoins)->isVisible());
}

TEST_F(Forteresse, PaceButtonsStopAtTheirLimits)
{
    struct Cas {
        const char* nom;
        int motsrestent;
        double avant;
        double apresplus;
    };
    // Lesson 1: base time 1.493; the step is a tenth of the display time.
    const Cas cas[] = {
        {"up to three times the base time", 0, 4.40, 1.493 * 3},
        {"up to twice when the groups stay shown", -1, 2.90, 1.493 * 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        eleve({1}, c.avant, c.motsrestent);
        identifier();
        EXPECT_TRUE(image5(boutonplus)->isVisible());
        cliquer(image5(boutonplus));
        // A step that would pass the limit is cut to it: 4.40 + 0.44 would give 4.84 but stops at
        // 4.479, and 2.90 + 0.29 would give 3.19 but stops at 2.986.
        EXPECT_NEAR(g().tempsaffichage, c.apresplus, 1e-9);
        EXPECT_FALSE(image5(boutonplus)->isVisible());
    }

    // Beyond the tighter limits, the more-time button is not offered at all.
    eleve({1}, 3.5, -1);
    identifier();
    // 3.5 s is above 2.986, twice the base time, though it would still be under the limit of 4.479
    // that holds when the groups are hidden.
    EXPECT_FALSE(image5(boutonplus)->isVisible());
    EXPECT_TRUE(image5(boutonmoins)->isVisible());
    eleve({1}, 0.6, -1);
    identifier();
    EXPECT_TRUE(image5(boutonplus)->isVisible());
    EXPECT_FALSE(image5(boutonmoins)->isVisible());
}

TEST_F(Forteresse, QuittingMidLessonAndIdentifyingAgainResumesWithTheSameStones)
{
    eleve({1}, 1.2);
    identifier();
    for (int n = 0; n < 3; ++n)
        jouer();
    lire();
    cliquer(reponse((bonne() + 1) % 4));
    avancer(1200);
    cliquer(reponse(bonne()));
    suivante();
    ASSERT_EQ(g().progreslecon, 16);

    // Quit in the middle of the next reading.
    const int interrompu = g().itemcourant;
    avancer(100);
    cliquer(image5(boutoncontinuer));
    avancer(700);
    const int lus = g().caractereslus;
    const double tempslu = g().tempslecture;
    ASSERT_GT(lus, 0);
    cliquer(image5(boutonquitter));
    EXPECT_EQ(fins, 1);
    const Module11 f = fichelue();
    EXPECT_EQ(f.progreslecon, 16);
    EXPECT_EQ(f.itemcourant, interrompu);
    EXPECT_EQ(f.questionsposees, 4);
    EXPECT_EQ(f.bonnesreponses, 3);
    // The interrupted lesson as stored, lines 19 to 28.
    EXPECT_EQ(lignesfiche(19, 28), enfiche("") + enfiche(interrompu) + enfiche(120) + enfiche(3) + enfiche(16)
                                       + enfiche(0) + enfiche(4) + enfiche("") + enfiche(lus)
                                       + enfiche(std::lround(tempslu * 100)));

    identifier();
    EXPECT_EQ(g().progreslecon, 16);
    EXPECT_EQ(pierres(), 16);
    for (int i = 0; i < pierresforteresse; ++i)
        EXPECT_EQ(controle(nomindice("Dessin1", i))->isVisible(), i < 16) << i;
    EXPECT_EQ(g().itemcourant, itemsuivant(interrompu));
    tests::sauverecran(feuille4(), "forteresse-reprise");

    // Ten more sentences finish it: the last one brings only the four stones still missing.
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(feuille4(), nullptr);
        jouer();
    }
    EXPECT_EQ(feuille4(), nullptr);
    EXPECT_NE(programme->fenetre().ecran("felicite"), nullptr);
    EXPECT_NE(g().etatlecons[emplacementd(1)], '#');
}

// A damaged learner file may hold any stone count: the lesson takes it up from a stone of the
// fortress and lays the next ones in their places.
TEST_F(Forteresse, AStoneCountOutsideTheFortressInTheFileIsBroughtBackWithinIt)
{
    for (int lu : {-3, -70, -32768}) {
        SCOPED_TRACE(lu);
        // The base version is called directly, because the fixture's own eleve has no parameter
        // for the stone count.
        ProgrammeTest::eleve(tests::parcours('D', {1}), [&](Module11& e) {
            e.tempsaffichage = 1.2;
            e.progreslecon = lu;
        });
        identifier();
        EXPECT_EQ(g().progreslecon, 0);
        EXPECT_EQ(pierres(), 0);
        jouer();
        // Comparing the stones on show with the count catches the case where a negative start
        // would let the two drift apart.
        EXPECT_EQ(pierres(), g().progreslecon);
        EXPECT_GT(pierres(), 0);
    }
    ProgrammeTest::eleve(tests::parcours('D', {1}), [](Module11& e) {
        e.tempsaffichage = 1.2;
        e.progreslecon = 32767;
    });
    identifier();
    // A count above the fortress is brought down to its full size, so no stone is missing, yet one
    // more sentence is still played before the lesson closes.
    EXPECT_EQ(pierres(), pierresforteresse);
    jouer();
    EXPECT_NE(programme->fenetre().ecran("felicite"), nullptr) << "a full fortress ends the lesson";
}

TEST_F(Forteresse, StonesThatLandedBeforeAQuitAreThereAgain)
{
    eleve({1}, 1.2);
    identifier();
    lire();
    cliquer(reponse(bonne()));
    // The quit button still works while the stones fly; two of them have landed.
    avancer(2 * 400 + 100);
    EXPECT_EQ(pierres(), 2);
    cliquer(image5(boutonquitter));
    EXPECT_EQ(fins, 1);
    // Only stones that have landed are saved: the third was in flight at 900 ms and is lost, with
    // the two still to come. The answer was counted at the press, so the question remains.
    EXPECT_EQ(fichelue().progreslecon, 2);
    EXPECT_EQ(fichelue().questionsposees, 1);

    identifier();
    EXPECT_EQ(pierres(), 2);
    EXPECT_TRUE(controle("Dessin1(1)")->isVisible());
    // The stones not yet laid do not return to the stock; it stays empty until the next reading
    // ends.
    EXPECT_EQ(stock(), 0);
}

TEST_F(Forteresse, AColourChosenDuringTheLessonRepaintsItAndKeepsTheTextReadable)
{
    eleve({1}, 1.2);
    identifier();
    lire();
    // A wrong answer comes first so that a mark is on the screen: its box paints its own ground
    // and has to follow the new colour too.
    cliquer(reponse((bonne() + 1) % 4));
    avancer(1200);
    programme->fenetre().menus().scouleur[4]->trigger();
    const QColor violet = versqcolor(0x800080);
    EXPECT_EQ(feuille4()->palette().color(QPalette::Window), violet);
    // The text turns white, as it has to stand out against the dark violet.
    EXPECT_EQ(controle<QLabel>("Etiquette2")->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(marque((bonne() + 1) % 4)->fond(), 0x800080u);
    // The buttons lying on the ground keep its blue.
    EXPECT_EQ(image5(boutonquitter)->fond(), bleusol);
    EXPECT_EQ(image5(boutonplus)->fond(), bleusol);
    tests::sauverecran(feuille4(), "forteresse-couleur");
}

TEST_F(Forteresse, FromLesson36TheSentenceIsPrintedInArial18)
{
    // Twenty equal sentences, so the checks do not depend on which item the lesson begins with.
    std::vector<std::string> items(20, "Le chat/boit/du lait.");
    ecrirelecond(36, items);
    eleve({36}, 1.2);
    identifier();
    EXPECT_EQ(g().numlecon, 36);
    const QFont arial = police("Arial", 18);
    // The family is compared with what police returns and not with the literal name, so the test
    // also holds where police settles on another font.
    EXPECT_EQ(etiquette(0)->font().family(), arial.family());
    EXPECT_DOUBLE_EQ(etiquette(0)->font().pointSizeF(), 18.0);
    EXPECT_EQ(reponse(0)->font().family(), arial.family());

    eleve({1}, 1.2);
    identifier();
    EXPECT_EQ(etiquette(0)->font().family(), police(versqstring(g().policeactivites), 17).family());
    // Before lesson 36 the font is the learner's own: family from policeactivites, size from his
    // table of sizes and not a fixed 18.
    EXPECT_DOUBLE_EQ(etiquette(0)->font().pointSizeF(), g().taillespolice[2]);
}

}
}
