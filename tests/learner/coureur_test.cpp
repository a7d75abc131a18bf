// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/coureur.h"

#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/banquelecons.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"

#include "support/dossiertemp.h"
#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace norva {
namespace {

const char* const fichiersdonnees[] = {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC", "titre.wmf"};

// A run written as the teacher reads it: {"A1", "E12"} gives "Ae" "Ep".
std::string parcours(std::initializer_list<const char*> lecons)
{
    // A lesson takes two bytes, its letter and the character of code 100 + number, so E116 becomes
    // E and code 216. Numbers are not checked, which lets the cases build runs holding lesson 0 or
    // one beyond its activity.
    std::string codes;
    for (const char* lecon : lecons)
        codes += std::string(1, lecon[0]) + static_cast<char>(100 + std::atoi(lecon + 1));
    return codes;
}

// Slot of lesson n of activity a in the status string.
std::size_t emplacement(int activite, int n) { return fiche(activite).premier + n - 2; }

// A program in a fresh program folder holding the shipped banks, with the learner's screens and
// stand-ins for the activity screens that record which lesson each was opened for.
class Coureur : public ::testing::Test {
protected:
    // The banks are copied before the working directory changes, because a relative NORVA_DATA
    // would otherwise be looked up in the new folder. The clock turns virtual before the program
    // is built, so no real time has to pass in a test.
    Coureur() : anciendossier_(QDir::currentPath())
    {
        const QString donnees = qEnvironmentVariable("NORVA_DATA");
        for (const char* nom : fichiersdonnees)
            QFile::copy(donnees + "/" + nom, QString::fromStdString(dossier.chemin(nom)));
        QDir::setCurrent(QString::fromStdString(dossier.chemin()));
        Ordonnanceur::instance().horlogevirtuelle(true);

        programme = std::make_unique<Programme>(MesureEcran{640 * 15, 480 * 15, 15, 15});
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        for (const FicheActivite& activite : catalogue)
            simuler(activite.ecran);
        programme->initialiser();

        Module11& g = programme->g;
        g.prenomeleve = "MARIE";
        g.nomeleve = "DUPONT";
        g.numsequence = 3;
        g.avecquilles = -1;
        g.fichiereleve = dossier.chemin("MARCYDUP.EGL");
        // With -1 the learner is identified and gets saved; with 0 quitting writes no file.
        g.enregistrer = -1;
    }

    ~Coureur() override
    {
        // The program goes first, while its folder still exists. The old directory comes back
        // inside this body because dossier is destroyed after it, and by then the temporary folder
        // is no longer the current one.
        programme.reset();
        Ordonnanceur::instance().vider();
        Ordonnanceur::instance().horlogevirtuelle(false);
        QDir::setCurrent(anciendossier_);
    }

    // A screen that only records the lesson it was opened for.
    void simuler(const std::string& ecran)
    {
        programme->enregistrerecran(tests::ecrannomme(ecran), [this, ecran](Programme& p, QWidget* zone) {
            auto* w = new QWidget(zone);
            w->setObjectName(QString::fromStdString(ecran));
            // The lesson is taken from the globals at the moment of opening, not from the screen's
            // name, so an activity or number set wrongly shows up in the record. Screens that
            // belong to no activity go to ouverts alone.
            if (ficheparecran(ecran))
                lecons.push_back(std::string(1, static_cast<char>('A' + p.g.activite)) + std::to_string(p.g.numlecon));
            ouverts.push_back(ecran);
            return w;
        });
    }

    void lancer(int appelant = 10)
    {
        // The caller's number matters when nothing can be played: 1, the identification screen,
        // gets -97 in codeerreur, while caller 3 finds 0 there.
        programme->g.formeactive = appelant;
        leconsuivante(*programme);
        // No event loop runs in the tests, so widgets waiting for deletion are destroyed by hand
        // before a test looks at the screens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* ecran(const char* nom) const { return programme->fenetre().ecran(nom); }

    Module11 fiche() const
    {
        // The file is read from disk into a separate Module11, so expectations on it show what was
        // saved and not what programme->g still holds. Inside the fixture this method hides the
        // free fiche(activite); emplacement stands outside the class and is not affected.
        Module11 lu;
        lirefiche(lu, dossier.chemin("MARCYDUP.EGL"), false);
        EXPECT_EQ(lu.codeerreur, 0);
        return lu;
    }

    // Any box a test does not expect is answered and reported instead of waiting for a user.
    RepondeurScripte filet;
    tests::DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int fins = 0;
    std::vector<std::string> ouverts;
    std::vector<std::string> lecons;

private:
    QString anciendossier_;
};

// One run and the lesson that must open from it. The etat pairs give a slot of the status string
// and its character; rangliste is the expected position of the opened lesson, counted from 0 with
// the passed-over ones included.
struct CasSaut {
    const char* nom;
    std::string listelecons;
    int avecquilles;
    std::vector<std::pair<std::size_t, char>> etat;
    const char* premiere;
    int rangliste;
};

// A finished lesson is stored as the character of code 48 + percent: 90 % is 138, 100 % is 148.
// The rows at 85 % and 90 % are neighbours on a scale of 20 points, where one point is 5 %, and so
// pin the limit from which a lesson is not played again.
const CasSaut cassauts[] = {
    {"the first lesson is played", parcours({"A1", "A2"}), -1, {}, "A1", 0},
    {"lesson numbers 0 and beyond the activity", parcours({"A0", "A51", "B56", "E116", "A2"}), -1, {}, "A2", 4},
    {"a letter that is no activity", parcours({"Z1", "I1", "C1"}), -1, {}, "C1", 2},
    {"E outside the learner's programme", parcours({"E1", "E11", "D1"}), 0, {}, "D1", 2},
    {"E in the learner's programme", parcours({"E1", "D1"}), -1, {}, "E1", 0},
    {"finished with 90 %", parcours({"A1", "A2"}), -1, {{emplacement(0, 1), char(48 + 90)}}, "A2", 1},
    {"finished with 100 %", parcours({"G1", "A2"}), -1, {{emplacement(6, 1), char(148)}}, "A2", 1},
    {"finished with 85 % is worth doing again", parcours({"D1", "A2"}), -1, {{emplacement(3, 1), char(48 + 85)}},
     "D1", 0},
    {"a lesson the bank holds no items for", parcours({"A40", "B50", "A3"}), -1, {}, "A3", 2},
};

TEST_F(Coureur, PassesOverTheLessonsNotWorthDoing)
{
    // Every shipped lesson is filled: the lessons without items are emptied in this folder's bank.
    for (auto [activite, n] : {std::pair{0, 40}, std::pair{1, 50}}) {
        // The emptied lessons go into the bank copied to the temporary folder, never into the
        // shipped one. This precedes the table because its last row expects A40 and B50 to be
        // passed over for want of items.
        Module11 vide;
        vide.dossierlogiciel = programme->g.dossierlogiciel;
        vide.activite = activite;
        vide.numlecon = n;
        placerlecon(vide, false);
        ecrirelecon(vide);
        ASSERT_EQ(vide.codeerreur, 0);
    }
    for (const CasSaut& c : cassauts) {
        SCOPED_TRACE(c.nom);
        Module11& g = programme->g;
        g.listelecons = c.listelecons;
        g.rangliste = 0;
        g.avecquilles = c.avecquilles;
        // Every slot returns to '#', a lesson not finished, so that marks set by one row cannot
        // make the next row pass over its lessons.
        g.etatlecons.assign(550, '#');
        for (auto [slot, code] : c.etat)
            g.etatlecons[slot] = code;
        lecons.clear();
        RepondeurScripte aucunmessage;
        lancer();
        EXPECT_EQ(lecons, std::vector<std::string>{c.premiere});
        EXPECT_EQ(g.rangliste, c.rangliste);
        EXPECT_TRUE(aucunmessage.boites().empty());
    }
}

// The state of a half-done lesson belongs to the lesson at rangliste. It survives when that lesson
// opens; when A0 is passed over first, it would be applied to the wrong lesson, so A1 starts with
// 10 points and nothing else.
TEST_F(Coureur, AnInterruptedLessonResumesWithItsStateAndASkippedOneForgetsIt)
{
    Module11& g = programme->g;
    g.pointslecon = 6;
    g.itemcourant = 3;
    g.historiqueitems = "0459";
    g.bonnesreponses = 2;
    g.listelecons = parcours({"A1"});
    lancer();
    EXPECT_EQ(lecons, std::vector<std::string>{"A1"});
    EXPECT_EQ(g.pointslecon, 6);
    EXPECT_EQ(g.itemcourant, 3);
    EXPECT_EQ(g.historiqueitems, "0459");

    g.listelecons = parcours({"A0", "A1"});
    lancer();
    EXPECT_EQ(g.pointslecon, 10);
    EXPECT_EQ(g.itemcourant, 0);
    EXPECT_EQ(g.historiqueitems, "");
    EXPECT_EQ(g.bonnesreponses, 0);
}

TEST_F(Coureur, ALessonGetsItsCaptionItsItemsAndTheTotal)
{
    Module11& g = programme->g;
    g.listelecons = parcours({"C2"});
    // Any character but '#' counts as finished: 'l' is 60 % and 'b' is 50 %, hence a total of 2
    // although both scores are too low for the lessons to be passed over.
    g.etatlecons[0] = 'l';
    g.etatlecons[60] = 'b';
    g.compteurs = {1, 2, 3, 4, 5};
    lancer(3);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Feuille7"});
    EXPECT_EQ(programme->fenetre().windowTitle(), QString::fromUtf8("MARIE -- Le train -- Leçon 2"));
    EXPECT_EQ(programme->fenetre().menus().total->text(), QString::fromUtf8("              Total : 2 leçons"));
    EXPECT_TRUE(programme->fenetre().menus().total->isVisible());
    EXPECT_EQ(g.formeactive, 0);
    EXPECT_EQ(g.compteurs, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // Items are numbered from 1, so index 5 is the last of the five.
    EXPECT_EQ(g.nbitems, 5);
    EXPECT_FALSE(g.itemslecon[5].empty());
    EXPECT_EQ(g.codeerreur, 0);

    // A one-letter first name gives way to the program's name in the caption. The run has not
    // moved, so the same lesson opens again.
    g.prenomeleve = "A";
    lancer();
    EXPECT_EQ(programme->fenetre().windowTitle(), QString::fromUtf8("NORVA -- Le train -- Leçon 2"));
}

TEST_F(Coureur, TheLessonScreensOfThePreviousStepAreClosed)
{
    for (const char* ecran : {"Feuille3", "felicite", "resultat"})
        simuler(ecran);
    for (const char* nom : {"Feuille3", "felicite", "resultat", "Feuille1"})
        programme->ouvrirecran(tests::ecrannomme(nom));
    programme->g.listelecons = parcours({"B1"});
    lancer(0);
    for (const char* nom : {"Feuille3", "felicite", "resultat", "Feuille1"})
        EXPECT_EQ(ecran(nom), nullptr) << nom;
    EXPECT_NE(ecran("Feuille5"), nullptr);
}

TEST_F(Coureur, AnEmptyRunIsOverAtOnce)
{
    Module11& g = programme->g;
    RepondeurScripte repondeur{Reponse::ok};
    lancer(3);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0], (BoiteMessage{QString::fromUtf8("Tu as terminé les leçons choisies."), "Message",
                                                   Icone::aucune, Boutons::ok}));
    EXPECT_NE(ecran("Feuille1"), nullptr);
    EXPECT_EQ(g.codeerreur, 0) << "only the identification screen is told nothing was started";
    // The learner is saved and then released, so the file can be read back while enregistrer is
    // already 0.
    EXPECT_EQ(g.enregistrer, 0);
    EXPECT_EQ(fiche().nomeleve, "DUPONT");
}

TEST_F(Coureur, FromTheIdentificationABooksOnlyLearnerIsToldNothing)
{
    Module11& g = programme->g;
    // Sequence 0 with an empty run is the learner who only uses books. The same empty run under
    // sequence 3, below, does bring the message, yet both report -97 to the identification screen.
    g.numsequence = 0;
    RepondeurScripte aucunmessage;
    lancer(1);
    EXPECT_TRUE(aucunmessage.boites().empty());
    EXPECT_EQ(g.codeerreur, -97);
    EXPECT_EQ(g.enregistrer, -1) << "a books-only learner stays to be saved";
    EXPECT_NE(ecran("Feuille1"), nullptr);

    g.numsequence = 3;
    RepondeurScripte repondeur{Reponse::ok};
    lancer(1);
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(g.codeerreur, -97);
}

TEST_F(Coureur, ARunOfOddLengthIsOverAtItsLastWholeLesson)
{
    Module11& g = programme->g;
    // A lone letter has no number byte. The run must stop before it instead of reading past the
    // end of the string.
    g.listelecons = "A";
    RepondeurScripte repondeur{Reponse::ok};
    lancer();
    EXPECT_TRUE(lecons.empty());
    EXPECT_EQ(g.rangliste, 0);
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_NE(ecran("Feuille1"), nullptr);
}

TEST_F(Coureur, ARunWhoseLessonsAreAllDoneIsPassedOverToItsEnd)
{
    Module11& g = programme->g;
    g.listelecons = parcours({"A1", "B2", "C3", "H4"});
    // The factor a % 3 spreads the scores over 90, 95 and 100 %: A1 gets 90, B2 and H4 get 95, C3
    // gets 100. All reach the limit, so rangliste runs to 4, one past the last position.
    for (auto [a, n] : std::initializer_list<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {7, 4}})
        g.etatlecons[emplacement(a, n)] = char(48 + 90 + 5 * (a % 3));
    RepondeurScripte repondeur{Reponse::ok};
    lancer();
    EXPECT_TRUE(lecons.empty());
    EXPECT_EQ(g.rangliste, 4);
    EXPECT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(fiche().rangliste, 4) << "the learner file keeps where the run ended";
}

TEST_F(Coureur, ARunResumesWhereItStopped)
{
    Module11& g = programme->g;
    g.listelecons = parcours({"A1", "B2", "C3"});
    // Positions before rangliste are not looked at again: A1 and B2 are unfinished, yet C3 opens.
    g.rangliste = 2;
    lancer();
    EXPECT_EQ(lecons, std::vector<std::string>{"C3"});
}

TEST_F(Coureur, ALessonTheActivityCannotPlayIsPassedOverAndNamedOnceForTheDay)
{
    Module11& g = programme->g;
    g.listelecons = parcours({"E1", "B2", "E1", "A3"});
    lancer();
    g.pointslecon = 4;
    g.progreslecon = 7;
    passerlecon(*programme, cp1252(u8"elle ne donne pas assez de mots différents"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lecons, (std::vector<std::string>{"E1", "B2"}));
    EXPECT_EQ(g.rangliste, 1);
    EXPECT_EQ(g.pointslecon, 10) << "the next lesson starts fresh";
    EXPECT_EQ(g.progreslecon, 0);
    // Passing over leaves the slot at '#', so the lesson is not counted as finished and opens
    // again at its second place in the run.
    EXPECT_EQ(g.etatlecons[emplacement(4, 1)], '#');

    g.rangliste = 2;
    lancer();
    passerlecon(*programme, cp1252(u8"elle ne donne pas assez de mots différents"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lecons.back(), "A3");
    EXPECT_EQ(g.leconspassees,
              std::vector<std::string>{cp1252(u8"La leçon 1 de «Les quilles» n'a pas pu être jouée : "
                                              u8"elle ne donne pas assez de mots différents.")})
        << "the same lesson passed over twice is named once";
}

TEST_F(Coureur, TheResultsMenuFollowsTheFinishedLessons)
{
    simuler("resultat");
    QAction* bilan = programme->fenetre().menus().bilan;
    activerbilan(*programme);
    EXPECT_FALSE(bilan->isEnabled());
    // '0' is a lesson finished with 0 %, in the slot of the last lesson of E. A score of zero is
    // enough to enable the menu.
    programme->g.etatlecons[emplacement(4, 115)] = '0';
    activerbilan(*programme);
    EXPECT_TRUE(bilan->isEnabled());
}

TEST_F(Coureur, TotalIsHiddenUntilALessonIsFinished)
{
    QAction* total = programme->fenetre().menus().total;
    totallecons(*programme);
    EXPECT_FALSE(total->isVisible());
    programme->g.etatlecons[3] = 'Z';
    totallecons(*programme);
    EXPECT_EQ(total->text(), QString::fromUtf8("              Total : 1 leçon"));
}

// The day's end: quitting and restarting keep the learner's results and sum up the day.

TEST_F(Coureur, QuittingSavesTheLearnerAndShowsTheDaySummary)
{
    Module11& g = programme->g;
    g.listelecons = parcours({"A1", "A2"});
    g.rangliste = 1;
    g.leconsjour = 3;
    // A lesson is worth at most 20 points a day, so 46 out of 3 × 20 = 60 is 76.67 %, and the
    // summary drops the fraction.
    g.pointsjour = 46;
    g.etatlecons[0] = 'l';
    RepondeurScripte repondeur{Reponse::ok};
    programme->fermerlogiciel();
    EXPECT_EQ(fins, 1);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].titre, "BILAN");
    EXPECT_TRUE(repondeur.boites()[0].texte.contains("76 sur 100"));
    const Module11 lu = fiche();
    EXPECT_EQ(lu.rangliste, 1);
    EXPECT_EQ(lu.listelecons, g.listelecons);
    EXPECT_EQ(lu.etatlecons[0], 'l');
}

TEST_F(Coureur, RestartingSavesSumsUpAndComesBackToTheIdentification)
{
    Module11& g = programme->g;
    g.leconsjour = 1;
    g.pointsjour = 20;
    g.niveauacces = 2;
    RepondeurScripte repondeur{Reponse::ok};
    programme->redemarrer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].titre, "BILAN");
    EXPECT_EQ(fiche().prenomeleve, "MARIE");
    // Restarting releases the learner and clears the day's counts only after the save and the
    // summary have used them; terminer is not called, so fins stays 0.
    EXPECT_EQ(g.enregistrer, 0);
    EXPECT_EQ(g.niveauacces, 0);
    EXPECT_EQ(g.leconsjour, 0);
    EXPECT_EQ(g.choixmotslivres, -1);
    EXPECT_NE(ecran("Feuille1"), nullptr);
    EXPECT_EQ(fins, 0);
}

TEST_F(Coureur, NoLearnerNothingSavedAndNoLessonNoSummary)
{
    Module11& g = programme->g;
    g.enregistrer = 0;
    RepondeurScripte aucunmessage;
    programme->fermerlogiciel();
    EXPECT_TRUE(aucunmessage.boites().empty());
    EXPECT_FALSE(dossier.existe("MARCYDUP.EGL"));
}

TEST_F(Coureur, AFailedSaveOffersRetryAndCancel)
{
    int echecs = 1;
    // The hook answers false to make a write fail. With echecs at 1 the first call gives false and
    // lowers it to 0; each later call gives true, so the retry succeeds.
    fichiers::essais::interrompreecriture([&echecs](const std::string&) { return echecs-- <= 0; });
    RepondeurScripte repondeur{Reponse::reessayer};
    programme->enregistrereleve();
    // The hook refers to the local echecs and is held outside the test, so it has to be removed
    // before the function returns.
    fichiers::essais::interrompreecriture({});
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0], (BoiteMessage{QString::fromUtf8("Impossible d'écrire sur le disque."), "Message",
                                                   Icone::avertissement, Boutons::reessayerannuler}));
    EXPECT_EQ(programme->g.codeerreur, 0);
    EXPECT_TRUE(dossier.existe("MARCYDUP.EGL")) << "written on the second try";

    // The folder absent does not exist, so each try fails: one box is answered with retry, the
    // second with cancel, and codeerreur keeps the failure.
    programme->g.fichiereleve = dossier.chemin("absent/MARCYDUP.EGL");
    RepondeurScripte abandon{Reponse::reessayer, Reponse::annuler};
    programme->enregistrereleve();
    EXPECT_EQ(abandon.boites().size(), 2u);
    EXPECT_EQ(programme->g.codeerreur, 1);
}

}
}
