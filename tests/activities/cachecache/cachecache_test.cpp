// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cachecache/cachecache.h"

#include "activities/cachecache/vignette.h"
#include "core/catalogue.h"
#include "core/menusactions.h"
#include "core/nomsecrans.h"
#include "platform/arrondi.h"
#include "platform/boiteimage.h"
#include "platform/pointeur.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace norva::cachecache {
namespace {

// Times in milliseconds. They are written out here rather than read from the activity, so a change
// of its timers has to be repeated in these values. A win lasts 7 x 400 = 2800.
constexpr int battementplacement = 300;
constexpr int battementgain = 400;
constexpr int ticsgain = 7;
constexpr int attenteerreur = 2000;

using tests::ecranpixels;
using tests::enfiche;

const FicheActivite& b() { return EcranCacheCache::ficheactivite(); }

std::string parcours(std::initializer_list<int> lecons) { return tests::parcours('B', lecons); }

// Position of lesson n in etatlecons, where the tests read its state.
std::size_t emplacement(int n) { return static_cast<std::size_t>(emplacementlecon(b(), n)); }

// The places of the board a learner points at, in design pixels.
constexpr QPoint centrecase[] = {{256, 88}, {384, 88}, {256, 224}, {384, 224}};
// A cell is 65 wide and high around its centre, which leaves a gap from about 289 to 351 across
// and 121 to 191 down. This point lies in it, over the board but over no cell.
constexpr QPoint ecart(318, 154);
// Where the pointer goes for the picture to be placed, and where the picture then floats.
constexpr QPoint depart(352, 156);
// The floating picture is 32 wide and centred on the pointer, so its corner is the starting point
// less 16 each way: 352 - 16 = 336 and 156 - 16 = 140.
constexpr QPoint coinflottant(336, 140);

// MARIE DUPONT of group 7 has a run of lessons of B. The test plays as a child would: it looks at
// the board and remembers which picture lies in which cell, presses "Continue", recognises the
// picture that follows the pointer, moves the pointer over a cell and clicks.
class CacheCache : public tests::ProgrammeTest {
protected:
    // Replaces the base version so that the tests go on with the game screen open. The assertion
    // leaves this function, not the test that called it.
    void identifier(const MesureEcran& mesure = ecranpixels(640, 480))
    {
        ProgrammeTest::identifier(mesure);
        ASSERT_NE(feuille5(), nullptr);
    }

    // Null once the screen is closed; the tests take that as the end of the lesson.
    QWidget* feuille5() const { return ecran(b().ecran); }
    template <typename T = QWidget>
    T* controle(const QString& nom) const
    {
        // A function that returns a value cannot use ASSERT, so a missing control is reported by
        // its name and null is returned.
        T* trouve = feuille5()->findChild<T*>(nom);
        EXPECT_NE(trouve, nullptr) << nom.toStdString();
        return trouve;
    }
    // Members of a control array are found by names such as "Image5(1)".
    static QString nom(const char* tableau, int i) { return QString("%1(%2)").arg(tableau).arg(i); }
    QWidget* cellule(int k) const { return controle(nom("Forme1", k)); }
    Vignette* dessincase(int k) const { return controle<Vignette>(nom("Dessin8", k)); }
    Vignette* flottante() const { return controle<Vignette>("Dessin1"); }
    Vignette* gagnee(int i) const { return controle<Vignette>(nom("Dessin2", i)); }
    QWidget* marque(int m) const { return controle(nom("Dessin4", m)); }
    QWidget* continuer() const { return controle(nom("Image5", 1)); }

    // Design pixels on the screen grown by S.
    int s(int design) const { return arrondi(design * g().echelle); }
    // Each coordinate is rounded by itself. Expected rectangles are built the same way, with
    // position and size rounded apart.
    QPoint s(QPoint design) const { return QPoint(s(design.x()), s(design.y())); }

    // What the board shows: the picture in each cell shown, by the name it is read out with.
    std::map<int, QString> plateau() const
    {
        // Cells whose picture is hidden are left out, so the size of the map is the number of
        // pictures seen. A blinking picture drops out of it on its hidden ticks.
        std::map<int, QString> vu;
        for (int k = 0; k < nbcases; ++k)
            if (dessincase(k)->isVisible())
                vu[k] = dessincase(k)->accessibleName();
        return vu;
    }

    void appuyercontinuer() const { QTest::mouseClick(continuer(), Qt::LeftButton, {}, QPoint(10, 10)); }

    // The cell where the picture that follows the pointer lay.
    static int cible(const std::map<int, QString>& memoire, const QString& image)
    {
        // The accessible name is what links the floating picture to its cell, so the pictures of
        // one board must have different names. With no match, the failure is recorded and -1
        // returned.
        for (const auto& [k, vue] : memoire)
            if (vue == image)
                return k;
        ADD_FAILURE() << "the floating picture was not on the board: " << image.toStdString();
        return -1;
    }

    // The pointer moves to a design point of the screen, over whatever control lies there.
    void bouger(QPoint design) const
    {
        // A test event goes to one widget in that widget's own coordinates, so the control under
        // the point is looked up and the point mapped into it. childAt passes over hidden
        // controls; where there is none, the screen itself gets the move.
        QWidget* ecran = feuille5();
        const QPoint point = s(design);
        QWidget* sous = ecran->childAt(point);
        QWidget* cible = sous ? sous : ecran;
        QTest::mouseMove(cible, cible->mapFrom(ecran, point));
    }
    void bougersurcase(int k) const { QTest::mouseMove(cellule(k), cellule(k)->rect().center()); }

    // A click on cell k, the pointer brought there first as a hand would.
    void deposer(int k) const
    {
        // The move has its own effect: it brings the picture into the cell before the click drops
        // it there.
        bougersurcase(k);
        QTest::mouseClick(cellule(k), Qt::LeftButton, {}, cellule(k)->rect().center());
    }
    void deposerdansecart() const
    {
        // The click goes to the board behind the cells, with the gap mapped into its coordinates.
        bouger(ecart);
        QWidget* plateau = controle("Forme3");
        QTest::mouseClick(plateau, Qt::LeftButton, {}, plateau->mapFrom(feuille5(), s(ecart)));
    }

    // Being visible is not enough: a picture placed beyond the left edge of the screen does not
    // count as seen.
    bool flottantevue() const { return flottante()->isVisible() && flottante()->x() >= 0; }
    QRect placeflottante() const { return QRect(s(coinflottant), QSize(s(32), s(32))); }
    // In global coordinates, to be compared with dernierpointeur().
    QPoint pointeurdepart() const { return feuille5()->mapToGlobal(s(depart)); }

    // One trial from its board to the next: the picture put back at the first drop and won.
    // Returns the picture won.
    QString gagner()
    {
        // The board has to be read before "Continue" is pressed, because the press hides its
        // pictures. The trial must be waiting for that press when this is called; after the seven
        // ticks the next board is up or, after the sixth win, the screen is closed.
        const std::map<int, QString> memoire = plateau();
        appuyercontinuer();
        const QString image = flottante()->accessibleName();
        deposer(cible(memoire, image));
        avancer(ticsgain * battementgain);
        return image;
    }

    // A trial with one wrong drop first: one point lost, nothing won.
    void manquer()
    {
        const std::map<int, QString> memoire = plateau();
        appuyercontinuer();
        const int t = cible(memoire, flottante()->accessibleName());
        // Cell 0 is the wrong choice unless it is the right one, and then cell 1 is. Both are in
        // use on a board of two pictures or more.
        deposer(t == 0 ? 1 : 0);
        deposer(t);
        avancer(attenteerreur);
    }

    void finirlecon()
    {
        // The screen is tested first because the end of the lesson empties imagesplacees: after
        // the sixth win the size alone would ask for another trial.
        while (feuille5() && g().imagesplacees.size() < 6)
            gagner();
        ASSERT_EQ(feuille5(), nullptr);
        ASSERT_NE(ecran(ecrans::felicite.nom()), nullptr);
    }

    std::vector<QString> barre() const
    {
        // Names are listed in slot order. While a picture is being won, its slot appears here on
        // even ticks and is missing on odd ones.
        std::vector<QString> vu;
        for (int i = 0; i < nbemplacements; ++i)
            if (gagnee(i)->isVisible())
                vu.push_back(gagnee(i)->accessibleName());
        return vu;
    }
};

struct CasEcran {
    int largeur;
    int hauteur;
    int lecon;
    int images;
};

// Plays whole lessons with two, three and four pictures on two screen sizes, checking each stage
// of every trial: board, floating picture, cell entered, drop, win. The six trials keep the 10
// points of the start.
TEST_F(CacheCache, ALessonPlayedAtTheFirstDropWinsSixPicturesAndFullMarks)
{
    const CasEcran cas[] = {{640, 480, 3, 4}, {1920, 1080, 1, 2}, {640, 480, 2, 3}, {1920, 1080, 3, 4}};
    for (const CasEcran& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " lesson " + std::to_string(c.lecon));
        eleve(parcours({c.lecon}));
        identifier(ecranpixels(c.largeur, c.hauteur));
        const QString suffixe = QString("-%1-lecon%2").arg(c.largeur).arg(c.lecon);
        EXPECT_EQ(g().formeactive, 5);
        EXPECT_EQ(feuille5()->size(), QSize(s(640), s(443)));
        EXPECT_EQ(controle("Forme3")->geometry(), QRect(s(192), s(32), s(257), s(249)));
        EXPECT_EQ(cellule(3)->geometry(), QRect(s(352), s(192), s(65), s(65)));
        EXPECT_EQ(controle("Forme4")->geometry(), QRect(s(120), s(312), s(401), s(81)));
        // Slots are 64 apart, so slot 5 starts 5 x 64 = 320 to the right of slot 0.
        EXPECT_EQ(controle(nom("Forme2", 5))->geometry(), QRect(s(138 + 320), s(328), s(49), s(49)));

        std::vector<QString> gagnees;
        for (int essai = 0; essai < 6; ++essai) {
            SCOPED_TRACE(essai);
            // The board with its pictures, "Continue" waiting.
            const std::map<int, QString> memoire = plateau();
            ASSERT_EQ(static_cast<int>(memoire.size()), c.images);
            // Cells are filled from number 0 without a gap: with three pictures, cells 0 to 2 are
            // shown and cell 3 is hidden.
            for (int k = 0; k < nbcases; ++k) {
                EXPECT_EQ(cellule(k)->isVisible(), k < c.images) << k;
                EXPECT_EQ(memoire.contains(k), k < c.images) << k;
            }
            EXPECT_FALSE(continuer()->isHidden());
            EXPECT_FALSE(flottante()->isVisible());
            EXPECT_TRUE(marque(0)->isHidden());
            EXPECT_EQ(barre(), gagnees);
            EXPECT_EQ(g().bonnesreponses, essai);
            if (essai == 0)
                tests::sauverecran(feuille5(), "cachecache-memoire" + suffixe);

            // The pictures go; one of them floats under the pointer, put next to the cells.
            appuyercontinuer();
            EXPECT_TRUE(continuer()->isHidden());
            EXPECT_TRUE(plateau().empty());
            ASSERT_TRUE(flottantevue());
            EXPECT_EQ(flottante()->geometry(), placeflottante());
            // The program moves the pointer itself, so the picture starts beside the cells
            // wherever "Continue" was clicked.
            EXPECT_EQ(dernierpointeur(), pointeurdepart());
            const QString image = flottante()->accessibleName();
            const int t = cible(memoire, image);
            if (essai == 0)
                tests::sauverecran(feuille5(), "cachecache-placement" + suffixe);

            // It follows the pointer over the board and enters the cell under it.
            bouger(ecart);
            EXPECT_EQ(flottante()->geometry().topLeft(), s(ecart - QPoint(16, 16)));
            bougersurcase(t);
            // The floating picture gives way to the cell's own picture control, which takes over
            // its name.
            EXPECT_FALSE(flottantevue());
            EXPECT_TRUE(dessincase(t)->isVisible());
            EXPECT_EQ(dessincase(t)->accessibleName(), image);
            if (essai == 1)
                tests::sauverecran(feuille5(), "cachecache-survol" + suffixe);

            deposer(t);
            EXPECT_FALSE(marque(0)->isHidden());
            EXPECT_TRUE(marque(1)->isHidden());
            EXPECT_EQ(marque(0)->geometry(), QRect(s(112), s(136), s(32), s(32)));
            EXPECT_EQ(plateau(), (std::map<int, QString>{{t, image}}));
            EXPECT_EQ(g().pointslecon, 10);

            // Won: the picture blinks into its slot, shown on even ticks, seven ticks.
            for (int tic = 0; tic < ticsgain; ++tic) {
                avancer(battementgain);
                // The seventh tick already brings the next board or, in the last trial, closes the
                // screen, so the slot is not looked at after it.
                if (tic == ticsgain - 1)
                    break;
                EXPECT_EQ(gagnee(essai)->isVisible(), tic % 2 == 0) << tic;
                EXPECT_EQ(gagnee(essai)->accessibleName(), image);
                if (essai == 2 && tic == 2)
                    tests::sauverecran(feuille5(), "cachecache-gain" + suffixe);
            }
            gagnees.push_back(image);
            // Each picture won is stored as one character, 48 plus its number. "dessin " has seven
            // characters, so mid(7) is the number: "dessin 5" is stored as code 53. The sixth is
            // not checked here because the finished lesson empties the string.
            if (essai < 5) {
                EXPECT_EQ(g().imagesplacees.size(), static_cast<std::size_t>(essai + 1));
                EXPECT_EQ(static_cast<unsigned char>(g().imagesplacees.back()),
                          48 + image.mid(7).toInt());
            }
            if (essai == 4)
                tests::sauverecran(feuille5(), "cachecache-barre" + suffixe);
        }
        EXPECT_EQ(feuille5(), nullptr);
        ASSERT_NE(ecran(ecrans::felicite.nom()), nullptr);
        // A finished lesson is stored as 48 plus ten times its points: 48 + 10 x 10 = 148. That is
        // above 127, hence the unsigned char.
        EXPECT_EQ(static_cast<unsigned char>(g().etatlecons[emplacement(c.lecon)]), 148);
        EXPECT_EQ(g().pointsjour, 20);
        EXPECT_EQ(g().imagesplacees, "");
        // The next case needs a new pupil and another screen size, so the program is taken down
        // first.
        programme.reset();
    }
}

// Ticks 4 and 9 hide the picture: it is seen for four ticks, 1200 ms, then gone for 300 ms.
TEST_F(CacheCache, ThePictureBeingPlacedBlinksHiddenOneTickInFive)
{
    eleve(parcours({3}));
    identifier();
    appuyercontinuer();
    for (int tic = 0; tic < 10; ++tic) {
        avancer(battementplacement);
        EXPECT_EQ(flottante()->isVisible(), tic % 5 != 4) << tic;
    }
    // In a cell it blinks there.
    const int occupee = 0;
    bougersurcase(occupee);
    // The numbering goes on from 10, after two whole cycles of five, so tick 14 is the hidden one
    // here.
    for (int tic = 10; tic < 15; ++tic) {
        avancer(battementplacement);
        EXPECT_EQ(dessincase(occupee)->isVisible(), tic % 5 != 4) << tic;
    }
}

TEST_F(CacheCache, DropsOutsideAFreeCellDoNothingAndAWrongTrialCostsOnePointAtMost)
{
    eleve(parcours({3}));
    identifier();
    const std::map<int, QString> memoire = plateau();
    appuyercontinuer();
    const QString image = flottante()->accessibleName();
    const int t = cible(memoire, image);
    // Lesson 3 shows four pictures, which leaves three wrong cells: two to try, and a third for a
    // drop during the wait.
    std::vector<int> fausses;
    for (int k = 0; k < 4; ++k)
        if (k != t)
            fausses.push_back(k);

    // A drop in the gap between the cells: nothing; the picture keeps blinking under the pointer.
    deposerdansecart();
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());
    EXPECT_TRUE(plateau().empty());
    EXPECT_TRUE(flottantevue());
    // The fifth tick is the hidden one and the sixth shows the picture again, so the drop in the
    // gap has not disturbed the blinking.
    avancer(5 * battementplacement);
    EXPECT_FALSE(flottante()->isVisible()) << "it still blinks";
    avancer(battementplacement);
    EXPECT_TRUE(flottantevue());

    // A wrong cell: it shows its own picture, the pointer goes back next to the cells and the
    // picture floats under it again.
    placerpointeur(QPoint(0, 0));
    deposer(fausses[0]);
    EXPECT_FALSE(marque(1)->isHidden());
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_EQ(plateau(), (std::map<int, QString>{{fausses[0], memoire.at(fausses[0])}}));
    EXPECT_EQ(dernierpointeur(), pointeurdepart());
    EXPECT_TRUE(flottantevue());
    EXPECT_EQ(flottante()->geometry(), placeflottante());
    // The wrong drop itself takes nothing off; the point goes when the right cell is found.
    EXPECT_EQ(g().pointslecon, 10);
    tests::sauverecran(feuille5(), "cachecache-erreur-640");

    // The tried cell refuses the picture: it keeps showing its own, and a drop there is nothing.
    bougersurcase(fausses[0]);
    EXPECT_EQ(dessincase(fausses[0])->accessibleName(), memoire.at(fausses[0]));
    EXPECT_TRUE(flottantevue()) << "the picture stays where it was";
    // Since the tried cell refuses the picture, this click is not counted as another error.
    deposer(fausses[0]);
    EXPECT_EQ(plateau(), (std::map<int, QString>{{fausses[0], memoire.at(fausses[0])}}));

    // A second wrong cell costs nothing more; the right one then costs one point.
    deposer(fausses[1]);
    EXPECT_EQ(g().pointslecon, 10);
    deposer(t);
    EXPECT_EQ(g().pointslecon, 9);
    EXPECT_FALSE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden()) << "the right mark covers the wrong one";
    // The two wrong cells tried and the right one; the remaining cell still hides its picture.
    EXPECT_EQ(plateau().size(), 3u);
    EXPECT_TRUE(barre().empty()) << "nothing won after a wrong drop";
    tests::sauverecran(feuille5(), "cachecache-juste-apres-erreur-640");

    // Two seconds to see the board, during which nothing is taken; then the next trial.
    EXPECT_FALSE(redemarreractif());
    // The last untried cell is clicked during the wait, and the board still shows three pictures
    // just before it ends.
    deposer(fausses[2]);
    avancer(attenteerreur - 1);
    EXPECT_EQ(plateau().size(), 3u);
    EXPECT_TRUE(continuer()->isHidden());
    avancer(1);
    EXPECT_TRUE(redemarreractif());
    EXPECT_FALSE(continuer()->isHidden());
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());
    EXPECT_EQ(plateau().size(), 4u);
    EXPECT_EQ(g().bonnesreponses, 0);

    // A later trial with errors costs its own point.
    manquer();
    EXPECT_EQ(g().pointslecon, 8);
    finirlecon();
    // Two trials with errors leave 8 points, and the wins after them cost nothing: 48 + 80.
    EXPECT_EQ(g().etatlecons[emplacement(3)], char(48 + 80));
}

// The items of this lesson have two and three pictures in turn, so the first trial fills the top
// two cells and the second adds the bottom-left one.
TEST_F(CacheCache, WithTwoPicturesOnlyTheTopCellsAndWithThreeAllButTheBottomRightTakeADrop)
{
    lecon(1, 9, {"5 31", "12 70 44", "5 31", "12 70 44", "5 31"});
    eleve(parcours({9}));
    identifier();
    for (int images : {2, 3}) {
        SCOPED_TRACE(images);
        const std::map<int, QString> memoire = plateau();
        ASSERT_EQ(static_cast<int>(memoire.size()), images);
        EXPECT_TRUE(cellule(3)->isHidden());
        EXPECT_EQ(cellule(2)->isHidden(), images == 2);
        appuyercontinuer();
        const int t = cible(memoire, flottante()->accessibleName());
        for (int k = images; k < 4; ++k) {
            // Over a cell not in use the picture floats, and a drop there is nothing.
            bouger(centrecase[k]);
            EXPECT_TRUE(flottantevue()) << k;
            EXPECT_TRUE(dessincase(k)->isHidden()) << k;
            QTest::mouseClick(feuille5(), Qt::LeftButton, {}, s(centrecase[k]));
            EXPECT_TRUE(marque(1)->isHidden()) << k;
            EXPECT_TRUE(plateau().empty()) << k;
        }
        if (images == 3) {
            bouger(centrecase[2]);
            EXPECT_FALSE(flottantevue()) << "the bottom-left cell takes the picture";
            EXPECT_TRUE(dessincase(2)->isVisible());
        }
        deposer(t);
        EXPECT_FALSE(marque(0)->isHidden());
        // The wait runs through the whole win, so the second pass starts on the next item's board.
        // Both trials are won, as the unused cells counted no error.
        avancer(ticsgain * battementgain);
    }
    EXPECT_EQ(barre().size(), 2u);
}

// Extra spaces between numbers do not matter. Items 4 and 5 do not give two usable pictures and
// are passed over, so the fourth trial comes back to item 1.
TEST_F(CacheCache, AnItemWithFiveNumbersShowsItsFirstFour)
{
    lecon(1, 9, {"1 2 3 4 5", "  8   9 ", "60 61 62 63 64", "7", "300 2"});
    eleve(parcours({9}));
    identifier();
    const std::vector<std::set<QString>> attendus = {
        {"dessin 1", "dessin 2", "dessin 3", "dessin 4"},
        {"dessin 8", "dessin 9"},
        {"dessin 60", "dessin 61", "dessin 62", "dessin 63"},
        {"dessin 1", "dessin 2", "dessin 3", "dessin 4"},
    };
    for (const std::set<QString>& attendu : attendus) {
        std::set<QString> vus;
        for (const auto& [k, vue] : plateau())
            vus.insert(vue);
        EXPECT_EQ(vus, attendu);
        gagner();
    }
    // itemcourant is already the item after the one on the board: the fifth board shows item 2, so
    // it reads 3.
    EXPECT_EQ(g().itemcourant, 3) << "the fifth trial takes item 2";
}

TEST_F(CacheCache, PressesWhileAPictureIsWonOrBeforeContinueAreNotTaken)
{
    eleve(parcours({2}));
    identifier();
    // Before "Continue" the cells take nothing.
    std::map<int, QString> memoire = plateau();
    deposer(0);
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_TRUE(marque(1)->isHidden());
    EXPECT_EQ(plateau(), memoire);

    appuyercontinuer();
    const int t = cible(memoire, flottante()->accessibleName());
    deposer(t);
    // While the picture blinks into the bar, drops and moves change nothing.
    avancer(battementgain);
    // Lesson 2 has three pictures, so this clicks the right cell again and both wrong ones. No
    // wrong mark and no lost point follow.
    for (int k = 0; k < 3; ++k)
        deposer(k);
    bouger(ecart);
    EXPECT_TRUE(marque(1)->isHidden());
    EXPECT_FALSE(flottante()->isVisible());
    EXPECT_EQ(plateau(), (std::map<int, QString>{{t, memoire.at(t)}}));
    // One tick has already passed, so six more finish the win.
    avancer((ticsgain - 1) * battementgain);
    EXPECT_EQ(barre().size(), 1u);
    EXPECT_EQ(g().pointslecon, 10);
}

// With the report open, the click is used up by closing it. The move before it still brings the
// picture into the cell, where it waits for the second click to drop it.
TEST_F(CacheCache, AClickThatClosesTheResultsReportDropsNothing)
{
    eleve(parcours({3}));
    identifier();
    const std::map<int, QString> memoire = plateau();
    appuyercontinuer();
    const int t = cible(memoire, flottante()->accessibleName());
    g().bilanouvert = EtatBilan::ouvert;
    deposer(t);
    EXPECT_EQ(g().bilanouvert, EtatBilan::ferme);
    EXPECT_TRUE(marque(0)->isHidden());
    EXPECT_EQ(dessincase(t)->accessibleName(), flottante()->accessibleName()) << "still being placed";
    deposer(t);
    EXPECT_FALSE(marque(0)->isHidden());
}

// The 9000 ms are checked from both sides, 1 ms before and on time. Once "Continue" has been
// pressed, another nine seconds bring no hint.
TEST_F(CacheCache, TheHintPointsAtContinueAfterNineSeconds)
{
    eleve(parcours({3}));
    identifier();
    QWidget* indice = controle("Dessin3");
    avancer(9000 - 1);
    EXPECT_TRUE(indice->isHidden());
    avancer(1);
    EXPECT_FALSE(indice->isHidden());
    EXPECT_EQ(indice->geometry(), QRect(s(524), s(160), s(32), s(32)));
    tests::sauverecran(feuille5(), "cachecache-indice-640");
    appuyercontinuer();
    EXPECT_TRUE(indice->isHidden());
    avancer(9000);
    EXPECT_TRUE(indice->isHidden());
}

TEST_F(CacheCache, TheSixthWinEndsTheLessonAtOnceEvenBelowZero)
{
    // The stored lesson already has five pictures: "56789" reads as numbers 5 to 9, each being its
    // character code less 48. The count of right answers is rebuilt from them, giving 5.
    eleve(parcours({1, 2}), [](Module11& e) {
        e.imagesplacees = "56789";
        e.pointslecon = -3;
        e.itemcourant = 2;
    });
    identifier();
    EXPECT_EQ(barre(), (std::vector<QString>{"dessin 5", "dessin 6", "dessin 7", "dessin 8", "dessin 9"}));
    EXPECT_EQ(g().bonnesreponses, 5);
    const std::map<int, QString> memoire = plateau();
    appuyercontinuer();
    deposer(cible(memoire, flottante()->accessibleName()));
    // The fifth tick is number 4, an even one, so the sixth picture is seen in its slot. The last
    // two ticks then complete the seven.
    avancer(5 * battementgain);
    EXPECT_TRUE(gagnee(5)->isVisible());
    tests::sauverecran(feuille5(), "cachecache-fin-640");
    avancer(2 * battementgain - 1);
    ASSERT_NE(feuille5(), nullptr);
    avancer(1);
    EXPECT_EQ(feuille5(), nullptr);
    QWidget* felicite = ecran(ecrans::felicite.nom());
    ASSERT_NE(felicite, nullptr);
    // The total of -3 is stored as 0 and not below: the state is '0', code 48, and the day gains
    // no points.
    EXPECT_EQ(g().etatlecons[emplacement(1)], '0');
    EXPECT_EQ(g().pointsjour, 0);
    tests::sauverecran(felicite, "cachecache-felicite-640");
}

TEST_F(CacheCache, QuittingMidLessonAndIdentifyingAgainKeepsTheWonPictures)
{
    eleve(parcours({4, 5}));
    identifier();
    const QString premiere = gagner();
    manquer();
    const QString deuxieme = gagner();
    const std::vector<QString> avant = {premiere, deuxieme};
    ASSERT_EQ(barre(), avant);
    // These are read with the next board already up, so itemcourant is past the item that is
    // waiting to be played.
    const int itemcourant = g().itemcourant;
    const std::string historique = g().historiqueitems;
    const std::string images = g().imagesplacees;
    ASSERT_EQ(images.size(), 2u);

    // The quit picture, while the next board waits for "Continue".
    QTest::mouseClick(controle(nom("Image5", 0)), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fins, 1);
    const Module11 sauve = fichelue();
    EXPECT_EQ(sauve.imagesplacees, images);
    EXPECT_EQ(sauve.pointslecon, 9);
    EXPECT_EQ(sauve.itemcourant, itemcourant);
    EXPECT_EQ(sauve.historiqueitems, historique);
    EXPECT_EQ(sauve.rangliste, 0);
    // '#' is still the state of a lesson not finished; its progress is kept in the other fields.
    EXPECT_EQ(sauve.etatlecons[emplacement(4)], '#');
    // The interrupted lesson as stored, lines 19 to 28: two right answers for the two pictures.
    EXPECT_EQ(lignesfiche(9, 9), enfiche(9));
    EXPECT_EQ(lignesfiche(19, 28), enfiche(historique) + enfiche(itemcourant) + enfiche(0) + enfiche(2) + enfiche(0)
                                       + enfiche(0) + enfiche(0) + enfiche(images) + enfiche(0) + enfiche(0));

    // The record is read back at another screen size, so the pictures in the bar must be rebuilt
    // from their stored numbers.
    identifier(ecranpixels(1920, 1080));
    EXPECT_EQ(barre(), avant);
    EXPECT_EQ(g().bonnesreponses, 2);
    EXPECT_EQ(g().pointslecon, 9);
    // The new board adds its own item to the history, so the saved text is compared as its
    // beginning.
    EXPECT_EQ(g().historiqueitems.substr(0, historique.size()), historique);
    // The lesson has five items: a saved 6 goes back to 1. The item taken is then followed by one
    // more, so a saved 4 becomes 5 and a saved 6 becomes 2.
    EXPECT_EQ(g().itemcourant, (itemcourant > 5 ? 1 : itemcourant) + 1) << "the next trial takes the next item";
    tests::sauverecran(feuille5(), "cachecache-reprise-1920");

    const QString troisieme = gagner();
    EXPECT_EQ(barre(), (std::vector<QString>{premiere, deuxieme, troisieme}));
    finirlecon();
    // The one missed trial is the only loss: 9 points give 48 + 90.
    EXPECT_EQ(g().etatlecons[emplacement(4)], char(48 + 90));
}

// Nine stored pictures are cut to the six slots, and as the bar is full no board is dealt. After
// 2000 ms the lesson ends with its 7 points, stored as 48 + 70.
TEST_F(CacheCache, ALessonLeftWithEverySlotFilledShowsTheBarThenEnds)
{
    eleve(parcours({1}), [](Module11& e) {
        e.imagesplacees = "123456789";
        e.pointslecon = 7;
    });
    identifier();
    EXPECT_EQ(barre().size(), 6u);
    EXPECT_EQ(g().imagesplacees, "123456");
    EXPECT_TRUE(continuer()->isHidden());
    EXPECT_TRUE(plateau().empty());
    avancer(attenteerreur - 1);
    ASSERT_NE(feuille5(), nullptr);
    avancer(1);
    EXPECT_EQ(feuille5(), nullptr);
    EXPECT_EQ(g().etatlecons[emplacement(1)], char(48 + 70));
}

TEST_F(CacheCache, ALessonWithoutAnyItemToPlayIsPassedOver)
{
    // None of these items can be played. The last has three ordinary numbers, yet 4000 rules out
    // the whole item and not just itself.
    lecon(1, 9, {"5", "300 1", "x", "7", "1 2 3 4000"});
    eleve(parcours({9, 1}));
    identifier();
    avancer(0);
    ASSERT_NE(feuille5(), nullptr);
    // The program has gone on to the second lesson of the list, rank 1, and the lesson passed over
    // keeps '#', so it is not counted as done.
    EXPECT_EQ(g().numlecon, 1);
    EXPECT_EQ(g().rangliste, 1);
    EXPECT_EQ(g().etatlecons[emplacement(9)], '#');
}

// The two buttons have a background of their own, so each is checked for the new colour as well as
// the screen being redrawn.
TEST_F(CacheCache, ANewColourRepaintsTheScreenAndItsButtons)
{
    eleve(parcours({3}));
    identifier(ecranpixels(1920, 1080));
    choisircouleur(*programme, 4);
    EXPECT_EQ(controle<BoiteImage>(nom("Image5", 0))->fond(), 0x800080u);
    EXPECT_EQ(controle<BoiteImage>(nom("Image5", 1))->fond(), 0x800080u);
    tests::sauverecran(feuille5(), "cachecache-couleur-1920");
}

}
}
