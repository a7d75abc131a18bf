// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/jumeaux/jumeaux.h"

#include "platform/boiteimage.h"
#include "activities/commun/ecrans.h"
#include "core/mdi1.h"
#include "core/menusactions.h"
#include "core/programme.h"
#include "learner/banquelecons.h"
#include "learner/ecrans.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/arrondi.h"
#include "platform/messages.h"
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include "support/programmetest.h"
#include "support/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace norva::jumeaux {
namespace {

constexpr int attentemodele = 3000;
constexpr int attenteerreurs = 2000;
constexpr int battement = 400;

using tests::ecranpixels;
using tests::enfiche;

// A run of lessons of A: {1, 4} gives "Ae" "Ah".
std::string parcours(std::initializer_list<int> lecons) { return tests::parcours('A', lecons); }

// Slot of lesson n of A in the status string.
std::size_t emplacement(int n) { return fiche(0).premier + n - 2; }

// MARIE DUPONT of group 7 has a run of lessons of A.
class Jumeaux : public tests::ProgrammeTest {
protected:
    // Lesson n of A in the bank holds these items.
    void lecon(int n, std::array<const char*, 5> items) const
    {
        ProgrammeTest::lecon(0, n, std::vector<std::string>(items.begin(), items.end()));
    }

    // Start, title, identification with MOTS: the runner opens the learner's next lesson of A.
    void identifier(const MesureEcran& mesure = ecranpixels(640, 480))
    {
        ProgrammeTest::identifier(mesure);
        ASSERT_NE(feuille6(), nullptr);
    }

    QWidget* feuille6() const { return programme->fenetre().ecran("Feuille6"); }
    QWidget* controle(const QString& nom) const { return feuille6()->findChild<QWidget*>(nom); }
    BoiteImage* carre(int i) const
    {
        return feuille6()->findChild<BoiteImage*>(QString("Image1(%1)").arg(i));
    }
    QWidget* marque(int m) const { return controle(QString("Dessin2(%1)").arg(m)); }
    QWidget* tuile(int i) const { return controle(QString("Forme2(%1)").arg(i)); }
    bool restartactif() const { return redemarreractif(); }

    // The answer squares are up and waiting.
    bool reponsesvisibles() const
    {
        for (int i = 0; i < 4; ++i)
            if (carre(i)->isHidden() || controle(QString("Ligne1(%1)").arg(i))->isHidden())
                return false;
        return true;
    }

    // The square that holds the model's twin, found as a reader would: by what it shows.
    int cible() const
    {
        const QString modele = carre(4)->accessibleName();
        int trouve = -1;
        for (int i = 0; i < 4; ++i)
            if (carre(i)->accessibleName() == modele) {
                EXPECT_EQ(trouve, -1) << "two squares show the model";
                trouve = i;
            }
        EXPECT_NE(trouve, -1) << "no square shows the model";
        return trouve;
    }

    std::vector<int> fausses() const
    {
        std::vector<int> liste;
        const int c = cible();
        for (int i = 0; i < 4; ++i)
            if (i != c)
                liste.push_back(i);
        return liste;
    }

    void cliquer(int i) const { QTest::mouseClick(carre(i), Qt::LeftButton, {}, QPoint(20, 20)); }

    // A double click as the system delivers it: down, up, double click, up.
    void doublecliquer(int i) const
    {
        const QPoint point(20, 20);
        QWidget* w = carre(i);
        QTest::mouseClick(w, Qt::LeftButton, {}, point);
        QMouseEvent double_(QEvent::MouseButtonDblClick, point, w->mapToGlobal(point), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &double_);
        QTest::mouseRelease(w, Qt::LeftButton, {}, point);
    }

    std::set<int> tuilescachees() const
    {
        std::set<int> cachees;
        for (int i = 0; i < 6; ++i)
            if (tuile(i)->isHidden())
                cachees.insert(i);
        return cachees;
    }

    // Where a mark stands beside square q, on the screen grown by S.
    QRect placemarque(int q) const
    {
        const double e = g().echelle;
        return QRect(arrondi(236 * e), arrondi((56 + 98 * q) * e), arrondi(32 * e), arrondi(32 * e));
    }

    // One trial from its model to the next trial: the right square at once, the tile blinking
    // its five ticks (four for the last tile).
    void premieressai()
    {
        avancer(attentemodele);
        ASSERT_TRUE(reponsesvisibles());
        cliquer(cible());
        const bool derniere = tuilescachees().size() == 5;
        avancer(battement * (derniere ? 4 : 5));
    }

    void jouerlecon()
    {
        for (int tuiles = static_cast<int>(tuilescachees().size()); tuiles < 6; ++tuiles)
            premieressai();
        ASSERT_EQ(feuille6(), nullptr);
        ASSERT_NE(programme->fenetre().ecran("felicite"), nullptr);
    }

};

struct CasEcran {
    int largeur;
    int hauteur;
    int lecon;
};

TEST_F(Jumeaux, ALessonAnsweredAtTheFirstTryEndsWithSixTilesAndFullMarks)
{
    const CasEcran cas[] = {{640, 480, 1}, {1920, 1080, 4}, {640, 480, 6}, {1920, 1080, 1}};
    for (const CasEcran& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " lesson " + std::to_string(c.lecon));
        eleve(parcours({c.lecon}));
        identifier(ecranpixels(c.largeur, c.hauteur));
        const QString suffixe = QString("-%1-lecon%2").arg(c.largeur).arg(c.lecon);
        const double e = g().echelle;
        EXPECT_EQ(g().formeactive, 6);
        EXPECT_EQ(feuille6()->size(), QSize(arrondi(640 * e), arrondi(443 * e)));
        EXPECT_EQ(carre(0)->geometry(), QRect(arrondi(272 * e), arrondi(24 * e), arrondi(94 * e), arrondi(94 * e)));
        EXPECT_FALSE(controle("Image5(0)")->isHidden());

        for (int essai = 0; essai < 6; ++essai) {
            SCOPED_TRACE(essai);
            // The model alone for three seconds, the restart entry off meanwhile.
            EXPECT_FALSE(carre(4)->isHidden());
            EXPECT_FALSE(carre(4)->accessibleName().isEmpty());
            EXPECT_FALSE(reponsesvisibles());
            EXPECT_TRUE(marque(0)->isHidden());
            EXPECT_FALSE(restartactif());
            if (essai == 0)
                tests::sauverecran(feuille6(), "jumeaux-modele" + suffixe);
            avancer(attentemodele - 1);
            EXPECT_FALSE(reponsesvisibles());
            avancer(1);
            ASSERT_TRUE(reponsesvisibles());
            EXPECT_TRUE(restartactif());
            if (essai == 0)
                tests::sauverecran(feuille6(), "jumeaux-reponses" + suffixe);

            const int q = cible();
            const std::set<int> avant = tuilescachees();
            cliquer(q);
            EXPECT_FALSE(marque(0)->isHidden());
            EXPECT_EQ(marque(0)->geometry(), placemarque(q));
            EXPECT_EQ(g().pointslecon, 10);

            // The new tile blinks: hidden on odd ticks, shown on even ones.
            avancer(battement);
            const std::set<int> apres = tuilescachees();
            ASSERT_EQ(apres.size(), avant.size() + 1);
            EXPECT_TRUE(std::includes(apres.begin(), apres.end(), avant.begin(), avant.end()));
            if (essai == 2)
                tests::sauverecran(feuille6(), "jumeaux-tuile" + suffixe);
            avancer(battement);
            EXPECT_EQ(tuilescachees(), avant);
            if (essai < 5) {
                avancer(2 * battement);
                EXPECT_TRUE(reponsesvisibles()) << "the tile still blinks";
                avancer(battement);
                EXPECT_EQ(tuilescachees(), apres) << "the tile ends hidden";
                EXPECT_FALSE(reponsesvisibles()) << "the next trial shows its model";
            } else {
                tests::sauverecran(feuille6(), "jumeaux-fin" + suffixe);
                avancer(battement);
                ASSERT_NE(feuille6(), nullptr);
                avancer(battement);
            }
        }
        EXPECT_EQ(feuille6(), nullptr);
        ASSERT_NE(programme->fenetre().ecran("felicite"), nullptr);
        EXPECT_EQ(static_cast<unsigned char>(g().etatlecons[emplacement(c.lecon)]), 148);
        EXPECT_EQ(g().imagejumeaux, 1);
        EXPECT_EQ(g().pointsjour, 20);
        programme.reset();
    }
}

TEST_F(Jumeaux, EachWrongSquareCostsOnePointAndATrialTwoAtMost)
{
    eleve(parcours({4}));
    identifier();

    // Three wrong squares, the first one clicked twice, then the right one.
    avancer(attentemodele);
    std::vector<int> faux = fausses();
    cliquer(faux[0]);
    EXPECT_FALSE(marque(1)->isHidden());
    EXPECT_EQ(marque(1)->geometry(), placemarque(faux[0]));
    cliquer(faux[0]);
    cliquer(faux[1]);
    EXPECT_EQ(marque(1)->geometry(), placemarque(faux[1])) << "the wrong mark moves to the latest";
    cliquer(faux[2]);
    tests::sauverecran(feuille6(), "jumeaux-erreurs-640");
    EXPECT_EQ(g().pointslecon, 10) << "errors count once the right square is found";
    cliquer(cible());
    EXPECT_EQ(g().pointslecon, 8);
    EXPECT_FALSE(marque(0)->isHidden());
    EXPECT_FALSE(marque(1)->isHidden());
    EXPECT_TRUE(tuilescachees().empty()) << "no tile after an error";

    // Two seconds to see it, then the next trial.
    avancer(attenteerreurs - 1);
    EXPECT_TRUE(reponsesvisibles());
    EXPECT_FALSE(restartactif());
    avancer(1);
    EXPECT_FALSE(reponsesvisibles());
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());

    // A double click on a wrong square is one error.
    avancer(attentemodele);
    faux = fausses();
    doublecliquer(faux[2]);
    cliquer(cible());
    EXPECT_EQ(g().pointslecon, 7);
    avancer(attenteerreurs);

    // A learner who never finds at the first try keeps getting trials.
    for (int essai = 0; essai < 8; ++essai) {
        avancer(attentemodele);
        cliquer(fausses()[0]);
        cliquer(cible());
        avancer(attenteerreurs);
        ASSERT_NE(feuille6(), nullptr);
    }
    EXPECT_EQ(g().pointslecon, -1);
    EXPECT_TRUE(tuilescachees().empty());

    jouerlecon();
    EXPECT_EQ(g().etatlecons[emplacement(4)], '0') << "a lesson never scores below 0";
}

TEST_F(Jumeaux, ScoreFollowsTheErrorsOfTheLesson)
{
    eleve(parcours({5}));
    identifier();
    avancer(attentemodele);
    cliquer(fausses()[1]);
    cliquer(cible());
    avancer(attenteerreurs);
    avancer(attentemodele);
    cliquer(fausses()[0]);
    cliquer(fausses()[2]);
    cliquer(cible());
    avancer(attenteerreurs);
    EXPECT_EQ(g().pointslecon, 7);
    jouerlecon();
    EXPECT_EQ(g().etatlecons[emplacement(5)], char(48 + 70));
    EXPECT_EQ(g().pointsjour, 14);
}

TEST_F(Jumeaux, PressesDuringPausesAreNotJudged)
{
    eleve(parcours({3}));
    identifier();

    // The model square does nothing, before or after the answers come.
    QTest::mouseClick(carre(4), Qt::LeftButton, {}, QPoint(20, 20));
    avancer(attentemodele);
    QTest::mouseClick(carre(4), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());

    // One error, then during the two seconds after the right answer nothing is judged.
    const std::vector<int> faux = fausses();
    cliquer(faux[0]);
    cliquer(cible());
    EXPECT_EQ(g().pointslecon, 9);
    cliquer(faux[1]);
    doublecliquer(faux[2]);
    EXPECT_EQ(marque(1)->geometry(), placemarque(faux[0]));
    EXPECT_FALSE(carre(faux[2])->enfonce()) << "a press dropped during a pause does not stay pressed";
    avancer(attenteerreurs);

    // While a tile blinks, no square is judged, right or wrong.
    avancer(attentemodele);
    const int q = cible();
    cliquer(q);
    avancer(battement);
    for (int i : fausses())
        cliquer(i);
    cliquer(q);
    EXPECT_TRUE(marque(1)->isHidden());
    avancer(4 * battement);
    EXPECT_EQ(tuilescachees().size(), 1u);
    EXPECT_EQ(g().pointslecon, 9);

    // The next trial takes presses again, at the first try.
    avancer(attentemodele);
    cliquer(cible());
    avancer(5 * battement);
    EXPECT_EQ(tuilescachees().size(), 2u);
    EXPECT_EQ(g().pointslecon, 9);
}

// A lesson left through the quit button comes back with its points, its item and its history,
// and with six tiles: the tiles are not kept, and `progreslecon` stays as the runner left it.
TEST_F(Jumeaux, QuittingMidLessonAndIdentifyingAgainResumesWithSixTiles)
{
    eleve(parcours({2, 3}));
    identifier();
    premieressai();
    premieressai();
    avancer(attentemodele);
    cliquer(fausses()[0]);
    cliquer(cible());
    avancer(attenteerreurs);
    premieressai();
    const std::set<int> cachees = tuilescachees();
    ASSERT_EQ(cachees.size(), 3u);
    const int itemcourant = g().itemcourant;
    const std::string historique = g().historiqueitems;
    const QImage image = static_cast<BoiteImage*>(controle("Dessin1(0)"))->surface().image();

    // The quit picture, while the next model is shown.
    auto* quitter = controle("Image5(0)");
    QTest::mouseClick(quitter, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fins, 1);
    const Module11 sauve = fichelue();
    EXPECT_EQ(sauve.pointslecon, 9);
    EXPECT_EQ(sauve.itemcourant, itemcourant);
    EXPECT_EQ(sauve.historiqueitems, historique);
    EXPECT_EQ(sauve.rangliste, 0);
    EXPECT_EQ(sauve.progreslecon, 0);
    EXPECT_EQ(sauve.etatlecons[emplacement(2)], '#');
    // The interrupted lesson as stored, lines 19 to 28: A keeps its history and its item only.
    EXPECT_EQ(lignesfiche(9, 9), enfiche(9));
    EXPECT_EQ(lignesfiche(19, 28), enfiche(historique) + enfiche(itemcourant) + enfiche(0) + enfiche(0) + enfiche(0)
                                       + enfiche(0) + enfiche(0) + enfiche("") + enfiche(0) + enfiche(0));

    programme.reset();
    Ordonnanceur::instance().vider();
    identifier();
    EXPECT_TRUE(tuilescachees().empty());
    EXPECT_EQ(g().pointslecon, 9);
    EXPECT_EQ(g().historiqueitems.substr(0, historique.size()), historique);
    EXPECT_EQ(g().itemcourant, itemcourant % 5 + 1) << "the next trial takes the next item";
    EXPECT_EQ(static_cast<BoiteImage*>(controle("Dessin1(0)"))->surface().image(), image);
    tests::sauverecran(feuille6(), "jumeaux-reprise-640");

    jouerlecon();
    EXPECT_EQ(g().etatlecons[emplacement(2)], char(48 + 90));
    EXPECT_EQ(g().imagejumeaux, 1);
}

// What a learner file written before holds in `progreslecon` for an A lesson takes no tile away.
TEST_F(Jumeaux, AProgressLeftInTheFileTakesNoTileAway)
{
    for (int progres : {63, 18, 99}) {
        eleve(parcours({1}), [progres](Module11& e) { e.progreslecon = progres; });
        identifier();
        EXPECT_TRUE(tuilescachees().empty()) << progres;
        EXPECT_FALSE(carre(4)->isHidden()) << "the first model is shown";
        EXPECT_EQ(g().progreslecon, progres) << "left as it was read";
    }
}

TEST_F(Jumeaux, TheThreePicturesComeInTurnAndTheFourthLessonShowsTheFirstAgain)
{
    eleve(parcours({1, 2, 3, 4}));
    identifier();
    std::vector<QImage> images;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(feuille6(), nullptr);
        EXPECT_EQ(g().imagejumeaux, n % 3);
        images.push_back(static_cast<BoiteImage*>(controle("Dessin1(0)"))->surface().image());
        jouerlecon();
        EXPECT_EQ(g().imagejumeaux, n % 3 + 1);
        if (n < 3)
            avancer(21000);
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_NE(images[0], images[2]);
    EXPECT_EQ(images[3], images[0]);
}

TEST_F(Jumeaux, TheSquaresShowTheFirstFourTermsOfEachItem)
{
    lecon(7, {"  ba   da pa ta ka", "bonjour chat vent x", "ma am", "12 45 7 88 3", "on no ou un"});
    eleve(parcours({7}));
    identifier();
    const std::vector<std::set<QString>> attendus = {
        {"ba", "da", "pa", "ta"},
        {"bonj", "chat", "vent", "x"},
        {"dessin 12", "dessin 45", "dessin 7", "dessin 88"},
        {"on", "no", "ou", "un"},
        {"ba", "da", "pa", "ta"},
    };
    for (const std::set<QString>& attendu : attendus) {
        std::set<QString> montres;
        for (int i = 0; i < 4; ++i)
            montres.insert(carre(i)->accessibleName());
        EXPECT_EQ(montres, attendu);
        EXPECT_TRUE(attendu.contains(carre(4)->accessibleName()));
        premieressai();
    }
    EXPECT_EQ(g().itemcourant, 3);
}

TEST_F(Jumeaux, ALessonWithoutAnyItemToPlayIsPassedOver)
{
    lecon(8, {"ba da", "ma", "1 2 3 200", "x y z", "on"});
    eleve(parcours({8, 1}));
    identifier();
    avancer(0);
    ASSERT_NE(feuille6(), nullptr);
    EXPECT_EQ(g().numlecon, 1);
    EXPECT_EQ(g().rangliste, 1);
    EXPECT_EQ(g().etatlecons[emplacement(8)], '#');
    EXPECT_EQ(programme->fenetre().windowTitle(), QString::fromUtf8("MARIE -- Les jumeaux -- Leçon 1"));
}

TEST_F(Jumeaux, ANewColourRepaintsTheSquaresAndKeepsTheLettersReadable)
{
    eleve(parcours({4}));
    identifier(ecranpixels(1920, 1080));
    avancer(attentemodele);
    choisircouleur(*programme, 4);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(carre(i)->fond(), 0x800080u);
        // The middle of the square: the letters are white on the dark colour.
        bool blanc = false;
        const QImage image = carre(i)->surface().image();
        for (int x = 0; x < image.width() && !blanc; ++x)
            blanc = image.pixel(x, image.height() / 2) == qRgb(255, 255, 255)
                && x > image.width() / 5 && x < image.width() * 4 / 5;
        EXPECT_TRUE(blanc) << i;
    }
    EXPECT_EQ(static_cast<BoiteImage*>(controle("Image5(0)"))->fond(), 0x800080u);
    tests::sauverecran(feuille6(), "jumeaux-couleur-1920");
}

}
}
