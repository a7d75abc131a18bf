// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteresseregles.h"

#include "platform/cp1252.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <numeric>

namespace norva::forteresse {
namespace {

// A random source that gives the fractions of a script, in order, and counts what it gave.
using Script = tests::Fractions;

// Fractions that tirage(., 4) turns into 0, 1, 2 and 3.
constexpr double f0 = 0.0, f1 = 0.25, f2 = 0.5, f3 = 0.75;

// Expected and given texts are written in UTF-8 but compared as CP1252 bytes, one byte per
// accented letter, so "Où est" counts 6 and not 7.
std::string octets(const std::string& utf8) { return depuisutf8(utf8); }

// A lesson whose listed items are "Phrase i/fin i.", the others empty.
Module11 lecon(const std::vector<int>& pleins)
{
    // The numbers are used directly as indices into itemslecon, and items are numbered from 1, so
    // slot 0 stays unfilled.
    Module11 g;
    for (int i : pleins)
        g.itemslecon[i] = "Phrase " + std::to_string(i) + "/fin " + std::to_string(i) + ".";
    return g;
}

Module11 leconpleine()
{
    std::vector<int> tous(20);
    std::iota(tous.begin(), tous.end(), 1);
    return lecon(tous);
}

TEST(ReglesForteresse, StonesStackIntoAWallWithAGateAndTwoTowersWithoutOverlapping)
{
    // Coordinates are written as 90 + 8 per column and 411 - 32 per row, y growing downwards:
    // stone 64 in row 6 has its top at 411 - 192 = 219, still within the 208 limit below. One more
    // row, at 187, would break it.
    const auto& pierres = forteresse();
    EXPECT_EQ(pierres[0].image, 0);
    EXPECT_EQ(pierres[0].x, 98);
    EXPECT_EQ(pierres[0].y, 411);
    EXPECT_EQ(pierres[4].image, 2);
    EXPECT_EQ(pierres[4].x, 90 + 8 * 17);
    EXPECT_EQ(pierres[64].image, 3);
    EXPECT_EQ(pierres[64].x, 90 + 8 * 46);
    EXPECT_EQ(pierres[64].y, 411 - 32 * 6);

    // Stones go up row by row, each resting on the row below or held by its neighbour in the
    // row (the stones over the gate).
    std::array<bool, pierresforteresse> tenue{};
    for (std::size_t i = 0; i < pierres.size(); ++i) {
        SCOPED_TRACE(i);
        const Pierre& p = pierres[i];
        EXPECT_GE(p.image, 0);
        EXPECT_LE(p.image, 3);
        // On the ground area, left of the stock.
        EXPECT_GE(p.y, 208);
        EXPECT_LE(p.x + 32, 515);
        if (i > 0) {
            // Equal y is allowed because neighbours share a row. The support check below relies on
            // this order, since it looks only at stones placed earlier.
            EXPECT_LE(p.y, pierres[i - 1].y);
        }
        tenue[i] = p.y == 411;
        for (std::size_t j = 0; j < i; ++j) {
            const Pierre& q = pierres[j];
            // Stones are 32 by 32, so two overlap only when both offsets are under 32. Stones that
            // just touch, at exactly 32, are accepted.
            EXPECT_FALSE(std::abs(p.x - q.x) < 32 && std::abs(p.y - q.y) < 32) << "overlaps " << j;
            // A stone below counts if it lies under any part of this one. A neighbour in the same
            // row counts only if it is itself held, so a row over the gate must be laid outwards
            // from a supported stone.
            tenue[i] = tenue[i] || (q.y == p.y + 32 && std::abs(p.x - q.x) < 32)
                || (q.y == p.y && std::abs(p.x - q.x) == 32 && tenue[j]);
        }
        EXPECT_TRUE(tenue[i]);
    }
}

// The item and its expected results. caracteres sums the shown groups only, inner spaces included
// and the ending left out: "Le chat" 7 + "boit" 4 = 11.
struct CasPhrase {
    const char* item;
    std::vector<std::string> groupes;
    int caracteres;
    std::string fin;
    std::string bouton;
};

TEST(ReglesForteresse, AnItemGivesTheShownGroupsTheirCharactersAndItsEnding)
{
    // Blanks around a part and a leading asterisk are dropped. Text without a slash is all ending,
    // while a trailing slash leaves an empty ending but keeps the groups. The button text also
    // loses the space before its final mark, as in "la clé ?".
    const CasPhrase cas[] = {
        {"Le chat/boit/du lait.", {"Le chat", "boit"}, 11, "du lait.", "du lait"},
        {" Le chat / *boit /*du lait. ", {"Le chat", "boit"}, 11, "du lait.", "du lait"},
        {"Où est/la clé ?", {"Où est"}, 6, "la clé ?", "la clé"},
        {"Il fait froid,/Léa met/son bonnet.", {"Il fait froid,", "Léa met"}, 21, "son bonnet.", "son bonnet"},
        // Only the final mark goes, and only one of them.
        {"Papa/dit/non..", {"Papa", "dit"}, 7, "non..", "non."},
        {"Papa/dit/o.k", {"Papa", "dit"}, 7, "o.k", "o.k"},
        // The row holds nine groups beside the "...": groups beyond are not shown.
        {"a/b/c/d/e/f/g/h/i/j/k/fin.", {"a", "b", "c", "d", "e", "f", "g", "h", "i"}, 9, "fin.", "fin"},
        // Broken items never break the trial.
        {"sans barre.", {}, 0, "sans barre.", "sans barre"},
        {"", {}, 0, "", ""},
        {"Le chat/boit/", {"Le chat", "boit"}, 11, "", ""},
    };
    for (const CasPhrase& c : cas) {
        SCOPED_TRACE(c.item);
        Phrase p = phrase(octets(c.item));
        std::vector<std::string> attendus;
        for (const std::string& groupe : c.groupes)
            attendus.push_back(octets(groupe));
        EXPECT_EQ(p.groupes, attendus);
        EXPECT_EQ(p.caracteres, c.caracteres);
        EXPECT_EQ(p.fin, octets(c.fin));
        EXPECT_EQ(texteboutonfin(octets(c.item)), octets(c.bouton));
    }
}

TEST(ReglesForteresse, EndingsThatDifferOnlyByTheirFinalMarkLookAlike)
{
    EXPECT_EQ(texteboutonfin("Il/mange/une pomme."), texteboutonfin("Elle/veut/une pomme ?"));
    EXPECT_EQ(texteboutonfin("Il/mange/une pomme."), texteboutonfin("Tu/as/une pomme"));
}

TEST(ReglesForteresse, SentencesComeInStepsOfFourThroughTheTwentyItems)
{
    // Passing 20 must shift the walk by one: 17 leads to 2, 18 to 3, 19 to 4 and 20 back to 1. A
    // plain wrap would take 17 back to 1 and repeat the same five items.
    const std::vector<int> ordre = {1, 5, 9, 13, 17, 2, 6, 10, 14, 18, 3, 7, 11, 15, 19, 4, 8, 12, 16, 20};
    for (int depart = 1; depart <= 20; ++depart) {
        SCOPED_TRACE(depart);
        Module11 g = leconpleine();
        // itemcourant is the sentence last played, so the walk starts at its successor: 17 gives 2
        // first. With a sentence already set, no random number is drawn.
        g.itemcourant = depart;
        Script script;
        std::vector<int> vus;
        for (int i = 0; i < 20; ++i)
            vus.push_back(choisiritem(g, script));
        EXPECT_EQ(script.tirages(), 0);
        // The same cycle from wherever it starts.
        auto debut = std::find(ordre.begin(), ordre.end(), vus.front());
        std::vector<int> attendu(debut, ordre.end());
        attendu.insert(attendu.end(), ordre.begin(), debut);
        EXPECT_EQ(vus, attendu);
        EXPECT_EQ(g.itemcourant, vus.back());
    }
}

TEST(ReglesForteresse, TheFirstSentenceStartsFromARandomPlace)
{
    struct Cas {
        double fraction;
        int premier;
    };
    // Nearest whole number to fraction x 20 (halves to the even one), then a step of 4.
    const Cas cas[] = {{0.0, 4}, {0.5, 14}, {0.025, 4}, {0.075, 6}, {0.8, 20}, {0.84, 2}, {0.975, 1}, {0.9999, 1}};
    // For example 0.075 x 20 = 1.5 rounds to 2 and gives 6, while 0.025 x 20 = 0.5 rounds to 0 and
    // gives 4. 0.84 rounds to 17, whose successor is 2.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fraction);
        Module11 g = leconpleine();
        Script script{{c.fraction}};
        EXPECT_EQ(choisiritem(g, script), c.premier);
        EXPECT_EQ(script.tirages(), 1);
    }
}

TEST(ReglesForteresse, EmptyItemsAreNeverChosenAndEightInARowStartAgainAtRandom)
{
    // From 2 the walk skips 6, 10, 14 and 18 before reaching 3. No walk here meets more than four
    // empty items, so the random restart is not triggered.
    Module11 g = lecon({1, 2, 3, 4, 5});
    g.itemcourant = 5;
    Script script;
    std::vector<int> vus;
    for (int i = 0; i < 5; ++i)
        vus.push_back(choisiritem(g, script));
    EXPECT_EQ(vus, (std::vector<int>{2, 3, 4, 1, 5}));
    EXPECT_EQ(script.tirages(), 0);

    // Only item 20: from 1 the walk meets 8 empty items (5 ... 14), then starts again at 16.
    Module11 seul = lecon({20});
    seul.itemcourant = 1;
    Script relance{{0.8}};
    EXPECT_EQ(choisiritem(seul, relance), 20);
    EXPECT_EQ(relance.tirages(), 1);

    // With nothing to choose, the result is 0 and itemcourant keeps its value, so a caller must
    // test for 0 before using it as an item.
    Module11 vide = lecon({});
    vide.itemcourant = 7;
    Script rien;
    EXPECT_EQ(choisiritem(vide, rien), 0);
    EXPECT_EQ(vide.itemcourant, 7);
}

TEST(ReglesForteresse, TheFourEndingsAreTheSentencesOwnAndTheNextThreeShuffled)
{
    // The other endings come from the next items by number, not in steps of four: after 18 come
    // 19, 20 and, wrapping, 1. The cleared item 1 still takes a place, with an empty text.
    Module11 g = leconpleine();
    g.itemcourant = 18;
    g.itemslecon[19] = "Il/voit/la mer ?";
    g.itemslecon[1].clear();

    // The shuffle makes ten exchanges of two draws each. Here both draws give place 2, so each
    // exchange swaps a text with itself and the order stays.
    Script aucun{std::deque<double>(20, f2)};
    Fins fins = finsproposees(g, aucun);
    EXPECT_EQ(aucun.tirages(), 20);
    EXPECT_EQ(fins.textes, (std::array<std::string, 4>{"fin 18", "la mer", "fin 20", ""}));
    EXPECT_EQ(fins.bonne, 0);

    // Exchanges 0-3, 1-2, 3-1, then seven pairs that change nothing: the right one follows.
    std::deque<double> tirages = {f0, f3, f1, f2, f3, f1};
    tirages.insert(tirages.end(), 14, f1);
    Script melange{tirages};
    fins = finsproposees(g, melange);
    // The right ending starts at 0, moves to 3 with the first exchange, is untouched by the second
    // and lands on 1 with the third.
    EXPECT_EQ(fins.textes, (std::array<std::string, 4>{"", "fin 18", "la mer", "fin 20"}));
    EXPECT_EQ(fins.bonne, 1);
    EXPECT_EQ(fins.textes[fins.bonne], "fin 18");
}

TEST(ReglesForteresse, AMaskIsAnnouncedForHalfTheDisplayTimeWithinLimits)
{
    // The limits are 0.4 and 0.8: half of 0.3 is raised to 0.4, half of 4.0 is cut to 0.8.
    const std::pair<double, double> cas[] = {{0.3, 0.4}, {0.8, 0.4}, {1.2, 0.6}, {1.6, 0.8}, {4.0, 0.8}};
    for (auto [affichage, annonce] : cas)
        EXPECT_DOUBLE_EQ(tempsannonce(affichage), annonce) << affichage;
}

TEST(ReglesForteresse, WrongAnswersLeaveOneStockStoneThenNone)
{
    EXPECT_EQ(stockapres(0), 5);
    EXPECT_EQ(stockapres(1), 1);
    EXPECT_EQ(stockapres(2), 0);
    EXPECT_EQ(stockapres(7), 0);
}

TEST(ReglesForteresse, AFirstTrySentenceFeedsTheReadingMeasureAndSpeedsThePaceUp)
{
    Module11 g;
    g.tempsbase = 1.5 - 0.007 * 3;
    g.tempsaffichage = 1.2;
    g.tempslecture = 4.0;
    g.caractereslus = 30;
    g.bonnesreponses = 2;
    g.questionsposees = 3;
    // Three groups, each a little longer on screen than asked.
    phrasecomplete(g, 0, 3.612, 25);
    EXPECT_EQ(g.questionsposees, 4);
    EXPECT_EQ(g.bonnesreponses, 3);
    EXPECT_DOUBLE_EQ(g.tempslecture, 4.0 + 3.612);
    EXPECT_EQ(g.caractereslus, 55);
    // A first-try answer takes 0.002 off the display time.
    EXPECT_DOUBLE_EQ(g.tempsaffichage, 1.198);
}

TEST(ReglesForteresse, ALaterAnswerCountsTheQuestionAndSlowsThePaceDown)
{
    // The number of errors does not matter: one or five add the same 0.01, and the reading measure
    // is left untouched.
    for (int erreurs : {1, 2, 5}) {
        Module11 g;
        g.tempsbase = 1.0;
        g.tempsaffichage = 1.2;
        phrasecomplete(g, erreurs, 3.6, 25);
        EXPECT_EQ(g.questionsposees, 1);
        EXPECT_EQ(g.bonnesreponses, 0);
        EXPECT_EQ(g.tempslecture, 0.0);
        EXPECT_EQ(g.caractereslus, 0);
        EXPECT_DOUBLE_EQ(g.tempsaffichage, 1.21);
    }
}

TEST(ReglesForteresse, AutomaticPaceChangesFollowTheSharedRule)
{
    struct Cas {
        const char* nom;
        double avant;
        int erreurs;
        double apres;
    };
    // The two limits work differently. The floor clips the result, so 0.2 rises to 1/3. The
    // ceiling is checked before the step: 2.995 still gains 0.01 and ends at 3.005, while 3.0 and
    // 3.5 stay as they are.
    const Cas cas[] = {
        {"floor reached", 1.0 / 3 + 0.001, 0, 1.0 / 3},
        {"at the floor", 1.0 / 3, 0, 1.0 / 3},
        {"below the floor, from a faster lesson: up to it", 0.2, 0, 1.0 / 3},
        {"ceiling passed by less than a step", 2.995, 1, 3.005},
        {"at the ceiling", 3.0, 1, 3.0},
        {"above the ceiling, from another lesson", 3.5, 2, 3.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Module11 g;
        g.tempsbase = 1.0;
        g.tempsaffichage = c.avant;
        phrasecomplete(g, c.erreurs, 2 * c.avant, 10);
        EXPECT_DOUBLE_EQ(g.tempsaffichage, c.apres);
    }
}

TEST(ReglesForteresse, TwentyFirstTrySentencesShortenTheDisplayTimeByFourHundredths)
{
    Module11 g;
    g.tempsbase = 1.5 - 0.007;
    g.tempsaffichage = g.tempsbase;
    for (int i = 0; i < 20; ++i)
        phrasecomplete(g, 0, 2 * g.tempsaffichage, 10);
    // Twenty steps of 0.002 accumulate rounding errors, hence a tolerance instead of an exact
    // comparison.
    EXPECT_NEAR(g.tempsaffichage, g.tempsbase - 0.04, 1e-9);
}

TEST(ReglesForteresse, TheSentenceIsCentredOnItsGroupsWithTheDotsAfterThem)
{
    // Groups 60, 40 and 80 wide, then the "..." 20 wide, 10 apart: the groups span 200.
    std::vector<int> gauches = gauchesphrase({60, 40, 80, 20}, 1.0);
    // The groups with their gaps span 60 + 10 + 40 + 10 + 80 = 200, so they start at 305 - 100 =
    // 205. The dots follow at 405 + 10 and do not shift the centre.
    EXPECT_EQ(gauches, (std::vector<int>{205, 275, 325, 415}));
    EXPECT_EQ((gauches[0] + gauches[2] + 80) / 2, 305);

    std::vector<int> grand = gauchesphrase({96, 64, 128, 32}, 1.6);
    EXPECT_EQ(grand[1] - (grand[0] + 96), 16);
    EXPECT_EQ((grand[0] + grand[2] + 128) / 2, 488);

    // A lone width has no group before it and is centred itself: 305 - 15 = 290.
    EXPECT_EQ(gauchesphrase({30}, 1.0), std::vector<int>{290});
}

TEST(ReglesForteresse, AnswerButtonsShareOneSizeInTwoColumnsWithMarksOutside)
{
    // The button adds 16 to the text size each way, giving 116 by 36. Columns are 10 apart around
    // x = 320 and rows 8 apart.
    std::array<Zone, 4> zones = placesboutons(100, 20, 1.0);
    EXPECT_EQ(zones[0], (Zone{199, 84, 116, 36}));
    EXPECT_EQ(zones[1], (Zone{325, 84, 116, 36}));
    EXPECT_EQ(zones[2], (Zone{199, 128, 116, 36}));
    EXPECT_EQ(zones[3], (Zone{325, 128, 116, 36}));

    // Even places take their mark on the left, odd ones on the right, 5 away and centred in
    // height: 199 - 5 - 32 = 162 and 325 + 116 + 5 = 446.
    EXPECT_EQ(placemarque(zones[0], 0, 32, 1.0), (Zone{162, 86, 32, 32}));
    EXPECT_EQ(placemarque(zones[3], 3, 32, 1.0), (Zone{446, 130, 32, 32}));

    std::array<Zone, 4> grands = placesboutons(160, 32, 1.6);
    // Padding scales before rounding: 160 + 25.6 gives 186 and 32 + 25.6 gives 58. The left column
    // keeps its right edge at 315 x 1.6 = 504.
    EXPECT_EQ(grands[0], (Zone{504 - 186, 134, 186, 58}));
    EXPECT_EQ(grands[3], (Zone{520, 134 + 58 + 13, 186, 58}));
    EXPECT_EQ(placemarque(grands[2], 2, 51, 1.6).x, 504 - 186 - 59);
}

}
}
