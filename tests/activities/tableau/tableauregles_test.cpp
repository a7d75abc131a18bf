// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/tableau/tableauregles.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace norva::tableau {
namespace {

// A random source that gives the fractions of a script, in order.
using Script = tests::Fractions;

// The fraction that draws item k (1 to 20): 1 + 20 f lands on k.
double item(int k) { return (k - 1) / 20.0; }

// Items 1 to 20 are playable: the odd ones are true (.v), the even ones false (.f). A test then
// spoils the items it needs unplayable. Index 0 is left as it was, because lesson items count from
// 1.
Module11 leconpleine()
{
    Module11 g;
    for (int k = 1; k <= 20; ++k)
        g.itemslecon[k] = "Phrase " + std::to_string(k) + (k % 2 ? ".v" : ".f");
    return g;
}

// A drawing whose cells are the listed ones.
std::string dessin(std::initializer_list<int> cellules)
{
    // One character per cell of the board, '.' for an empty one. The indices are not checked, so
    // each must be below largeurdessin.
    std::string d(largeurdessin, '.');
    for (int c : cellules)
        d[c] = '1';
    return d;
}

TEST(ReglesTableau, AStatementIsItsItemWithoutTheLastLetterWhichTellsWhetherItIsTrue)
{
    struct Cas {
        const char* item;
        bool utilisable;
        const char* texte;
        bool vraie;
    };
    // One letter is cut and nothing else: "Le feu est chaud.v" keeps its full stop, and "Sans
    // point v" keeps the space before the letter. The capitals V and F do not count as answers.
    const Cas cas[] = {
        {"Le feu est chaud.v", true, "Le feu est chaud.", true},
        {"La neige est noire.f", true, "La neige est noire.", false},
        {"Sans point v", true, "Sans point ", true},
        {"Le chat dort.", false, "", false},
        {"Le chat dort.V", false, "", false},
        {"Le chat dort.F", false, "", false},
        {"", false, "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(utilisable(c.item), c.utilisable);
        // The text and truth given for an unusable item are fillers; affirmation is called for
        // usable items alone.
        if (c.utilisable) {
            const Affirmation a = affirmation(c.item);
            EXPECT_EQ(a.texte, c.texte);
            EXPECT_EQ(a.vraie, c.vraie);
        }
    }
    Module11 g = leconpleine();
    EXPECT_EQ(affirmationsutilisables(g), 20);
    g.itemslecon[3] = "";
    g.itemslecon[20] = "Sans lettre.";
    // Items 3 and 20 are spoiled, which leaves 18. Item 21 ends in a valid letter but lies past
    // the lesson; counting it would give 19.
    g.itemslecon[21] = "Hors de la lecon.v";
    EXPECT_EQ(affirmationsutilisables(g), 18);
}

TEST(ReglesTableau, ItemsAreDrawnFromOneToTwentyByRoundingHalvesToEven)
{
    struct Cas {
        double fraction;
        int item;
    };
    // 1 + 20 f: 1.5 gives 2, 2.5 gives 2, 20.98 gives 20 (21 would be capped).
    const Cas cas[] = {{0.0, 1}, {0.024, 1}, {0.025, 2}, {0.075, 2}, {0.076, 3}, {0.974, 20}, {0.999, 20}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fraction);
        // A fresh lesson for each case, since a draw records its letters in imagesplacees and
        // would make the same item recent for the next case.
        Module11 g = leconpleine();
        // The second fraction must give another item than the first. An equal pair would be drawn
        // again, and this script holds two fractions.
        Script hasard({c.fraction, c.item == 1 ? item(2) : item(1)});
        EXPECT_EQ(tireraffirmations(g, g, hasard).a, c.item);
    }
}

TEST(ReglesTableau, DrawsStartAgainOnOneItemTwiceOnARecentItemAndOnAnItemThatCannotBePlayed)
{
    Module11 g = leconpleine();
    g.itemslecon[7] = "Sans lettre.";
    // Letters stand for items, A for 1, so items 3 and 4 count as recent here.
    g.imagesplacees = "CD";
    Script hasard({
        item(5), item(5),  // the same item twice: not recorded
        item(4), item(9),  // D is recent: not recorded
        item(7), item(11), // 7 cannot be played: both recorded all the same
        item(12), item(2), // kept
    });
    const Paire p = tireraffirmations(g, g, hasard);
    EXPECT_EQ(p.a, 12);
    EXPECT_EQ(p.b, 2);
    // The four pairs use up all eight fractions: the second item is drawn even when the first is
    // already refused, as with 4 and 9.
    EXPECT_TRUE(hasard.restants() == 0);
    // CD was there; 7 and 11 add GK, then 12 and 2 add LB. The pairs 5, 5 and 4, 9 leave no
    // letter.
    EXPECT_EQ(g.imagesplacees, "CDGKLB");
}

TEST(ReglesTableau, OnlyTheLettersOfTheLastSixTrialsAreKept)
{
    Module11 g = leconpleine();
    // Twelve letters are six trials of two items. M and N push out the oldest pair, A and B.
    g.imagesplacees = "ABCDEFGHIJKL";
    Script hasard({item(13), item(14)});
    tireraffirmations(g, g, hasard);
    EXPECT_EQ(g.imagesplacees, "CDEFGHIJKLMN");

    // A longer text read back from a file is cut first, so that items stay free to draw.
    g.imagesplacees = "ABCDEFGHIJKLMNOPQRST";
    Script encore({item(1), item(2)});
    const Paire p = tireraffirmations(g, g, encore);
    EXPECT_EQ(p.a, 1);
    EXPECT_EQ(g.imagesplacees, "KLMNOPQRSTAB");
}

TEST(ReglesTableau, OverALongLessonNoItemComesBackWithinSixTrialsAndUnplayableOnesNeverCome)
{
    Module11 g = leconpleine();
    // A fixed seed gives the same draws on every run, so a failure can be reproduced.
    Hasard::instance().semer(12345);
    // The pairs of the last six trials, oldest first. They hold twelve different items, so eight
    // of the twenty are free for the next draw.
    std::deque<std::set<int>> recents;
    for (int essai = 0; essai < 300; ++essai) {
        const Paire p = tireraffirmations(g, g, Hasard::instance());
        ASSERT_NE(p.a, p.b);
        for (const std::set<int>& r : recents) {
            EXPECT_FALSE(r.count(p.a)) << essai;
            EXPECT_FALSE(r.count(p.b)) << essai;
        }
        recents.push_back({p.a, p.b});
        if (recents.size() > 6)
            recents.pop_front();
    }

    // Both kinds of unplayable item: 5, 11 and 17 become empty, while 2, 6 and 20 lack their
    // letter. Fourteen stay playable, two more than the twelve that can be recent.
    for (int k : {2, 5, 6, 11, 17, 20})
        g.itemslecon[k] = k % 2 ? "" : "Sans lettre.";
    // The distance of six trials is not checked here: refused unplayable pairs are recorded too
    // and push older letters out sooner.
    for (int essai = 0; essai < 300; ++essai) {
        const Paire p = tireraffirmations(g, g, Hasard::instance());
        EXPECT_TRUE(utilisable(g.itemslecon[p.a])) << p.a;
        EXPECT_TRUE(utilisable(g.itemslecon[p.b])) << p.b;
        EXPECT_NE(p.a, p.b);
    }
}

TEST(ReglesTableau, TheLessonChoosesItsElementPictureAndItsDrawing)
{
    struct Cas {
        int lecon;
        int image;
    };
    // Lesson 28 has the picture of lesson 1 and returns to drawing 1. A plain count modulo five
    // would not give these values: 27 has picture 0 and 28 has picture 2.
    const Cas cas[] = {{1, 2}, {2, 3}, {3, 4}, {13, 1}, {12, 0}, {26, 4}, {27, 0}, {28, 2}, {45, 1}};
    for (const Cas& c : cas)
        EXPECT_EQ(imageelement(c.lecon), c.image) << c.lecon;
    EXPECT_EQ(dessindelecon(28), 1);
}

TEST(ReglesTableau, TheRewardGrowsWithTheDrawingFromTwoToFive)
{
    struct Cas {
        int elements;
        int recompense;
    };
    // The cases sit on both sides of each step: 29 and 30, 41 and 42, 53 and 54. Small drawings
    // stay at 2, and the full board of 105 cells stays at 5.
    const Cas cas[] = {{0, 2}, {5, 2}, {12, 2}, {17, 2}, {29, 2}, {30, 3}, {40, 3}, {41, 3},
                       {42, 4}, {53, 4}, {54, 5}, {60, 5}, {105, 5}};
    for (const Cas& c : cas)
        EXPECT_EQ(recompense(c.elements), c.recompense) << c.elements;
    EXPECT_EQ(elementsdessin(dessin({0, 7, 104})), 3);
    EXPECT_EQ(elementsdessin(std::string(largeurdessin, '1')), 105);
}

TEST(ReglesTableau, ElementsGoOntoTheDrawingCellsInOrderAndTheLastOneCompletesIt)
{
    const std::string d = dessin({0, 2, 50});
    int progres = 0;
    // progres is the index of the next cell to look at, so laying the element of cell 0 leaves it
    // at 1.
    EXPECT_EQ(poserelement(d, progres), 0);
    EXPECT_EQ(progres, 1);
    // No effect while elements remain: cells 2 and 50 are still to come.
    completer(d, progres);
    EXPECT_EQ(progres, 1);
    // The empty cell 1 is skipped within the call.
    EXPECT_EQ(poserelement(d, progres), 2);
    EXPECT_EQ(poserelement(d, progres), 50);
    EXPECT_EQ(progres, 51);
    // The last element: the empty cells after it do not wait to be passed.
    completer(d, progres);
    EXPECT_EQ(progres, dessincomplet);
    EXPECT_EQ(poserelement(d, progres), std::nullopt);

    // A reward larger than what is left stops at the end of the board.
    int fin = 51;
    EXPECT_EQ(poserelement(d, fin), std::nullopt);
    EXPECT_EQ(fin, dessincomplet);

    // A board without any cell is complete at once.
    int vide = 0;
    completer(dessin({}), vide);
    EXPECT_EQ(vide, dessincomplet);
}

TEST(ReglesTableau, AResumedLessonShowsExactlyTheElementsEarned)
{
    const std::string d = dessin({3, 4, 20, 21, 22, 60, 61, 99});
    for (int parrecompense : {1, 2, 3}) {
        SCOPED_TRACE(parrecompense);
        int progres = 0;
        std::vector<int> montres;
        while (progres < dessincomplet) {
            // A reward may exceed what is left: with eight elements laid by threes, the third
            // reward finds two, and its last call returns nothing.
            for (int n = 0; n < parrecompense; ++n)
                if (const auto c = poserelement(d, progres))
                    montres.push_back(*c);
            completer(d, progres);
            // reprise works on a copy, so that the check below shows whether it leaves the
            // progress where the play had put it.
            int repris = progres;
            EXPECT_EQ(reprise(d, repris), montres);
            EXPECT_EQ(repris, progres);
        }
    }
    int debut = 0;
    EXPECT_TRUE(reprise(d, debut).empty());
    EXPECT_EQ(debut, 0);
}

TEST(ReglesTableau, TheCoversGlowForOneAndAHalfDisplayTimesWithinOneToTwoSeconds)
{
    // 0.4 x 1.5 is 0.6, raised to 1; 1.5 x 1.5 is 2.25, cut to 2.
    EXPECT_DOUBLE_EQ(tempsflash(0.4), 1.0);
    EXPECT_DOUBLE_EQ(tempsflash(0.8), 1.2);
    EXPECT_DOUBLE_EQ(tempsflash(1.2), 1.8);
    EXPECT_DOUBLE_EQ(tempsflash(1.5), 2.0);
    EXPECT_DOUBLE_EQ(tempsflash(3.0), 2.0);
}

TEST(ReglesTableau, ARightTrialFeedsTheReadingMeasureAndMovesThePace)
{
    struct Cas {
        const char* nom;
        bool premier;
        double avant;
        double apres;
    };
    // Base time 0.9: bounds 0.3 and 2.7.
    const Cas cas[] = {
        {"first attempt: 0.002 s shorter", true, 0.8, 0.798},
        {"not below a third of the base", true, 0.301, 0.3},
        {"below, from a faster lesson: up to a third", true, 0.25, 0.3},
        {"later attempt: 0.01 s longer", false, 0.8, 0.81},
        {"may pass three times the base by less than a step", false, 2.695, 2.705},
        {"at three times the base: left alone", false, 2.7, 2.7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProgresLecon p;
        // The measures start above zero so that adding to them can be told from overwriting them.
        p.caractereslus = 10;
        p.tempslecture = 1.0;
        double temps = c.avant;
        // Both statements a little longer on screen than their twice the display time each.
        essaireussi(p, temps, 0.9, c.premier, 4 * c.avant + 0.006, 37);
        EXPECT_NEAR(temps, c.apres, 1e-12);
        EXPECT_EQ(p.bonnesreponses, c.premier ? 1 : 0);
        EXPECT_EQ(p.caractereslus, c.premier ? 47 : 10);
        // Half of the time on screen is added. For 0.8 the two statements took 3.206 s, so the
        // measure goes from 1.0 to 2.603.
        EXPECT_NEAR(p.tempslecture, c.premier ? 1.0 + 2 * c.avant + 0.003 : 1.0, 1e-12);
        EXPECT_EQ(p.questionsposees, 0);
    }
}

TEST(ReglesTableau, ElementsAndThePileHaveTheirPlaces)
{
    // Rows hold 21 cells, 18 apart across and 19 down: cell 104 is 4 x 21 + 20, hence 120 + 20 x
    // 18 and 296 + 4 x 19.
    EXPECT_EQ(placecellule(0), (Point{120, 296}));
    EXPECT_EQ(placecellule(20), (Point{480, 296}));
    EXPECT_EQ(placecellule(21), (Point{120, 315}));
    EXPECT_EQ(placecellule(104), (Point{480, 372}));
    // Entries are 34 apart and the pile is centred on 333 whatever its size: five start at 333 - 2
    // x 34, two at 333 - 17.
    EXPECT_EQ(hautpile(5, 0), 265);
    EXPECT_EQ(hautpile(5, 4), 265 + 4 * 34);
    EXPECT_EQ(hautpile(2, 0), 316);
    EXPECT_EQ(hautpile(3, 2), 367);
}

}
}
