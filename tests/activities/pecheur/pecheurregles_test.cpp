// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pecheur/pecheurregles.h"

#include "platform/cp1252.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace norva::pecheur {
namespace {

// A random source that gives the fractions of a script, in order.
using Script = tests::Fractions;

// A fraction that tirage(., 6) turns into k.
double f(int k) { return k / 6.0; }

// Items are numbered from 1, so slot 0 stays unfilled, and so do the slots after pleins. Each
// filled item has two groups and an answer that carries its own number ("r7" for item 7), which
// lets a test tell from the answer alone which item was used.
Module11 lecon(int pleins = 20)
{
    Module11 g;
    for (int i = 1; i <= pleins; ++i)
        g.itemslecon[i] = "Je suis/le num\xE9ro " + std::to_string(i) + "./r" + std::to_string(i);
    return g;
}

TEST(ReglesPecheur, AnItemIsCutIntoTrimmedGroupsWithoutStarsAndItsAnswer)
{
    struct Cas {
        const char* item;
        std::vector<std::string> groupes;
        std::string reponse;
        int caracteres;
    };
    // The last field is the total length of the trimmed groups, without the answer: 18 + 17 = 35
    // in the first case. Trimming works at the ends of a group only, so removing the star from "le
    // soir * avant" leaves two spaces side by side. Text with no bar is all answer, and a final
    // bar gives an empty answer.
    const Cas cas[] = {
        {"J'ai quatre pattes/*et je fais miaou./un chat", {"J'ai quatre pattes", "et je fais miaou."}, "un chat", 35},
        {"  On me lit / *le soir * avant de dormir. /  un livre ", {"On me lit", "le soir  avant de dormir."}, "un livre", 34},
        {"sans barre", {}, "sans barre", 0},
        {"Je tombe/*du ciel./", {"Je tombe", "du ciel."}, "", 16},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.item);
        const Devinette d = devinette(c.item);
        EXPECT_EQ(d.groupes, c.groupes);
        EXPECT_EQ(d.reponse, c.reponse);
        EXPECT_EQ(d.caracteres, c.caracteres);
    }

    // Twenty groups are read in all: the twentieth is then the answer.
    std::string long_;
    for (int i = 1; i <= 23; ++i)
        long_ += "g" + std::to_string(i) + (i < 23 ? "/" : "");
    const Devinette d = devinette(long_);
    // Nineteen groups come before the answer g20, and g21 to g23 are dropped without an error.
    EXPECT_EQ(d.groupes.size(), 19u);
    EXPECT_EQ(d.reponse, "g20");
}

TEST(ReglesPecheur, TwentyTrialsShowEachFilledItemOnceInStepsOfSeven)
{
    Module11 g = lecon();
    // One fraction is enough for the whole test: the start is drawn once, then each choice follows
    // from the one before it.
    Script hasard({0.0});
    std::vector<int> vus;
    for (int n = 0; n < 20; ++n)
        vus.push_back(choisiritem(g, hasard));
    // From a start of 0 the choices go 7, 14, then 21 - 20 = 1, then 8, and so on. As 7 and 20
    // have no common divisor, the walk meets all twenty items before one comes back, and the next
    // choice after 20 is 27 - 20 = 7.
    const std::vector<int> attendus = {7, 14, 1, 8, 15, 2, 9, 16, 3, 10, 17, 4, 11, 18, 5, 12, 19, 6, 13, 20};
    EXPECT_EQ(vus, attendus);
    EXPECT_EQ(choisiritem(g, hasard), 7);

    // A random start of 20 (0.99 x 20 rounds to 20) goes on at 7 as well.
    Module11 h = lecon();
    Script tard({0.99});
    EXPECT_EQ(choisiritem(h, tard), 7);
}

TEST(ReglesPecheur, EmptyItemsArePassedOverAndAnEmptyLessonHasNone)
{
    Module11 g = lecon(5);
    // The walk goes on from item 5, so nothing has to be drawn and the script can stay empty.
    g.itemcourant = 5;
    Script hasard;
    // Only items 1 to 5 are filled: 12, 19, 6, 13, 20, 7 and 14 are passed over.
    EXPECT_EQ(choisiritem(g, hasard), 1);
    // From 1 the walk tries 8 and 15, both empty, and reaches 22 - 20 = 2.
    EXPECT_EQ(choisiritem(g, hasard), 2);

    Module11 vide;
    vide.itemcourant = 3;
    // As items start at 1, a result of 0 can only mean that none is filled. The search also has to
    // end after one full round and leave itemcourant where it was.
    EXPECT_EQ(choisiritem(vide, hasard), 0);
    EXPECT_EQ(vide.itemcourant, 3);
}

TEST(ReglesPecheur, TheCandidatesAreTheAnswersOfSixItemsInARowWrappingAfterTwenty)
{
    Module11 g = lecon();
    g.itemslecon[19].clear();
    g.itemcourant = 17;
    // The row starts at the current item itself: 17, 18, 19, 20, 1, 2. The cleared item 19 keeps
    // its place as an empty string, so the right answer is still the first candidate.
    const std::array<std::string, poissons> attendus = {"r17", "r18", "", "r20", "r1", "r2"};
    EXPECT_EQ(candidats(g), attendus);
}

// One pixel per character per point, so that sizes decide what fits.
int mesure(const std::string& texte, int taille) { return static_cast<int>(texte.size()) * taille; }

TEST(ReglesPecheur, TheShuffleFollowsTheRightAnswerAndStopsAtTheFirstPassThatFits)
{
    const std::array<std::string, poissons> reponses = {"a", "b", "c", "d", "e", "f"};
    // Exchanges 0-3, 2-2 (nothing), 3-5, then seven of 1-1.
    std::deque<double> script = {f(0), f(3), f(2), f(2), f(3), f(5)};
    for (int i = 0; i < 7; ++i) {
        script.push_back(f(1));
        script.push_back(f(1));
    }
    // A pass makes ten exchanges of two draws each, so these 20 fractions feed exactly one pass. A
    // second pass would find the script empty.
    Script hasard(script);
    const Banc banc = melanger(reponses, hasard, mesure);
    // Exchange 0-3 gives d b c a e f, then 3-5 gives d b c f e a. The right answer "a" starts at
    // place 0 and moves to 3, then 5, which is the value expected in bonne.
    const std::array<std::string, poissons> attendus = {"d", "b", "c", "f", "e", "a"};
    EXPECT_EQ(banc.textes, attendus);
    EXPECT_EQ(banc.bonne, 5);
    EXPECT_EQ(banc.passes, 1);
    EXPECT_EQ(banc.taille, 12);
    EXPECT_EQ(banc.largeurs[0], 12);
    EXPECT_TRUE(hasard.restants() == 0);
}

TEST(ReglesPecheur, RowsTooWideAreShuffledAgainInSmallerLettersAndThe25thPassStays)
{
    struct Cas {
        int lettres; // characters of each answer
        int passes;
        int taille;
    };
    // Two answers of a row fit in 310 pixels when 2 x lettres x taille <= 310.
    const Cas cas[] = {{12, 1, 12}, {13, 12, 10}, {15, 12, 10}, {16, 22, 8}, {19, 22, 8}, {20, 25, 8}};
    // The size drops at passes 12 and 22, so a case stops at the first pass whose size fits. With
    // 13 letters, 2 x 13 x 12 = 312 is too wide and 2 x 13 x 10 = 260 fits at pass 12. With 20
    // letters even size 8 gives 320, so the loop runs to its limit of 25.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lettres);
        std::array<std::string, poissons> reponses;
        for (int i = 0; i < poissons; ++i)
            reponses[i] = std::string(c.lettres, static_cast<char>('a' + i));
        // Zeros exchange place 0 with itself, and all answers have the same length, so the order
        // can't affect the fit. The script holds enough for 25 passes of 20 draws, and what is
        // left over shows how many passes really ran.
        Script hasard(std::deque<double>(25 * 20, 0.0));
        const Banc banc = melanger(reponses, hasard, mesure);
        EXPECT_EQ(banc.passes, c.passes);
        EXPECT_EQ(banc.taille, c.taille);
        EXPECT_EQ(banc.largeurs[0], c.lettres * c.taille);
        EXPECT_EQ(hasard.restants(), static_cast<std::size_t>((25 - c.passes) * 20));
    }
    // These are the passes on each side of the two size changes.
    EXPECT_EQ(taillepasse(11), 12);
    EXPECT_EQ(taillepasse(12), 10);
    EXPECT_EQ(taillepasse(21), 10);
    EXPECT_EQ(taillepasse(22), 8);
}

TEST(ReglesPecheur, MaskingKeepsTheHeadAndHalfOfTheRest)
{
    // An article stays whole and the hidden part of the word is rounded down: "des ciseaux" hides
    // 3 of the 7 letters of its noun, "le chien" 2 of 5. Each hidden character becomes one
    // question mark, so the length never changes.
    const std::pair<const char*, const char*> cas[] = {
        {"le chat", "le ch??"},
        {"montre", "mont??"},
        {"le chien", "le chi??"},
        {"l'arbre", "l'arb??"},
        {"un \xE9l\xE9phant", "un \xE9l\xE9p????"},
        {"des ciseaux", "des cise???"},
        {"ab", "ab"},
        {"a", "a"},
        {"", ""},
    };
    for (const auto& [texte, masque] : cas)
        EXPECT_EQ(masquer(texte), masque) << texte;
}

TEST(ReglesPecheur, FromLesson45AnswersAreMaskedAndTwoThatMaskAlikeShowTheSecondInFull)
{
    // The literal is cut after \xE9 because the following "e" is itself a hexadecimal digit and
    // would be read as part of the escape.
    const std::array<std::string, poissons> textes = {"montre", "le chat", "mont\xE9" "e", "le chaton", "", ""};
    EXPECT_EQ(textesmontres(textes, 44), textes);
    const std::array<std::string, poissons> attendus = {"mont??", "le ch??", "mont\xE9" "e", "le cha???", "", ""};
    EXPECT_EQ(textesmontres(textes, 45), attendus);
}

TEST(ReglesPecheur, GroupsFlowInRowsThatStartAgainAtTheLeftMargin)
{
    const std::vector<Point> places = placesgroupes({200, 300, 120, 50}, 1.0);
    // The next group starts 6 pixels after the end of the last: 10 + 200 + 6 = 216. The third
    // would end at 216 + 300 + 6 + 120 = 642, too far right, so it opens a row 28 pixels lower.
    const std::vector<Point> attendues = {{10, 36}, {216, 36}, {10, 64}, {136, 64}};
    EXPECT_EQ(places, attendues);
    // At three times the size the margin keeps its 10 pixels.
    const std::vector<Point> grandes = placesgroupes({600, 1300, 100}, 3.0);
    // The gap of 6 and the row step of 28 do grow with the scale: 10 + 1300 + 18 = 1328 and 108 +
    // 84 = 192.
    const std::vector<Point> grandesattendues = {{10, 108}, {10, 192}, {1328, 192}};
    EXPECT_EQ(grandes, grandesattendues);
}

TEST(ReglesPecheur, FishesAreAsLongAsTheirAnswersTwoToARow)
{
    const Poissons banc = placerpoissons({100, 50, 0, 150, 40, 60}, 60, 1.0);
    // Widths 247 - nearest(155 - 1.1 w): 202, 147, 92, 257, 136, 158.
    EXPECT_EQ(banc.zones[0], (Zone{15 + 48, 0, 202, 60}));
    // The room left in a row is shared into equal gaps, here 48, so the right fish starts after
    // two gaps and the left fish. Rows are 67 pixels apart for fishes 60 high.
    EXPECT_EQ(banc.zones[1], (Zone{15 + 96 + 202, 0, 147, 60}));
    EXPECT_EQ(banc.zones[2], (Zone{15 + 48, 67, 92, 60}));
    EXPECT_EQ(banc.zones[3], (Zone{15 + 96 + 92, 67, 257, 60}));
    EXPECT_EQ(banc.zones[4].y, 134);
    EXPECT_EQ(banc.etiquettes[0], (Point{63 + 10 + 28, 23}));
    EXPECT_EQ(banc.etiquettes[3], (Point{203 + 15 + 28, 90}));

    // Twice the size: the fishes and gaps double; the label's offset keeps 0.1 x the design width.
    const Poissons double_ = placerpoissons({100, 50, 0, 150, 40, 60}, 120, 2.0);
    // The gap is computed again at this scale and rounded once, hence 97 and not 2 x 48.
    EXPECT_EQ(double_.zones[0], (Zone{30 + 97, 0, 404, 120}));
    EXPECT_EQ(double_.etiquettes[0], (Point{127 + 10 + 56, 46}));

    // A row too wide has a negative gap: its left fish starts left of the water's edge.
    const Poissons large = placerpoissons({200, 200, 0, 0, 0, 0}, 60, 1.0);
    EXPECT_EQ(large.zones[0].largeur, 312);
    EXPECT_EQ(large.zones[0].x, 15 - 43);
}

TEST(ReglesPecheur, ThePointerPicksAFishByRowThenBySide)
{
    const Poissons banc = placerpoissons({100, 50, 0, 150, 40, 60}, 60, 1.0);
    const int bord = banc.zones[0].droite();
    struct Cas {
        int x, y, poisson;
    };
    // The limit between left and right is the right edge of the left fish in the pointed row, edge
    // included, so it differs from row to row. A row also takes the space under its fishes: y = 67
    // is still the first row and 68 the second. Points outside any fish still pick one, as (0, 0)
    // does.
    const Cas cas[] = {{0, 0, 0},          {bord, 67, 0},      {bord + 1, 67, 1}, {bord + 1, 68, 3},
                       {banc.zones[2].droite(), 134, 2}, {400, 135, 5},    {0, 199, 4}};
    for (const Cas& c : cas)
        EXPECT_EQ(poissonpointe(banc, c.x, c.y, 1.0), c.poisson) << c.x << "," << c.y;
    // The hook hangs 7 pixels left of the fish and 28 below its top. Only these offsets are
    // scaled, since the zone is already in screen pixels.
    EXPECT_EQ(hamecon(banc.zones[3], 1.0), (Point{banc.zones[3].x - 7, 67 + 28}));
    EXPECT_EQ(hamecon(banc.zones[3], 2.0), (Point{banc.zones[3].x - 14, 67 + 56}));
}

TEST(ReglesPecheur, FlashTimeIsHalfTheDisplayTimeWithinItsBounds)
{
    // Half of 0.5 is 0.25, raised to the lower bound 0.4. Half of 2.0 is 1.0, cut to the upper
    // bound 0.8.
    EXPECT_DOUBLE_EQ(tempsflash(0.5), 0.4);
    EXPECT_DOUBLE_EQ(tempsflash(1.2), 0.6);
    EXPECT_DOUBLE_EQ(tempsflash(2.0), 0.8);
}

TEST(ReglesPecheur, RightAnswersCountAndMoveThePace)
{
    struct Cas {
        const char* nom;
        bool premier;
        double avant;
        double apres;
    };
    // Base time 0.9: bounds 0.3 and 2.7.
    const Cas cas[] = {
        {"first try: 2 ms shorter", true, 1.0, 0.998},
        {"first try: not below a third", true, 0.301, 0.3},
        {"first try at the floor", true, 0.3, 0.3},
        {"first try below the floor, from a faster lesson: up to it", true, 0.25, 0.3},
        {"later try: 10 ms longer", false, 1.0, 1.01},
        {"later try just below the ceiling passes it", false, 2.695, 2.705},
        {"later try at the ceiling", false, 2.7, 2.7},
    };
    // The floor is applied after the subtraction (0.301 - 0.002 gives 0.3), but the ceiling is
    // tested before the addition, so 2.695 may end at 2.705 and then grows no more.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Module11 g;
        g.tempsbase = 0.9;
        g.tempsaffichage = c.avant;
        reponsejuste(g, c.premier, 3 * c.avant + 0.004, 40);
        EXPECT_NEAR(g.tempsaffichage, c.apres, 1e-9);
        // The question is counted on any try, while the score, the characters and the reading time
        // grow only on a first try. Characters and time must move together to stay comparable.
        EXPECT_EQ(g.questionsposees, 1);
        EXPECT_EQ(g.bonnesreponses, c.premier ? 1 : 0);
        EXPECT_EQ(g.caractereslus, c.premier ? 40 : 0);
        EXPECT_NEAR(g.tempslecture, c.premier ? 3 * c.avant + 0.004 : 0.0, 1e-9);
    }
}

}
}
