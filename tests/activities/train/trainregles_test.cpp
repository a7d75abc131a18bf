// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/trainregles.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>

namespace norva::train {
namespace {

// Draws given in advance; running out of them is a fault of the rule under test (it drew more
// often than it should).
using Script = tests::Entiers;

// Twenty draws that exchange nothing: each pair draws the same index.
Script sansechange() { return Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }

using Nombres = std::vector<int>;

struct CasItem {
    const char* texte;
    Nombres sequence;
    Nombres boutons;
};

TEST(TrainItem, WagonsAreTheNumbersOutsideParenthesesAndButtonsTheFirstFourDifferentNumbers)
{
    const CasItem cas[] = {
        {"3 17 3 (40)", {3, 17, 3}, {3, 17, 40}},
        {"4 19", {4, 19}, {4, 19}},
        {"   4    19   ", {4, 19}, {4, 19}},
        // A picture carried twice has one button.
        {"14 52 30 14 (81)", {14, 52, 30, 14}, {14, 52, 30, 81}},
        {"5 5 5 5", {5, 5, 5, 5}, {5}},
        // An extra only adds a button, wherever it stands; it never becomes a wagon.
        {"(40) 3 17", {3, 17}, {40, 3, 17}},
        {"3 (3) 17", {3, 17}, {3, 17}},
        // Only the first four wagons count; a fifth number still comes among the buttons.
        {"1 2 1 2 1 3", {1, 2, 1, 2}, {1, 2, 3}},
        // An extra is the number in the four characters after "(": "(107)" reads "107)",
        // "(00107)" reads "0010".
        {"(107) 1 2", {1, 2}, {107, 1, 2}},
        {"(00107) 1 2", {1, 2}, {10, 1, 2}},
        {"() 1 2", {1, 2}, {0, 1, 2}},
        // Numbers are read to the nearest whole number, halves to the even neighbour.
        {"2.5 7.6 12ab", {2, 8, 12}, {2, 8, 12}},
    };
    for (const CasItem& c : cas) {
        const std::optional<Item> item = lireitem(c.texte);
        ASSERT_TRUE(item) << '"' << c.texte << '"';
        EXPECT_EQ(item->sequence, c.sequence) << '"' << c.texte << '"';
        EXPECT_EQ(item->boutons, c.boutons) << '"' << c.texte << '"';
    }
}

TEST(TrainItem, AnItemThatCannotMakeATrainIsRefused)
{
    const char* const refuses[] = {
        "",
        "     ",
        // Fewer than two wagons.
        "12",
        "12 (40) (41)",
        // A picture outside the stock.
        "3 108",
        "-1 3",
        "3 17 (108)",
        "3 9e99",
        "(1071) 1 2",
        // Five different numbers: the fifth wagon picture would have no button, and the train
        // could never be filled.
        "(1) (2) (3) (4) 5 6",
        "1 2 3 (4) (5) 6",
    };
    for (const char* texte : refuses)
        EXPECT_FALSE(lireitem(texte)) << '"' << texte << '"';
}

Items lecon(std::initializer_list<const char*> textes)
{
    Items items;
    std::size_t i = 0;
    for (const char* t : textes)
        items[i++] = t;
    return items;
}

TEST(TrainChoix, TrainsTakeTheItemsInTurnWithoutWrappingTheCounter)
{
    const Items items = lecon({"1 2", "3 4", "5 6", "7 8", "9 10"});
    int itemcourant = 0;
    for (int tour = 0; tour < 12; ++tour) {
        const std::optional<Item> item = choisiritem(items, itemcourant);
        ASSERT_TRUE(item);
        const int attendu = 1 + 2 * (tour % 5);
        EXPECT_EQ(item->sequence, (Nombres{attendu, attendu + 1})) << tour;
        EXPECT_EQ(itemcourant, tour + 1);
    }
}

TEST(TrainChoix, ANegativeCounterStartsAgainAtTheFirstItemAndUnplayableItemsArePassedOver)
{
    const Items items = lecon({"1 2", "3", "", "(7) 8", "9 10"});
    int itemcourant = -4;
    EXPECT_EQ(choisiritem(items, itemcourant)->sequence, (Nombres{1, 2}));
    EXPECT_EQ(itemcourant, 1);
    // Items 2, 3 and 4 give no train: each is passed over and counted.
    EXPECT_EQ(choisiritem(items, itemcourant)->sequence, (Nombres{9, 10}));
    EXPECT_EQ(itemcourant, 5);
    EXPECT_EQ(choisiritem(items, itemcourant)->sequence, (Nombres{1, 2}));
    EXPECT_EQ(itemcourant, 6);
}

TEST(TrainChoix, ALessonWithoutAnyTrainGivesNothingAndLeavesTheCounter)
{
    int itemcourant = 3;
    EXPECT_FALSE(choisiritem(lecon({"1", "", "(2) 3", "200 1", "1 2 3 (4) 5"}), itemcourant));
    EXPECT_EQ(itemcourant, 3);
}

TEST(TrainChoix, TheFifthToNinthTrainsOfEveryTenRunBackwards)
{
    const Items items = lecon({"1 2 3", "4 5", "6 7 (8)", "9 10 11 12", "13 14"});
    int itemcourant = 0;
    for (int train = 1; train <= 20; ++train) {
        Script script = sansechange();
        const std::optional<Item> item = preparertrain(items, itemcourant, script);
        ASSERT_TRUE(item);
        Nombres attendu = lireitem(items[(train - 1) % 5])->sequence;
        // The counter is already advanced: the fifth train reads 5.
        const bool envers = train % 10 >= 5;
        if (envers)
            std::reverse(attendu.begin(), attendu.end());
        EXPECT_EQ(item->sequence, attendu) << train;
        EXPECT_EQ(alenvers(itemcourant), envers) << train;
        // The buttons keep the order of the item: these draws exchange nothing.
        EXPECT_EQ(item->boutons, lireitem(items[(train - 1) % 5])->boutons) << train;
        EXPECT_EQ(script.restants(), 0u);
    }
}

TEST(TrainChoix, TenDrawnExchangesShuffleTheButtons)
{
    std::vector<int> boutons = {10, 20, 30, 40};
    // (0, 3) exchanges, (1, 1) does not, then (3, 2) and seven pairs alike.
    Script script({0, 3, 1, 1, 3, 2, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2});
    melanger(boutons, script);
    EXPECT_EQ(boutons, (std::vector<int>{40, 20, 10, 30}));
    EXPECT_EQ(script.restants(), 0u);

    // Two buttons: the draws are in 0..1.
    std::vector<int> deux = {5, 6};
    Script autre({0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1});
    melanger(deux, autre);
    EXPECT_EQ(deux, (std::vector<int>{6, 5}));
}

struct CasGabarit {
    int wagons;
    Gabarit attendu;
};

TEST(TrainDisposition, TheBandClipsTheTrainToItsLocomotiveAndItsWagons)
{
    const CasGabarit cas[] = {
        {4, {477, 12, 209}},
        {3, {440, 50, 245}},
        {2, {404, 86, 281}},
    };
    for (const CasGabarit& c : cas) {
        const Gabarit g = gabarit(c.wagons);
        EXPECT_EQ(g, c.attendu) << c.wagons;
        // The last wagon's picture lies inside the band, the next one's would lie beyond it.
        EXPECT_LE(gauchewagon(g, c.wagons - 1) + 32, g.largeur) << c.wagons;
        if (c.wagons < maxwagons) {
            EXPECT_GT(gauchewagon(g, c.wagons) + 16, g.largeur) << c.wagons;
        }
    }
    EXPECT_EQ(gauchewagon(gabarit(4), 3), 209 + 3 * 74);
}

TEST(TrainDisposition, TheButtonRowIsCentredWhateverItsLength)
{
    for (int nombre = 1; nombre <= maxboutons; ++nombre) {
        const int gauche = gauchebouton(0, nombre);
        const int droite = gauchebouton(nombre - 1, nombre) + 73;
        EXPECT_EQ(gauche + droite, 276 * 2 + 73) << nombre;
        for (int i = 0; i < nombre; ++i)
            EXPECT_EQ(gauchemarque(i, nombre) - gauchebouton(i, nombre), 21);
    }
    EXPECT_EQ(gauchebouton(0, 4), 144);
    EXPECT_EQ(gauchebouton(3, 4), 408);
    EXPECT_EQ(gauchemarque(1, 3), 297 + 88 - 88);
}

TEST(TrainRemplissage, WagonsFillFromTheLocomotiveOnAndARepeatedPictureTakesItsButtonTwice)
{
    Remplissage r(Item{{14, 52, 30, 14}, {30, 14, 81, 52}});
    EXPECT_EQ(r.juger(1), Verdict::juste);
    EXPECT_EQ(r.wagon(), 1);
    EXPECT_EQ(r.juger(3), Verdict::juste);
    EXPECT_EQ(r.juger(0), Verdict::juste);
    EXPECT_EQ(r.juger(1), Verdict::complet);
    EXPECT_EQ(r.wagon(), 4);
    EXPECT_EQ(r.erreurs(), 0);
    EXPECT_EQ(r.stock(), stockplein);
    EXPECT_EQ(r.penalite(), 0);
    // Once complete, a press (the second half of a double click) judges nothing.
    EXPECT_EQ(r.juger(1), Verdict::horsjeu);
    EXPECT_EQ(r.juger(0), Verdict::horsjeu);
    EXPECT_EQ(r.erreurs(), 0);
}

TEST(TrainRemplissage, AnExtraIsNeverAWagonAndWrongPressesSpendTheStockThenOnlyCount)
{
    Remplissage r(*lireitem("3 17 3 (40)"));
    ASSERT_EQ(r.train().boutons, (Nombres{3, 17, 40}));
    // The extra first: wrong, 7 pieces become 3.
    EXPECT_EQ(r.juger(2), Verdict::faux);
    EXPECT_EQ(r.stock(), 3);
    EXPECT_EQ(r.wagon(), 0);
    // Out of order: the second wagon's picture while the first waits.
    EXPECT_EQ(r.juger(1), Verdict::faux);
    EXPECT_EQ(r.stock(), 0);
    EXPECT_EQ(r.juger(0), Verdict::juste);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.juger(2), Verdict::faux);
    EXPECT_EQ(r.stock(), 0);
    EXPECT_EQ(r.erreurs(), 5);
    EXPECT_EQ(r.juger(1), Verdict::juste);
    EXPECT_EQ(r.juger(0), Verdict::complet);
    // Five wrong presses cost two points.
    EXPECT_EQ(r.penalite(), 2);

    Remplissage une(*lireitem("4 19"));
    EXPECT_EQ(une.juger(1), Verdict::faux);
    EXPECT_EQ(une.juger(0), Verdict::juste);
    EXPECT_EQ(une.juger(1), Verdict::complet);
    EXPECT_EQ(une.stock(), 3);
    EXPECT_EQ(une.penalite(), 1);
}

TEST(TrainRemplissage, APressOutsideTheButtonsJudgesNothing)
{
    Remplissage r(*lireitem("4 19"));
    EXPECT_EQ(r.juger(2), Verdict::horsjeu);
    EXPECT_EQ(r.juger(-1), Verdict::horsjeu);
    EXPECT_EQ(r.erreurs(), 0);
    EXPECT_EQ(r.stock(), stockplein);
}

TEST(TrainVoie, TheMapHoldsThirtyTwoPiecesOnItsGrid)
{
    EXPECT_EQ(static_cast<int>(carte.size()), positions);
    EXPECT_EQ(piecesjusqua(positions), piecescarte);
    EXPECT_EQ(placeposition(0), (Point{154, 409}));
    EXPECT_EQ(placeposition(9), (Point{442, 409}));
    EXPECT_EQ(placeposition(10), (Point{154, 377}));
    EXPECT_EQ(placeposition(39), (Point{442, 313}));
}

TEST(TrainVoie, StockTokensStandInAPile)
{
    const Point attendus[] = {{504, 392}, {538, 392}, {572, 392}, {504, 358}, {538, 358}, {572, 358}, {538, 324}};
    for (int k = 0; k < stockplein; ++k)
        EXPECT_EQ(placejeton(k), attendus[k]) << k;
}

TEST(TrainVoie, PiecesAreLaidInMapOrderPassingTheGaps)
{
    int progres = 0;
    std::vector<Piece> posees;
    for (int montres = 0; montres < 13; ++montres) {
        const std::optional<Piece> piece = posersuivante(progres, montres);
        ASSERT_TRUE(piece);
        posees.push_back(*piece);
    }
    // The bottom row: a left end, eight middles, a right end.
    EXPECT_EQ(posees[0], (Piece{0, 0, 0}));
    EXPECT_EQ(posees[1], (Piece{1, 1, 1}));
    EXPECT_EQ(posees[9], (Piece{9, 2, 9}));
    // Then "4013...": a post at 10, the gap at 11 passed, a left end at 12, a right end at 13.
    EXPECT_EQ(posees[10], (Piece{10, 3, 10}));
    EXPECT_EQ(posees[11], (Piece{11, 0, 12}));
    EXPECT_EQ(posees[12], (Piece{12, 2, 13}));
    EXPECT_EQ(progres, 14);
}

TEST(TrainVoie, TheLastPieceCompletesTheTrackAndNothingIsLaidAfterIt)
{
    int progres = 0;
    int montres = 0;
    while (posersuivante(progres, montres))
        ++montres;
    EXPECT_EQ(montres, piecescarte);
    EXPECT_EQ(progres, positions);
    EXPECT_TRUE(voiecomplete(progres));

    // The last piece, laid from just before it.
    progres = 39;
    EXPECT_EQ(posersuivante(progres, 31), (Piece{31, 2, 39}));
    EXPECT_TRUE(voiecomplete(progres));

    // A progress beyond the map (a damaged file) is brought back to its end.
    progres = 57;
    EXPECT_FALSE(posersuivante(progres, 10));
    EXPECT_EQ(progres, positions);
}

TEST(TrainVoie, EveryPieceAlreadyShownLaysNothingMore)
{
    int progres = 20;
    EXPECT_FALSE(posersuivante(progres, piecescarte));
    EXPECT_EQ(progres, positions);
}

struct CasReprise {
    int progreslecon;
    int pieces;
};

TEST(TrainVoie, ALessonTakenUpAgainLaysThePiecesOfThePositionsPassed)
{
    const CasReprise cas[] = {{0, 0}, {-3, 0}, {1, 1}, {10, 10}, {12, 11}, {13, 12}, {14, 13}, {40, 32}, {99, 32}};
    for (const CasReprise& c : cas) {
        EXPECT_EQ(piecesjusqua(c.progreslecon), c.pieces) << c.progreslecon;
        // Laying them again from the start ends on the last piece's position.
        int progres = 0;
        for (int montres = 0; montres < c.pieces; ++montres)
            ASSERT_TRUE(posersuivante(progres, montres));
        EXPECT_EQ(piecesjusqua(progres), c.pieces);
        EXPECT_LE(progres, std::clamp(c.progreslecon, 0, positions));
    }
}

}
}
