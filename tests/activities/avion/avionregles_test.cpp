// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/avion/avionregles.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace norva::avion {
namespace {

// Fractions handed out in order.
using Script = tests::Fractions;

TEST(AvionItem, SlashesJoinTheGroupsAndStarsCutThePieces)
{
    struct Cas {
        const char* item;
        const char* debut;
        std::vector<std::string> morceaux;
        const char* reponse;
    };
    const Cas cas[] = {
        {"J'ai quatre pattes/*et je fais miaou./un chat", "J'ai quatre pattes ", {"et je fais miaou."}, "un chat"},
        {"Je suis/*rond*et/*je roule./une balle", "Je suis ", {"rond", "et ", "je roule."}, "une balle"},
        // Empty pieces are passed over.
        {"Je**brille*/la nuit./la lune", "Je", {"brille", " la nuit."}, "la lune"},
        // No star: the sentence is all given, nothing to find.
        {"Je vole./un oiseau", "Je vole.", {}, "un oiseau"},
        // The answer is what follows the last "/".
        {"Un/deux*trois/quatre", "Un deux", {"trois"}, "quatre"},
        {"/*x/", " ", {"x"}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.item);
        const Devinette d = lireitem(c.item);
        EXPECT_EQ(d.debut, c.debut);
        EXPECT_EQ(d.morceaux, c.morceaux);
        EXPECT_EQ(d.reponse, c.reponse);
    }
    // An answer longer than 40 characters is shortened, not refused; an item that is empty or has
    // no "/" throws.
    EXPECT_EQ(lireitem("a*b/" + std::string(45, 'r')).reponse, std::string(40, 'r'));
    EXPECT_THROW(lireitem(""), std::invalid_argument);
    EXPECT_THROW(lireitem("Je vole*et je fais du miel."), std::invalid_argument);
}

// A step adds 5 and takes off 19 when the sum passes 20: 20 gives 25 - 19 = 6, and 16 gives 2.
// Since 19 is prime, the steps visit all the items from 2 to 20 before one comes back.
TEST(AvionItem, TrialsStartEveryFifthItemAndNeverAtItemOne)
{
    // From a random start the items run through 2 to 20 in one cycle.
    ProgresLecon p;
    // The fraction serves the random start: 0 x 19 rounds to 0, and the usual step of 5 leads to
    // item 5. The calls after that go by the stored item.
    Script hasard{0.0};
    EXPECT_EQ(avanceritem(p, hasard), 5);
    const std::vector<int> cycle = {10, 15, 20, 6, 11, 16, 2, 7, 12, 17, 3, 8, 13, 18, 4, 9, 14, 19, 5, 10};
    for (int attendu : cycle)
        EXPECT_EQ(avanceritem(p, hasard), attendu);

    struct Cas {
        int depart;
        double fraction;
        int attendu;
    };
    const Cas cas[] = {
        {0, 0.5, 15},      // 9.5 rounds to 10
        {0, 0.9999, 5},    // 19 + 5 = 24, less 19
        {0, 0.82, 2},      // 15.58 -> 16, 21 - 19
        {16, 0, 2},
        {15, 0, 20},
        {-9, 0, 1},        // a saved value out of range starts again at 1
        {40, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        ProgresLecon q;
        q.itemcourant = c.depart;
        Script s{c.fraction};
        EXPECT_EQ(avanceritem(q, s), c.attendu);
        EXPECT_EQ(q.itemcourant, c.attendu);
    }
}

// The start is the middle of the two bounds, rounded down: for 14 pieces, (3 + 10) / 2 = 6.5 gives
// 6.
TEST(AvionValeur, BoundsAndStartFollowThePiecesShown)
{
    struct Cas {
        int montres, maximum, minimum, courante;
    };
    const Cas cas[] = {{2, 20, 6, 13}, {6, 20, 6, 13}, {8, 18, 6, 12}, {10, 14, 4, 9}, {12, 12, 4, 8}, {14, 10, 3, 6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montres);
        Valeur v = valeurdepart(c.montres);
        EXPECT_EQ(v.maximum, c.maximum);
        EXPECT_EQ(v.minimum, c.minimum);
        EXPECT_EQ(v.courante, c.courante);
        // Ten steps are more than the range needs, so the last calls are made at the bound and
        // must leave the value there.
        for (int i = 0; i < 10; ++i) {
            v.baisser();
            EXPECT_GE(v.courante, c.minimum);
        }
        EXPECT_EQ(v.courante, c.minimum);
        for (int i = 0; i < 10; ++i) {
            v.monter();
            EXPECT_LE(v.courante, c.maximum);
        }
        EXPECT_EQ(v.courante, c.maximum);
    }
}

// A lesson whose item i reads "Phrase i" with `pieces(i)` pieces "m<i>.<j>".
LeconCourante leconavec(const std::function<int(int)>& pieces)
{
    LeconCourante l;
    l.nbitems = 20;
    // Items are numbered from 1, so index 0 is left alone. An item with no pieces keeps its "/"
    // and can still be read; it just has nothing to find.
    for (int i = 1; i <= 20; ++i) {
        std::string item = "Phrase " + std::to_string(i);
        for (int j = 1; j <= pieces(i); ++j)
            item += "*m" + std::to_string(i) + "." + std::to_string(j);
        l.itemslecon[i] = item + "/reponse " + std::to_string(i);
    }
    return l;
}

// With 3 pieces per item, six items give 18: 15 are gathered, 14 are shown, and the starting value
// follows the number shown, here 6.
TEST(AvionEssai, PiecesOfSixItemsAreGatheredAndAnEvenNumberShown)
{
    struct Cas {
        int pieces;      // per item
        int recueillis;  // at most 15
        int montres;     // even, at most 14
        int valeur;      // starting value
    };
    const Cas cas[] = {{1, 6, 6, 13}, {2, 12, 12, 8}, {3, 15, 14, 6}, {4, 15, 14, 6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pieces);
        const Essai e(leconavec([&](int) { return c.pieces; }), 19);
        EXPECT_EQ(static_cast<int>(e.recueillis().size()), c.recueillis);
        EXPECT_EQ(e.montres(), c.montres);
        EXPECT_EQ(e.valeur().courante, c.valeur);
        // Items 19, 20, 1, 2... in that order.
        EXPECT_EQ(e.recueillis().front(), "m19.1");
        EXPECT_EQ(e.recueillis()[static_cast<std::size_t>(c.pieces)], "m20.1");
        EXPECT_EQ(e.devinette().reponse, "reponse 19");
        EXPECT_EQ(e.phrase(), 1);
    }
    // 3 + 2 + 2 + 0 + 0 + 0 = 7 pieces: 6 shown, the third sentence cannot be completed.
    const Essai impair(leconavec([](int i) { return i == 5 ? 3 : i <= 7 ? 2 : 0; }), 5);
    EXPECT_EQ(impair.montres(), 6);
}

// The trial plays three sentences, items 2 to 4, while its 12 pieces come from items 2 to 7.
// attendu looks at the next piece of the current sentence, trouver moves past that piece, and
// phrasesuivante opens the next sentence or returns false after the third.
TEST(AvionEssai, SentencesAreCompletedInOrderAndTheValueCarriesOver)
{
    Essai e(leconavec([](int) { return 2; }), 2); // 12 pieces: value 8 within [4, 12]
    EXPECT_TRUE(e.attendu("m2.1"));
    EXPECT_FALSE(e.attendu("m2.2"));
    EXPECT_FALSE(e.attendu("m5.1"));
    e.faute();
    EXPECT_TRUE(e.erreur());
    EXPECT_EQ(e.valeur().courante, 5);
    e.trouver(); // after an error: no rise
    EXPECT_EQ(e.valeur().courante, 5);
    EXPECT_TRUE(e.encours());
    EXPECT_TRUE(e.attendu("m2.2"));
    e.trouver();
    EXPECT_FALSE(e.encours());
    EXPECT_FALSE(e.attendu("m2.2"));

    ASSERT_TRUE(e.phrasesuivante());
    EXPECT_EQ(e.phrase(), 2);
    EXPECT_FALSE(e.erreur());
    EXPECT_EQ(e.devinette().reponse, "reponse 3");
    EXPECT_TRUE(e.attendu("m3.1"));
    // The new sentence has cleared the error, so finding its two pieces raises the value again,
    // from 5 to 9.
    e.trouver();
    e.trouver();
    EXPECT_EQ(e.valeur().courante, 9);
    ASSERT_TRUE(e.phrasesuivante());
    e.faute();
    e.faute();
    e.faute();
    // One fault took 8 down to 5 earlier; three from 9 stop at 4, the minimum for 12 pieces.
    EXPECT_EQ(e.valeur().courante, 4);
    e.trouver();
    e.trouver();
    EXPECT_EQ(e.trouves(), 6);
    EXPECT_FALSE(e.phrasesuivante());
}

// attendu compares texts, so the piece gathered from item 11 also completes the sentence of item
// 8. Both copies are kept: index 3 is the piece of the fourth item, 11.
TEST(AvionEssai, TwoPiecesOfTheSameTextAreInterchangeable)
{
    LeconCourante l = leconavec([](int) { return 1; });
    l.itemslecon[8] = "Je vole/*et je fais du miel./une abeille";
    l.itemslecon[11] = "Je bourdonne/*et je fais du miel./une autre abeille";
    const Essai e(l, 8);
    EXPECT_TRUE(e.attendu("et je fais du miel."));
    EXPECT_EQ(e.recueillis()[3], "et je fais du miel.");
}

// The six items are read when the trial is built. Starting at 2 therefore fails on item 7,
// although the sentences to play are items 2 to 4; starting at 8 reads up to 13.
TEST(AvionEssai, UnreadableItemsOrUnplayableTrialsFail)
{
    LeconCourante l = leconavec([](int) { return 1; });
    l.itemslecon[7] = "";
    EXPECT_THROW(Essai(l, 2), std::invalid_argument); // items 2 to 7
    EXPECT_NO_THROW(Essai(l, 8));

    // A sentence without a piece is passed over; a trial with none to complete fails.
    LeconCourante m = leconavec([](int i) { return i == 4 || i == 7 ? 1 : 0; });
    // Items 3 to 8 hold two pieces, those of 4 and 7, and both are shown. Item 3 has none, so the
    // trial opens on its second sentence.
    Essai e(m, 3);
    EXPECT_EQ(e.phrase(), 2);
    EXPECT_EQ(e.devinette().reponse, "reponse 4");
    EXPECT_EQ(Essai(m, 4).phrase(), 1);
    // Items 5 to 10 hold one piece: none is shown, sentence 7 cannot be completed.
    EXPECT_THROW(Essai(m, 5), std::runtime_error);
}

// 185 + 13 = 198 is below the limit and returns false; 198 + 6 = 204 is cut to 200 and returns
// true. With the last argument true the question is counted but not as a good answer.
TEST(AvionPoints, TheTotalStopsAtTwoHundred)
{
    ProgresLecon p;
    p.progreslecon = 185;
    EXPECT_FALSE(compterbonne(p, 13, false));
    EXPECT_EQ(p.progreslecon, 198);
    EXPECT_EQ(p.questionsposees, 1);
    EXPECT_EQ(p.bonnesreponses, 1);
    EXPECT_TRUE(compterbonne(p, 6, true));
    EXPECT_EQ(p.progreslecon, 200);
    EXPECT_EQ(p.questionsposees, 2);
    EXPECT_EQ(p.bonnesreponses, 1);
}

// Widths 5, 3, 5, 1 give the indices 1, 0, 2, 3, then 3, 0, 2, 1, then 3, 1, 2, 0. The equal
// pieces 0 and 2 end up reversed, which a stable sort would not do.
TEST(AvionPanneau, PiecesAreSortedByWidthIntoTwoColumns)
{
    // Exchanges with every later narrower piece: equal widths may change their order.
    EXPECT_EQ(ordrelargeurs({5, 3, 5, 1}), (std::vector<int>{3, 1, 2, 0}));

    const std::vector<std::string> textes = {"a", "b", "c", "d", "e", "f"};
    const std::vector<int> largeurs = {60, 40, 100, 20, 80, 50};
    for (double s : {1.0, 2.25}) {
        SCOPED_TRACE(s);
        // The narrower half fills the left column, with right edges at 300, and the wider half the
        // right column, with left edges at 320. Rows are 32 design pixels apart, starting at 142.
        const Panneau p(textes, largeurs, s);
        ASSERT_EQ(p.rangees(), 3);
        const std::vector<std::string> ordre = {"d", "b", "f", "a", "e", "c"};
        for (std::size_t i = 0; i < 6; ++i) {
            const Case& c = p.cases()[i];
            EXPECT_EQ(c.texte, ordre[i]);
            EXPECT_EQ(c.colonne, i < 3 ? 0 : 1);
            EXPECT_EQ(c.x, i < 3 ? std::lround(300 * s) - c.largeur : std::lround(320 * s));
            EXPECT_EQ(c.y, std::lround((142 + 32 * (i % 3)) * s));
        }
        EXPECT_EQ(p.ypremiere(), std::lround(142 * s));
        EXPECT_EQ(p.yderniere(), std::lround(206 * s));
    }
}

TEST(AvionPanneau, AClickFindsThePieceOfItsRow)
{
    const Panneau p({"a", "b", "c", "d"}, {40, 60, 30, 90}, 1.0);
    // Left column: c (270..300) row 0, a (260..300) row 1; right: b (320..380), d (320..410).
    struct Cas {
        int x, y, attendu;
    };
    // The number found is the index in cases(): down the left column, then down the right one. Row
    // 0 takes y from 142 to 165, and the right edge x + width still counts as inside.
    const Cas cas[] = {
        {270, 142, 0}, {300, 165, 0}, {269, 150, -1}, // the box and its edges
        {310, 150, -1},                               // between the columns
        {330, 141, -1},                               // above the panel
        {330, 166, -1},                               // between two rows
        {260, 174, 1}, {380, 150, 2}, {381, 150, -1}, {410, 197, 3}, {410, 198, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(p.touche(c.x, c.y), c.attendu);
    }
    // On the left the cloud is placed 28 before the box, 270 - 28 = 242; on the right, 8 after its
    // end, 320 + 60 + 8 = 388.
    EXPECT_EQ(p.placenuage(p.cases()[0]), std::make_pair(242, 142));
    EXPECT_EQ(p.placenuage(p.cases()[2]), std::make_pair(388, 142));
}

// deposer updates the line it is given, so the order of the calls matters: each piece starts 4
// after the previous end. A new line starts at 8 and lies 30 lower.
TEST(AvionPhrase, PiecesFollowTheFirstPartThenStartNewLinesAtTheMargin)
{
    LignePhrase l = lignedepart(150, 1.0);
    EXPECT_EQ(l.y, 56);
    Depot d = deposer(l, 200, 1.0);
    EXPECT_EQ(d.x, 154); // a small gap after the first part
    EXPECT_EQ(d.y, 56);
    EXPECT_EQ(d.largage, 154 - 96);
    EXPECT_EQ(l.fin, 354);
    d = deposer(l, 270, 1.0); // would end at 628: same line
    EXPECT_EQ(d.x, 358);
    EXPECT_EQ(l.fin, 628);
    d = deposer(l, 10, 1.0); // would end at 642: a new line
    EXPECT_EQ(d.x, 8);
    EXPECT_EQ(d.y, 86);
    EXPECT_EQ(d.largage, 8 - 96);
    EXPECT_EQ(l.fin, 18);

    // At scale 2 the margin, the second line and the drop offset double: 16, 172 and 192.
    LignePhrase grande = lignedepart(300, 2.0);
    d = deposer(grande, 1000, 2.0);
    EXPECT_EQ(d.x, 16);
    EXPECT_EQ(d.y, 172);
    EXPECT_EQ(d.largage, 16 - 192);
}

// The start is the target plus one step more than the whole steps that fit up to the screen width.
// For 224, (640 - 224) / 30 gives 13, so 224 + 14 x 30 = 644. For 610 exactly one step fits, and
// the start is still a further step out, at 670.
TEST(AvionVol, TheStepsOfAFlightPassThroughItsTarget)
{
    struct Cas {
        int cible, largeur, pas, depart;
    };
    const Cas cas[] = {{224, 640, 30, 644}, {-88, 640, 30, 662}, {610, 640, 30, 670}, {500, 1440, 68, 1452}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible);
        const int x = departvol(c.cible, c.largeur, c.pas);
        EXPECT_EQ(x, c.depart);
        EXPECT_EQ((x - c.cible) % c.pas, 0);
        EXPECT_GT(x, c.largeur - (c.largeur - c.cible) % c.pas - 1);
    }
}

}
}
