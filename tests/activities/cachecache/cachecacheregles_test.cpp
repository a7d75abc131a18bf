// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cachecache/cachecacheregles.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace norva::cachecache {
namespace {

// Random fractions given in advance, in the order they are drawn: the draw rule turns each
// into a cell, so a test sees which cells the rule draws among. Running out of them is a fault
// of the rule under test (it drew more often than it should).
using Script = tests::Fractions;

// The fraction that draws n among k cells.
double fraction(int n, int k) { return (n + 0.1) / k; }

// lireitem() keeps at most four picture numbers from a lesson item and answers nullopt unless it
// finds at least two, with every number it reads from 0 to 107. Repeated spaces are skipped,
// letters stuck to a number are dropped ("3abc" gives 3) and decimals are rounded ("12.6" gives
// 13).
TEST(CacheCacheItem, TwoToFourStockPicturesNamedByNumber)
{
    struct Cas {
        const char* texte;
        // nullopt stands for an item that cannot be played. A repeated number is no obstacle: "40
        // 40" gives the same picture twice.
        std::optional<std::vector<int>> dessins;
    };
    const Cas cas[] = {
        {"5 31", std::vector{5, 31}},
        {"   5    31  88 ", std::vector{5, 31, 88}},
        {"0 107 64 12", std::vector{0, 107, 64, 12}},
        {"1 2 3 4 5", std::vector{1, 2, 3, 4}},
        {"12.6 3", std::vector{13, 3}},
        {"3abc 7", std::vector{3, 7}},
        {"40 40", std::vector{40, 40}},
        {"45.51 2", std::vector{46, 2}}, // "45.5", to the even neighbour
        {"5", std::nullopt},
        {"", std::nullopt},
        {"     ", std::nullopt},
        {"5 108", std::nullopt},
        {"-1 4", std::nullopt},
        {"9e99 1", std::nullopt},
        {"1 2 3 4 200", std::vector{1, 2, 3, 4}}, // the fifth is never read
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(lireitem(c.texte), c.dessins);
    }
}

TEST(CacheCacheItem, TheNextPlayableItemFromTheCurrentOneAroundTheLesson)
{
    // Items 2 and 4 cannot be played: "7" names a single picture and 300 is above 107.
    const Items items = {"5 31", "7", "1 2 3", "300 1", "8 9 10 11"};
    struct Cas {
        int itemcourant;
        std::vector<int> dessins;
        int apres;
    };
    // itemcourant counts from 1 and is left one past the item chosen. From 2, item 2 is skipped
    // and item 3 taken, so it becomes 4. From 4, item 5 is taken and it becomes 6, one more than
    // the lesson holds; a call starting at 6 goes back to item 1, as it does for 0 and -3.
    const Cas cas[] = {
        {0, {5, 31}, 2},     {1, {5, 31}, 2},   {2, {1, 2, 3}, 4}, {3, {1, 2, 3}, 4},
        {4, {8, 9, 10, 11}, 6}, {5, {8, 9, 10, 11}, 6}, {6, {5, 31}, 2}, {-3, {5, 31}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.itemcourant);
        int itemcourant = c.itemcourant;
        EXPECT_EQ(choisiritem(items, itemcourant), c.dessins);
        EXPECT_EQ(itemcourant, c.apres);
    }
}

// The search has to stop once it has gone round the lesson, or it would loop for ever on these
// items.
TEST(CacheCacheItem, ALessonWithoutAnyPlayableItemGivesNoTrial)
{
    const Items items = {"5", "", "200 3", "x", "1 2 3 4000"};
    int itemcourant = 3;
    std::string historique = "AB";
    // With an empty script a single draw is a fault, so prepareressai() must give up before it
    // shuffles or draws a target. The item number and the history must come back unchanged too.
    Script aucun({});
    EXPECT_EQ(choisiritem(items, itemcourant), std::nullopt);
    EXPECT_EQ(prepareressai(items, itemcourant, historique, aucun), std::nullopt);
    EXPECT_EQ(itemcourant, 3);
    EXPECT_EQ(historique, "AB");
}

// melanger() uses two fractions per exchange, one for each cell, so ten exchanges consume exactly
// the twenty given; restants() at 0 checks that count.
TEST(CacheCacheTrial, TheShuffleExchangesOnlyCellsInUse)
{
    // Ten exchanges; fractions near 1 draw the last cell of the trial, never one beyond it.
    std::vector<int> deux = {5, 31};
    // 0.99 x 2 = 1.98 draws cell 1 and 0.0 draws cell 0, which swaps the pair. The following 0.5s
    // draw cell 1 twice, an exchange of a cell with itself that changes nothing.
    Script pourdeux({0.99, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                     0.5, 0.5});
    melanger(deux, pourdeux);
    EXPECT_EQ(deux, (std::vector{31, 5}));
    EXPECT_EQ(pourdeux.restants(), 0u);

    std::vector<int> trois = {1, 2, 3};
    // The same with three cells: 0.99 draws cell 2 and 0.0 cell 0, then 0.4 x 3 = 1.2 exchanges
    // the middle cell with itself.
    Script pourtrois({0.99, 0.0, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4,
                      0.4, 0.4});
    melanger(trois, pourtrois);
    EXPECT_EQ(trois, (std::vector{3, 2, 1}));
    EXPECT_EQ(pourtrois.restants(), 0u);
}

TEST(CacheCacheTrial, TheTargetAvoidsTheRecentHistory)
{
    // Item 2 (itemcourant already 3): codes 48 + 12 + t, "<" for t = 0 ... "?" for t = 3.
    std::string historique = "<=";
    // Cells 0 and 1 give "<" and "=", both in the history, so they are drawn again; cell 3 gives
    // "?", which is new, and is appended.
    Script troistirages({fraction(0, 4), fraction(1, 4), fraction(3, 4)});
    EXPECT_EQ(tirercible(3, 4, historique, troistirages), 3);
    EXPECT_EQ(historique, "<=?");
    EXPECT_EQ(troistirages.restants(), 0u);

    // The history is cut to its first 14 characters before it is searched: item 4 ("D", "E").
    historique = "0123456789ABCDEFG";
    // "E" is the fifteenth character, so the cut removes it and cell 1 is accepted at the first
    // draw. Searched whole, the history would refuse it and the spare 0.0 would be used.
    Script untirage({fraction(1, 2), 0.0});
    EXPECT_EQ(tirercible(5, 2, historique, untirage), 1);
    EXPECT_EQ(historique, "0123456789ABCDE");
    EXPECT_EQ(untirage.restants(), 1u);

    // Every code already there: the 25th draw is taken as it comes.
    historique = "45";
    // For itemcourant 1 the codes are "4" and "5". Twenty-four draws of 0.1 give cell 0, the 25th
    // gives cell 1 with 0.9, and its "5" is appended although already present. The last fraction
    // must remain.
    Script vingtcinq({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1,
                      0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.9, 0.1});
    EXPECT_EQ(tirercible(1, 2, historique, vingtcinq), 1);
    EXPECT_EQ(historique, "455");
    EXPECT_EQ(vingtcinq.restants(), 1u);
}

// prepareressai() chains the steps: it chooses the item, shuffles its pictures, then draws the
// target among the shuffled cells. Item 1 has one picture, so item 2 is played and itemcourant
// becomes 3.
TEST(CacheCacheTrial, PreparedFromTheItemWithItsTargetInTheHistory)
{
    const Items items = {"9", "5 31 88", "12 70", "44 88", "26 103"};
    int itemcourant = 1;
    std::string historique;
    // Ten exchanges on three cells (the first swaps 0 and 2), then the target.
    Script tirages({0.0, 0.99, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                    0.5, 0.5, fraction(2, 3)});
    const std::optional<Essai> essai = prepareressai(items, itemcourant, historique, tirages);
    ASSERT_TRUE(essai);
    EXPECT_EQ(essai->dessins, (std::vector{88, 31, 5}));
    EXPECT_EQ(essai->cible, 2);
    // The target is a cell, not a picture number: cell 2 holds picture 5 once the shuffle has
    // moved it there.
    EXPECT_EQ(essai->dessincible(), 5);
    EXPECT_EQ(itemcourant, 3);
    // The code is built on itemcourant after it has moved on: 4 x 3 = 12, plus cell 2.
    EXPECT_EQ(historique, std::string(1, static_cast<char>(48 + 12 + 2)));
    EXPECT_EQ(tirages.restants(), 0u);
}

// caseen() gives the cell number, left to right then top to bottom, or -1 when the pointer is in a
// band or the trial has too few pictures for that cell.
TEST(CacheCacheBoard, TheCellUnderThePointer)
{
    struct Cas {
        Point pointeur;
        std::array<int, 3> cellule; // with 2, 3 and 4 pictures
    };
    // The edges are checked to the pixel: the left column ends at x = 305 and the right one starts
    // at 332; the top row ends at y = 137 and the bottom one starts at 172.
    const Cas cas[] = {
        {{256, 88}, {0, 0, 0}},
        {{384, 88}, {1, 1, 1}},
        {{256, 224}, {-1, 2, 2}},
        {{384, 224}, {-1, -1, 3}},
        // The bands between the cells belong to none.
        {{318, 88}, {-1, -1, -1}},
        {{256, 154}, {-1, -1, -1}},
        {{318, 154}, {-1, -1, -1}},
        {{305, 137}, {0, 0, 0}},
        {{306, 100}, {-1, -1, -1}},
        {{331, 100}, {-1, -1, -1}},
        {{332, 100}, {1, 1, 1}},
        {{250, 138}, {-1, -1, -1}},
        {{250, 171}, {-1, -1, -1}},
        {{250, 172}, {-1, 2, 2}},
        // Off the board the pointer counts where it is kept.
        {{0, 0}, {0, 0, 0}},
        {{639, 0}, {1, 1, 1}},
        {{0, 442}, {-1, 2, 2}},
        {{639, 442}, {-1, -1, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.pointeur.x) + "," + std::to_string(c.pointeur.y));
        for (int n = 2; n <= 4; ++n)
            EXPECT_EQ(caseen(c.pointeur, n), c.cellule[n - 2]) << n << " pictures";
    }
}

TEST(CacheCacheBoard, TheFloatingPictureIsCentredOnThePointerKeptOnTheBoard)
{
    // borner() holds x within 219 to 417 and y within 49 to 251.
    EXPECT_EQ(borner({100, 300}), (Point{219, 251}));
    EXPECT_EQ(borner({500, 10}), (Point{417, 49}));
    EXPECT_EQ(borner({320, 150}), (Point{320, 150}));
    EXPECT_EQ(coinflottant({352, 156}), (Point{336, 140}));
    // The pointer is bounded first, to (219, 49), and then 16 is taken off both coordinates to get
    // the picture's corner.
    EXPECT_EQ(coinflottant({0, 0}), (Point{203, 33}));
    EXPECT_EQ(coincase(3), (Point{352, 192}));
    // A picture sits 17 pixels inside its cell on both axes: cell 3 starts at (352, 192) and its
    // picture at (369, 209).
    EXPECT_EQ(coindessin(0), (Point{241, 73}));
    EXPECT_EQ(coindessin(1), (Point{369, 73}));
    EXPECT_EQ(coindessin(2), (Point{241, 209}));
    EXPECT_EQ(coindessin(3), (Point{369, 209}));
}

// Cells 0 to 3 hold pictures 10, 20, 30, 40; the target is cell 2.
Placement placement() { return Placement(Essai{{10, 20, 30, 40}, 2}); }

// One point inside each cell, indexed by cell number, and one point in the bands between them on
// both axes.
constexpr Point surcase[] = {{256, 88}, {384, 88}, {256, 224}, {384, 224}};
constexpr Point ecart{318, 154};

// survoler() returns true when the move is accepted, even over a band, where caseoccupee() becomes
// -1 because the picture floats.
TEST(CacheCachePlacing, ThePictureEntersFreeCellsAndFloatsElsewhere)
{
    Placement p = placement();
    EXPECT_TRUE(p.survoler(surcase[1]));
    EXPECT_EQ(p.caseoccupee(), 1);
    EXPECT_TRUE(p.survoler(ecart));
    EXPECT_EQ(p.caseoccupee(), -1);
    EXPECT_TRUE(p.survoler(surcase[3]));
    EXPECT_EQ(p.caseoccupee(), 3);
    EXPECT_TRUE(p.survoler({320, 60}));
    EXPECT_EQ(p.caseoccupee(), -1);
}

TEST(CacheCachePlacing, ADropInTheGapDoesNothing)
{
    Placement p = placement();
    p.survoler(ecart);
    EXPECT_EQ(p.deposer(ecart), Depot::rien);
    EXPECT_EQ(p.essayees(), "    ");
    EXPECT_FALSE(p.erreur());
    EXPECT_EQ(p.penalite(), 0);
}

// essayees() holds one character per cell, a space until a drop there and "1" afterwards, the
// right cell included. penalite() stays at 1 however many wrong drops follow.
TEST(CacheCachePlacing, WrongDropsCostOnePointForTheWholeTrial)
{
    Placement p = placement();
    p.survoler(surcase[0]);
    EXPECT_EQ(p.deposer(surcase[0]), Depot::faux);
    EXPECT_EQ(p.essayees(), "1   ");
    EXPECT_TRUE(p.erreur());
    EXPECT_EQ(p.penalite(), 1);
    EXPECT_EQ(p.caseoccupee(), -1);
    // The drop is judged by its own point; no survoler() call is needed before it.
    EXPECT_EQ(p.deposer(surcase[3]), Depot::faux);
    EXPECT_EQ(p.essayees(), "1  1");
    EXPECT_EQ(p.penalite(), 1);
    EXPECT_EQ(p.deposer(surcase[2]), Depot::juste);
    EXPECT_EQ(p.essayees(), "1 11");
    EXPECT_EQ(p.penalite(), 1);
}

// survoler() returns false over a tried cell and leaves the picture where it was, floating or in
// another cell.
TEST(CacheCachePlacing, ATriedCellRefusesThePicture)
{
    Placement p = placement();
    p.deposer(surcase[1]);
    p.survoler(ecart);
    EXPECT_FALSE(p.survoler(surcase[1]));
    EXPECT_EQ(p.caseoccupee(), -1) << "the picture stays where it was";
    p.survoler(surcase[0]);
    EXPECT_FALSE(p.survoler(surcase[1]));
    EXPECT_EQ(p.caseoccupee(), 0);
    // The picture still occupies cell 0, yet the drop on the tried cell 1 neither counts again nor
    // marks cell 0.
    EXPECT_EQ(p.deposer(surcase[1]), Depot::rien);
    EXPECT_EQ(p.essayees(), " 1  ");
}

TEST(CacheCachePlacing, ARightDropAtTheFirstTryCostsNothing)
{
    Placement p = placement();
    EXPECT_EQ(p.deposer(surcase[2]), Depot::juste);
    EXPECT_FALSE(p.erreur());
    EXPECT_EQ(p.penalite(), 0);
}

// A cell the trial does not use behaves like a band: the picture floats over it and a drop there
// does nothing. With three pictures, cell 2 becomes usable and cell 3 still is not.
TEST(CacheCachePlacing, CellsOutsideATwoPictureTrialTakeNoDrop)
{
    Placement p(Essai{{5, 31}, 1});
    for (const Point& bas : {surcase[2], surcase[3]}) {
        EXPECT_TRUE(p.survoler(bas));
        EXPECT_EQ(p.caseoccupee(), -1);
        EXPECT_EQ(p.deposer(bas), Depot::rien);
    }
    EXPECT_EQ(p.essayees(), "    ");
    Placement trois(Essai{{5, 31, 88}, 2});
    EXPECT_EQ(trois.deposer(surcase[3]), Depot::rien);
    EXPECT_EQ(trois.deposer(surcase[2]), Depot::juste);
}

// The picture is hidden on the fifth tick of each group, counters 4 and 9 here. The counter goes
// up to 10000 inclusive, then returns to 0.
TEST(CacheCacheBlinking, ThePictureBeingPlacedHidesOneTickInFive)
{
    const bool attendu[] = {true, true, true, true, false, true, true, true, true, false};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(imagevisible(c), attendu[c]) << c;
    EXPECT_EQ(compteursuivant(0), 1);
    EXPECT_EQ(compteursuivant(9999), 10000);
    EXPECT_EQ(compteursuivant(10000), 0);
}

// Even ticks show the picture and odd ones hide it, so stopping at tick 6 leaves it visible.
TEST(CacheCacheBlinking, AWonPictureBlinksSevenTicksEndingShown)
{
    for (int tic = 0; tic <= 6; ++tic) {
        EXPECT_EQ(gainvisible(tic), tic % 2 == 0) << tic;
        EXPECT_EQ(gainfini(tic), tic == 6) << tic;
    }
}

// A picture is stored as the character of code 48 plus its number: 0 is "0", 5 is "5" and 107 is
// code 155. That last one is above 127, so reading it back must not depend on char being signed.
TEST(CacheCacheWon, PicturesAreKeptOneCharacterEach)
{
    Gagnees g = Gagnees::depuis("");
    EXPECT_EQ(g.nombre(), 0);
    g.ajouter(5);
    g.ajouter(107);
    g.ajouter(0);
    EXPECT_EQ(g.imagesplacees(), std::string("5") + static_cast<char>(155) + "0");
    EXPECT_EQ(g.nombre(), 3);
    EXPECT_EQ(g.dessin(1), 107);
    EXPECT_FALSE(g.toutes());
    g.ajouter(1);
    g.ajouter(2);
    g.ajouter(3);
    EXPECT_TRUE(g.toutes());
    // Six pictures fill the list; a seventh is refused with an exception instead of being dropped
    // silently.
    EXPECT_THROW(g.ajouter(4), std::logic_error);
}

TEST(CacheCacheWon, ASavedStateIsReadBackAndADamagedOneStaysWithinSixSlots)
{
    const Gagnees g = Gagnees::depuis("5a");
    EXPECT_EQ(g.nombre(), 2);
    EXPECT_EQ(g.dessin(0), 5);
    EXPECT_EQ(g.dessin(1), 'a' - 48);

    // Nine characters are cut to the first six. Codes 5 and 200 would give -43 and 152, outside
    // the bank, so their slots answer -1 while still counting towards the total.
    const Gagnees abime = Gagnees::depuis(std::string("12") + '\x05' + static_cast<char>(200) + "34567");
    EXPECT_EQ(abime.nombre(), 6);
    EXPECT_TRUE(abime.toutes());
    EXPECT_EQ(abime.dessin(2), -1);
    EXPECT_EQ(abime.dessin(3), -1);
    EXPECT_EQ(abime.dessin(5), 4);
}

}
}
