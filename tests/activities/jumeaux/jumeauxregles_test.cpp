// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/jumeaux/jumeauxregles.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace norva::jumeaux {
namespace {

// Draws given in advance; running out of them is a fault of the rule under test (it drew more
// often than it should).
using Script = tests::Entiers;

using Termes = std::vector<std::string>;

struct CasTermes {
    const char* item;
    Termes attendus;
};

TEST(JumeauxTermes, SpacesSeparateAndOnlyTheFirstFourTermsOfFourCharactersCount)
{
    // Runs of spaces give no empty terms, and a longer word is cut rather than refused: "bonjour"
    // gives "bonj". Fewer than four terms is a normal result here; it is lireitem that refuses
    // such an item.
    const CasTermes cas[] = {
        {"ba da pa ta", {"ba", "da", "pa", "ta"}},
        {"   ba   da  pa ta   ", {"ba", "da", "pa", "ta"}},
        {"ba da pa ta ka la", {"ba", "da", "pa", "ta"}},
        {"bonjour chat maison x", {"bonj", "chat", "mais", "x"}},
        {"12 45 7 88", {"12", "45", "7", "88"}},
        {"ba da", {"ba", "da"}},
        {"    ", {}},
        {"", {}},
    };
    for (const CasTermes& c : cas)
        EXPECT_EQ(termes(c.item), c.attendus) << '"' << c.item << '"';
}

struct CasNumero {
    const char* terme;
    int attendu;
};

TEST(JumeauxTermes, APictureTermIsItsLeadingNumberToTheNearestWhole)
{
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Reading stops at the first
    // character that cannot continue a number ("12ab" gives 12), and text with no leading number
    // gives 0, which is also a valid picture. A value too large for an int, such as 9e99, gives
    // -1, and lireitem refuses negative pictures.
    const CasNumero cas[] = {
        {"12", 12},   {"0", 0},     {"107", 107}, {"1.5", 2},  {"2.5", 2},  {"+5", 5},  {"-3", -3},
        {"1e2", 100}, {"12ab", 12}, {"7.", 7},    {".", 0},    {"-", 0},    {"#", 0},   {"9e99", -1},
    };
    for (const CasNumero& c : cas)
        EXPECT_EQ(numeroimage(c.terme), c.attendu) << c.terme;
}

TEST(JumeauxTermes, AnItemOfPicturesStartsWithACharacterSortingAtOrBeforeNine)
{
    // The first character alone decides, by its code: '#' (35) and '-' (45) come before '9' (57),
    // while ':' (58) is the first one past it.
    EXPECT_TRUE(itemimages("12"));
    EXPECT_TRUE(itemimages("9"));
    EXPECT_TRUE(itemimages("-1"));
    EXPECT_TRUE(itemimages("#"));
    EXPECT_FALSE(itemimages(":"));
    EXPECT_FALSE(itemimages("a"));
    EXPECT_FALSE(itemimages("A"));
    // Accented letters lie beyond 127 in the code page: letters, not numbers.
    EXPECT_FALSE(itemimages("\xE9t\xE9"));
    EXPECT_FALSE(itemimages(""));
}

TEST(JumeauxItem, ReadsPicturesOrLettersAndRefusesWhatCannotBeShown)
{
    // The fifth term, 3, is dropped without making the item invalid.
    const std::optional<Item> images = lireitem(" 12  45 7 88 3");
    ASSERT_TRUE(images);
    EXPECT_TRUE(images->images);
    EXPECT_EQ(images->dessins, (std::array<int, 4>{12, 45, 7, 88}));

    const std::optional<Item> lettres = lireitem("\xE9t\xE9 f\xEAte b\xEAte \xEAtre");
    ASSERT_TRUE(lettres);
    EXPECT_FALSE(lettres->images);
    EXPECT_EQ(lettres->termes, (std::array<std::string, 4>{"\xE9t\xE9", "f\xEAte", "b\xEAte", "\xEAtre"}));

    // Letters after a number are read as numbers: no number gives picture 0.
    const std::optional<Item> melange = lireitem("12 ab 7 88");
    // The leading "1" makes the whole item one of pictures, so "ab" goes through the number
    // reading and becomes 0 instead of turning the item into letters.
    ASSERT_TRUE(melange);
    EXPECT_EQ(melange->dessins, (std::array<int, 4>{12, 0, 7, 88}));

    // Four different refusals: three terms only, a picture number too high (108), a negative one,
    // and no text at all.
    EXPECT_FALSE(lireitem("3 27 58"));
    EXPECT_FALSE(lireitem("3 27 58 108"));
    EXPECT_FALSE(lireitem("-1 27 58 10"));
    EXPECT_FALSE(lireitem(""));
}

// Fills the lesson from index 0 in the order given. The loop sets no limit of its own, so the
// caller must not pass more texts than Items holds; the lessons here pass five.
Items lecon(std::initializer_list<const char*> textes)
{
    Items items;
    std::size_t i = 0;
    for (const char* t : textes)
        items[i++] = t;
    return items;
}

// The five first terms all differ, so a test can tell which item was chosen by looking at
// termes[0] alone.
const Items leconlettres = lecon({"la le li lo", "ma am na an", "on no ou un", "ba da pa ta", "ri ir ni in"});

TEST(JumeauxItem, TrialsTakeTheItemsInTurnFromTheFirst)
{
    // Items are numbered from 1, so 0 stands for none yet and the first call takes item 1.
    int itemcourant = 0;
    std::vector<std::string> pris;
    for (int essai = 0; essai < 7; ++essai) {
        std::optional<Item> item = choisiritem(leconlettres, itemcourant);
        ASSERT_TRUE(item);
        pris.push_back(item->termes[0]);
        // choisiritem leaves the number of the item after the one it took. Taking item 5 (essai 4)
        // leaves 6, which is outside the lesson, and the next call therefore takes item 1 and
        // leaves 2.
        EXPECT_EQ(itemcourant, essai % 5 + 2);
    }
    EXPECT_EQ(pris, (std::vector<std::string>{"la", "ma", "on", "ba", "ri", "la", "ma"}));
}

TEST(JumeauxItem, AnItemInUseOutsideTheLessonStartsAgainAtTheFirst)
{
    // Both sides of the valid range 1 to 5 are tried, 6 being the value an ordinary run leaves
    // after the last item.
    for (int itemcourant : {0, -4, 6, 32000}) {
        std::optional<Item> item = choisiritem(leconlettres, itemcourant);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->termes[0], "la");
        EXPECT_EQ(itemcourant, 2);
    }
}

TEST(JumeauxItem, ItemsWithoutFourTermsArePassedOverAndALessonWithoutAnyCannotRun)
{
    // Items 2 and 4 have two terms each. From 2 the search passes to item 3 and leaves 4; from 4
    // it passes to item 5 and leaves 6. "12x" is accepted because its item starts with a letter.
    const Items troue = lecon({"la le li lo", "ma am", "on no ou 12x", "ba 3", "ri ir ni in"});
    int itemcourant = 2;
    std::optional<Item> item = choisiritem(troue, itemcourant);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->termes[0], "on");
    EXPECT_EQ(itemcourant, 4);
    item = choisiritem(troue, itemcourant);
    EXPECT_EQ(item->termes[0], "ri");
    EXPECT_EQ(itemcourant, 6);

    // The third item does have four terms, but 999 is no picture that can be shown, so it counts
    // as unusable too.
    const Items vide = lecon({"la", "ma am", "1 2 3 999", "", "ri ir ni"});
    EXPECT_FALSE(leconjouable(vide));
    itemcourant = 3;
    EXPECT_FALSE(choisiritem(vide, itemcourant));
    // A failed search leaves the caller's number as it was.
    EXPECT_EQ(itemcourant, 3);
    EXPECT_TRUE(leconjouable(troue));
}

TEST(JumeauxMelange, TenDrawnExchangesMoveTermsWithTheirPictures)
{
    Item item = *lireitem("12 45 7 88");
    // (0 3) exchanges, (2 2) does nothing, (1 0) exchanges, then seven pairs that do nothing.
    Script script{0, 3, 2, 2, 1, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3};
    // From 12 45 7 88, (0 3) gives 88 45 7 12, then (1 0) gives 45 88 7 12. A pair of equal
    // positions still uses up two draws, so ten exchanges consume exactly the twenty numbers of
    // the script.
    melanger(item, script);
    EXPECT_EQ(item.termes, (std::array<std::string, 4>{"45", "88", "7", "12"}));
    EXPECT_EQ(item.dessins, (std::array<int, 4>{45, 88, 7, 12}));
    EXPECT_EQ(script.restants(), 0u);
}

TEST(JumeauxCible, TheCodeNamesTheItemAndThePosition)
{
    // The code is 48 + 4 * item + position: 48 + 8 + 0 = 56 for (2, 0) and 48 + 24 + 3 = 75 for
    // (6, 3). The item number is the one choisiritem leaves behind, hence 2 to 6 and not 1 to 5.
    EXPECT_EQ(codecible(2, 0), char(56));
    EXPECT_EQ(codecible(2, 3), char(59));
    EXPECT_EQ(codecible(6, 3), char(75));
}

TEST(JumeauxCible, ADrawFoundInTheHistoryIsDrawnAgain)
{
    std::string historique = {codecible(3, 0), codecible(3, 2)};
    // 0 and 2 are in the history, the second 0 is refused again, and 1 is the first draw accepted.
    // Its code is then appended.
    Script script{0, 2, 0, 1};
    EXPECT_EQ(tirercible(3, historique, script), 1);
    EXPECT_EQ(historique, (std::string{codecible(3, 0), codecible(3, 2), codecible(3, 1)}));
    EXPECT_EQ(script.restants(), 0u);
}

TEST(JumeauxCible, TheTwentyFifthDrawIsTakenWhateverItIs)
{
    std::string historique = {codecible(4, 0), codecible(4, 1), codecible(4, 2), codecible(4, 3)};
    // Six rounds of 0 to 3 make 24 refused draws. The 25th, 0, is accepted although its code is
    // already there, which leaves the last 1 unread and the same code twice in the history.
    // Without this limit, a history holding all four positions would make the draw endless.
    Script script{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    EXPECT_EQ(tirercible(4, historique, script), 0);
    EXPECT_EQ(script.restants(), 1u);
    EXPECT_EQ(historique.size(), 5u);
    EXPECT_EQ(historique.back(), codecible(4, 0));
}

TEST(JumeauxCible, TheHistoryKeepsItsFirstFourteenCodesBeforeTheNewOne)
{
    // Fillers outside the codes' range (56 to 75), so only the cut decides.
    std::string historique = "abcdefghijklmnop";
    // Sixteen codes are cut to fourteen, losing "o" and "p", and the new one makes fifteen.
    Script script{2};
    EXPECT_EQ(tirercible(2, historique, script), 2);
    EXPECT_EQ(historique, std::string("abcdefghijklmn") + codecible(2, 2));

    // A code that was cut off may be drawn again.
    historique = std::string("abcdefghijklmn") + codecible(5, 1);
    // The cut must come before the search: codecible(5, 1) is the fifteenth code, so it has gone
    // by the time 1 is drawn, and the first draw is accepted.
    Script encore{1};
    EXPECT_EQ(tirercible(5, historique, encore), 1);
    EXPECT_EQ(historique, std::string("abcdefghijklmn") + codecible(5, 1));
}

TEST(JumeauxEssai, ATrialAdvancesTheItemShufflesItThenDrawsItsTarget)
{
    // Item 4 is taken and the number moves to 5 before the target is drawn, so the target's code
    // is built with 5. That is why the history is prepared with codecible(5, 1).
    int itemcourant = 4;
    std::string historique = {codecible(5, 1)};
    // Ten exchanges: only the first, (0 1), moves anything; then target 1 (in the history), 3.
    Script script{0, 1, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 1, 3};
    const std::optional<Essai> essai = prepareressai(leconlettres, itemcourant, historique, script);
    ASSERT_TRUE(essai);
    EXPECT_EQ(itemcourant, 5);
    EXPECT_EQ(essai->item.termes, (std::array<std::string, 4>{"da", "ba", "pa", "ta"}));
    EXPECT_EQ(essai->cible, 3);
    // The model is read at the target position after the shuffle.
    EXPECT_EQ(essai->modele(), "ta");
    EXPECT_EQ(historique, (std::string{codecible(5, 1), codecible(5, 3)}));
    EXPECT_EQ(script.restants(), 0u);

    const Items vide = lecon({"a", "b", "c", "d", "e"});
    EXPECT_FALSE(prepareressai(vide, itemcourant, historique, script));
}

// Builds a trial without shuffling, so the squares stay in the order written. The text must be an
// item lireitem accepts, as the result is dereferenced unchecked.
Essai essai(const char* texte, int cible)
{
    return Essai{*lireitem(texte), cible};
}

struct CasReponses {
    const char* nom;
    const char* item;
    int cible;
    std::vector<int> carres;
    // One verdict for each entry of carres, in the same order.
    std::vector<Verdict> verdicts;
    int penalite;
};

TEST(JumeauxReponses, EachWrongSquareCostsOnePointTwoAtMost)
{
    using enum Verdict;
    // Squares are judged by their content, not their position: with target 0 in "12 45 12 88",
    // square 2 is right. A repeated square and one outside 0 to 3 both give dejajuge and cost
    // nothing.
    const CasReponses cas[] = {
        {"found at the first try", "ba da pa ta", 2, {2}, {juste}, 0},
        {"one wrong square", "ba da pa ta", 2, {0, 2}, {faux, juste}, 1},
        {"three wrong squares cost two", "ba da pa ta", 3, {0, 1, 2, 3}, {faux, faux, faux, juste}, 2},
        {"the same wrong square twice counts once", "ba da pa ta", 1, {0, 0, 1}, {faux, dejajuge, juste}, 1},
        {"a square outside the four", "ba da pa ta", 0, {4, -1, 0}, {dejajuge, dejajuge, juste}, 0},
        {"twin pictures are both right", "12 45 12 88", 0, {2}, {juste}, 0},
        {"twin letters are both right", "ba da ba ta", 2, {1, 0}, {faux, juste}, 1},
    };
    for (const CasReponses& c : cas) {
        SCOPED_TRACE(c.nom);
        Reponses reponses(essai(c.item, c.cible));
        std::vector<Verdict> verdicts;
        for (int carre : c.carres)
            verdicts.push_back(reponses.juger(carre));
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(reponses.penalite(), c.penalite);
        EXPECT_EQ(reponses.premieressai(), c.penalite == 0);
    }
}

TEST(JumeauxReponses, ASquareJudgedRightIsNotJudgedAgain)
{
    Reponses reponses(essai("ba da pa ta", 1));
    EXPECT_EQ(reponses.juger(1), Verdict::juste);
    EXPECT_EQ(reponses.juger(1), Verdict::dejajuge);
    EXPECT_EQ(reponses.erreurs(), 0);
}

TEST(JumeauxTuiles, ADrawnTileIsOneNotYetUncovered)
{
    Tuiles tuiles;
    // 3 is taken; the next 3 is refused and 0 taken; then 3 and 0 are refused and 5 taken.
    // decouvertes() keeps the digits in the order of drawing, not sorted.
    Script script{3, 3, 0, 3, 0, 5};
    EXPECT_EQ(tuiles.decouvrir(script), 3);
    EXPECT_EQ(tuiles.decouvrir(script), 0);
    EXPECT_EQ(tuiles.decouvrir(script), 5);
    EXPECT_EQ(tuiles.decouvertes(), "305");
    EXPECT_EQ(script.restants(), 0u);
    EXPECT_TRUE(tuiles.decouverte(5));
    EXPECT_FALSE(tuiles.decouverte(1));
    EXPECT_FALSE(tuiles.toutes());
}

TEST(JumeauxTuiles, TheSixthTileEndsThemAndNoSeventhCanBeDrawn)
{
    Tuiles tuiles;
    // Six numbers remain after the sixth tile, so the seventh call has draws available and must
    // throw because every tile is uncovered, not because the script is empty.
    Script script{0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0};
    for (int n = 0; n < 6; ++n)
        tuiles.decouvrir(script);
    EXPECT_TRUE(tuiles.toutes());
    EXPECT_THROW(tuiles.decouvrir(script), std::logic_error);
}

TEST(JumeauxTuiles, ATileBlinksFiveTicksAndTheLastOneFour)
{
    // motif[0] belongs to tick 1, so the tile shows on ticks 2 and 4.
    const std::vector<bool> motif = {false, true, false, true, false};
    for (int tic = 1; tic <= 5; ++tic)
        EXPECT_EQ(tuilevisible(tic), motif[tic - 1]) << tic;

    Tuiles tuiles;
    Script script{0, 1, 2, 3, 4, 5};
    for (int n = 0; n < 5; ++n)
        tuiles.decouvrir(script);
    EXPECT_FALSE(clignotementfini(4, tuiles));
    EXPECT_TRUE(clignotementfini(5, tuiles));
    tuiles.decouvrir(script);
    EXPECT_FALSE(clignotementfini(3, tuiles));
    // Once the sixth tile is uncovered the blinking stops at tick 4, a tick on which the tile is
    // visible, instead of going on to the hidden tick 5.
    EXPECT_TRUE(clignotementfini(4, tuiles));
}

TEST(JumeauxImage, ThePicturesComeInTurnAndTheFourthLessonShowsTheFirstAgain)
{
    // This is no remainder by three: 500 gives 0, whereas 500 % 3 would give 2. Whatever lies
    // outside 0 to 2 shows picture 0.
    const std::pair<int, int> cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {500, 0}};
    for (auto [imagejumeaux, attendue] : cas)
        EXPECT_EQ(imagedelecon(imagejumeaux), attendue) << imagejumeaux;
}

}
}
