// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quilles/quillesregles.h"

#include "platform/cp1252.h"

#include "support/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace norva::quilles {
namespace {

// A random source that gives the fractions of a script, in order.
using Script = tests::Fractions;

// The fraction that draws item k (1 to 20), and button b (1 to n) of n.
double item(int k) { return (k - 1) / 20.0; }
// The cast forces a real division; between two ints every fraction would come out as 0 and each
// draw would give button 1. Button 4 of 6 gives 3/6, or 0.5.
double bouton(int b, int n) { return (b - 1) / static_cast<double>(n); }

// All twenty words differ and have at most six letters, so none is turned down as a repeat or for
// its length. The draws traced below depend on their order.
const char* const animaux[] = {"chat",  "chien", "poule", "vache", "lapin", "cochon", "mouton",
                               "canard", "cheval", "chevre", "oie",   "dinde", "ane",    "coq",
                               "souris", "loup",   "renard", "ours",  "lion",  "tigre"};

// Lesson n whose item k ends with the k-th animal.
LeconCourante lecon(int n)
{
    LeconCourante l;
    l.numlecon = n;
    for (int k = 1; k <= 20; ++k)
        l.itemslecon[k] = std::string("Voici le ") + animaux[k - 1] + ".";
    return l;
}

int etroit(const std::string&, int) { return 50; }

TEST(QuillesMots, TheLastWordOrTheWholeStatementIsTaken)
{
    struct Cas {
        int numlecon;
        const char8_t* item;
        const char8_t* mot;
        bool utilisable;
    };
    // The cases also bracket the longest text that fits. In lesson 5 "papillon" passes with 8
    // letters; in lesson 60 "bicyclette" passes with 10 and "maisonnette" fails with 11. For whole
    // statements, 21 characters pass and 26 do not.
    const Cas cas[] = {
        {5, u8"Le chat boit du lait.", u8"lait", true},
        {5, u8"Tom souffle les bougies", u8"bougies", true},
        {5, u8"Il pleut!", u8"pleut", true},
        {5, u8"La vache mange de l'herbe.", u8"herbe", true},
        {5, u8"Il voit un arc-en-ciel.", u8"ciel", true},
        {5, u8"Le chat/boit/du lait.", u8"lait", true},
        {5, u8"Je vis/*dans l'eau./un poisson", u8"poisson", true},
        {5, u8"Il a 3 ans.", u8"ans", true},
        {5, u8"Papa a 2chats", u8"chats", true},
        {5, u8"Il mange une pêche.", u8"pêche", true},
        {5, u8"La poule couve ses œufs.", u8"œufs", true},
        // A number or a blank before the last mark leaves no word.
        {5, u8"Nous sommes le 12.", u8"", false},
        {5, u8"Qui est-ce ?", u8"", false},
        {5, u8"Il dit l'", u8"l", true},
        // ".v" and ".f" take one character more: the mark before them ends the word at once.
        {5, u8"Il pleut.v", u8"", false},
        {5, u8"", u8"", false},
        {5, u8"C'est extraordinaire.", u8"extraordinaire", false},
        {5, u8"Il voit un papillon.", u8"papillon", true},
        {5, u8"Elle lit attentivement", u8"attentivement", false},
        {60, u8"Quelle belle maisonnette.", u8"maisonnette", false},
        {60, u8"Voici une bicyclette.", u8"bicyclette", true},
        // From lesson 71 the statement loses its letter and keeps its full stop.
        {71, u8"Le feu est chaud.v", u8"Le feu est chaud.", true},
        {80, u8"La neige est noire.f", u8"La neige est noire.", true},
        {115, u8"L'oiseau a des ailes.v", u8"L'oiseau a des ailes.", true},
        {90, u8"Un chat a des plumes.f", u8"Un chat a des plumes.", true},
        {90, u8"On marche sur la tête ici.f", u8"On marche sur la tête ici.", false},
        {90, u8"Un bébé a vingt-deux dents.f", u8"Un bébé a vingt-deux dents.", false},
    };
    for (const Cas& c : cas) {
        // One byte per character matters here: in UTF-8 the "ê" of "pêche" takes two bytes, which
        // could upset the search for the word and its length.
        const std::string texte = cp1252(c.item);
        SCOPED_TRACE(texte + " (lesson " + std::to_string(c.numlecon) + ")");
        const std::string m = mot(texte, c.numlecon);
        EXPECT_EQ(m, cp1252(c.mot));
        EXPECT_EQ(utilisable(m, c.numlecon), c.utilisable);
    }
}

TEST(QuillesMots, ButtonsAndWeightFollowTheLessonNumber)
{
    struct Cas {
        int numlecon;
        int boutons;
        int v;
        int w;
    };
    // The pairs 56 and 57, 70 and 71, 101 and 102 stand on both sides of a change between six and
    // nine buttons.
    const Cas cas[] = {{1, 6, 30, 4},  {56, 6, 30, 4},  {57, 9, 0, 6},  {70, 9, 0, 6},  {71, 6, 30, 4},
                       {84, 6, 30, 4}, {101, 6, 30, 4}, {102, 9, 0, 6}, {115, 9, 0, 6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numlecon);
        const int n = nombreboutons(c.numlecon);
        EXPECT_EQ(n, c.boutons);
        EXPECT_EQ(decalage(n), c.v);
        EXPECT_EQ(poids(n), c.w);
    }
}

TEST(QuillesPartie, RepeatedOrTooLongWordsAreDrawnAgainAndDecoysAreNeverNeighbours)
{
    LeconCourante l = lecon(5);
    l.itemslecon[2] = "Encore un chat.";
    l.itemslecon[3] = "Un hippopotame.";
    // Items 1, 2 (a second "chat"), 3 (too long), 4 to 8; then decoys on button 3, on 4 and 2
    // (neighbours of 3, the row's end counting), and on 6.
    Script hasard({item(1), item(2), item(3), item(4), item(5), item(6), item(7), item(8), bouton(3, 6),
                   bouton(4, 6), bouton(2, 6), bouton(3, 6), bouton(6, 6)});
    // Words are placed first, on buttons 1 to 6 in the order drawn: chat, vache, lapin, cochon,
    // mouton, canard. The decoys then overwrite lapin on button 3 and canard on button 6; the
    // second draw of button 3 is refused because it already holds a decoy.
    const std::optional<Partie> partie = preparerpartie(l, hasard, etroit, 165);
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->niveau, 2);
    const std::vector<Bouton> attendus = {
        {"chat", 1}, {"vache", 4}, {leurre, itemleurre}, {"cochon", 6}, {"mouton", 7}, {leurre, itemleurre}};
    EXPECT_EQ(partie->boutons, attendus);
    EXPECT_TRUE(hasard.restants() == 0);
}

TEST(QuillesPartie, WordsTooWideAreWrittenSmallerAndOneStillTooWideIsLeftOut)
{
    const LeconCourante l = lecon(5);
    // "cheval" is too wide at both levels; the others only at level 2 when they are "chat".
    const Mesure largeur = [](const std::string& m, int niveau) {
        if (m == "cheval")
            return 200;
        return niveau == 2 && m == "chat" ? 170 : 100;
    };
    // Level 2 draws chat to cochon and then its decoys. Chat, at 170 against a limit of 165, rules
    // the level out even though a decoy has covered it on button 1. Level 3 starts afresh with new
    // items and new decoys.
    Script hasard({item(1), item(2), item(3), item(4), item(5), item(6), bouton(1, 6), bouton(4, 6),
                   // level 3: "cheval" (item 9) drawn again
                   item(9), item(2), item(3), item(4), item(5), item(6), item(7), bouton(1, 6), bouton(5, 6)});
    const std::optional<Partie> partie = preparerpartie(l, hasard, largeur, 165);
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->niveau, 3);
    const std::vector<Bouton> attendus = {{leurre, itemleurre}, {"poule", 3}, {"vache", 4},
                                          {"lapin", 5},         {leurre, itemleurre}, {"mouton", 7}};
    EXPECT_EQ(partie->boutons, attendus);
    EXPECT_TRUE(hasard.restants() == 0);
}

TEST(QuillesPartie, ALessonWithFewerUsableDifferentWordsThanButtonsGivesNoTrial)
{
    struct Cas {
        const char* nom;
        int numlecon;
        int mots; // different usable words
        Mesure largeur;
        bool jouable;
    };
    const Mesure large = [](const std::string&, int) { return 300; };
    // At level 2 all words are too wide. At level 3 only those from "p" on fit: poule, vache,
    // souris, renard and tigre, five words where lesson 5 needs six.
    const Mesure largeauniveau2 = [](const std::string& m, int niveau) { return niveau == 2 || m < "p" ? 300 : 50; };
    const Cas cas[] = {
        {"five words for six buttons", 5, 5, etroit, false},
        {"six words for six buttons", 5, 6, etroit, true},
        {"eight words for nine buttons", 60, 8, etroit, false},
        {"nine words for nine buttons", 60, 9, etroit, true},
        {"every word too wide even written smaller", 5, 20, large, false},
        {"too few words narrow enough written smaller", 5, 20, largeauniveau2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LeconCourante l = lecon(c.numlecon);
        // The other items repeat a word, are too long, empty or end with a number.
        const char* const inutiles[] = {"Encore un chat.", "Un hippopotame.", "", "Il a 12."};
        for (int k = c.mots + 1; k <= 20; ++k)
            l.itemslecon[k] = inutiles[k % 4];
        Hasard::instance().semer(7);
        const std::optional<Partie> partie = preparerpartie(l, Hasard::instance(), c.largeur, 165);
        // With too few words, drawing again could go on for ever without filling the row; the
        // expected answer is an empty optional, not a shorter row.
        EXPECT_EQ(partie.has_value(), c.jouable);
    }
}

TEST(QuillesPartie, EveryTrialHoldsDifferentWordsOfItsItemsAndSeparateDecoys)
{
    for (int numlecon : {5, 60, 80, 110}) {
        SCOPED_TRACE(numlecon);
        LeconCourante l = lecon(numlecon);
        if (numlecon > derniereleconmots)
            for (int k = 1; k <= 20; ++k)
                l.itemslecon[k] = std::string("Le ") + animaux[k - 1] + " dort." + (k % 2 ? "v" : "f");
        const int n = nombreboutons(numlecon);
        Hasard::instance().semer(static_cast<std::uint32_t>(numlecon));
        std::set<int> leurresvus;
        for (int essai = 0; essai < 300; ++essai) {
            const std::optional<Partie> partie = preparerpartie(l, Hasard::instance(), etroit, 165);
            ASSERT_TRUE(partie);
            ASSERT_EQ(static_cast<int>(partie->boutons.size()), n);
            std::set<std::string> mots;
            int leurres = 0;
            for (int i = 0; i < n; ++i) {
                const Bouton& b = partie->boutons[i];
                // A decoy has to be dealt with first, because its itemleurre is a marker and not a
                // place in itemslecon, which the checks after the continue read.
                if (b.item == itemleurre) {
                    EXPECT_EQ(b.texte, leurre);
                    ++leurres;
                    leurresvus.insert(i);
                    // Neighbours go by number, so the last button of one row and the first of the
                    // next, such as 2 and 3, count as well.
                    if (i > 0)
                        EXPECT_NE(partie->boutons[i - 1].item, itemleurre) << "buttons " << i - 1 << " and " << i;
                    continue;
                }
                EXPECT_EQ(b.texte, mot(l.itemslecon[b.item], numlecon));
                EXPECT_TRUE(mots.insert(b.texte).second) << b.texte << " twice";
            }
            EXPECT_EQ(leurres, n == 6 ? 2 : 3);
        }
        EXPECT_EQ(static_cast<int>(leurresvus.size()), n) << "every button can hold a decoy";
    }
}

TEST(QuillesQuestions, WordsAreAskedInTheOrderOfTheirItems)
{
    // Items 3, 7 and 12 are to be asked, on buttons 2, 0 and 3. The decoys and "oie", already
    // found, carry markers in place of an item and are passed over.
    const std::vector<Bouton> boutons = {{"chat", 7}, {leurre, itemleurre}, {"vache", 3},
                                         {"lapin", 12}, {leurre, itemleurre}, {"oie", itemtrouve}};
    // The counter is passed by reference and carries the last item asked from one call to the
    // next, so it has to start below item 1.
    int compteur3 = 0;
    EXPECT_EQ(questionsuivante(boutons, compteur3), 2);
    EXPECT_EQ(compteur3, 3);
    EXPECT_EQ(questionsuivante(boutons, compteur3), 0);
    EXPECT_EQ(questionsuivante(boutons, compteur3), 3);
    // When no item is left, the search stops one past item 20, hence -1 and a counter of 21.
    EXPECT_EQ(questionsuivante(boutons, compteur3), -1);
    EXPECT_EQ(compteur3, 21);
}

TEST(QuillesScore, EachWrongClickCostsASkittleAndTwoOfTheWeight)
{
    struct Cas {
        int boutons;
        int fautes;
        int questions;
        int bonnes;
        int quilles;
    };
    // Skittles are 3 less the wrong clicks, and good answers are the weight less twice the wrong
    // clicks, neither going below 0. With six buttons, one wrong click gives 2 skittles and 4 - 2
    // = 2 good answers; three give 0 and not -2.
    const Cas cas[] = {{6, 0, 4, 4, 3}, {6, 1, 4, 2, 2}, {6, 2, 4, 0, 1}, {6, 3, 4, 0, 0}, {6, 7, 4, 0, 0},
                       {9, 0, 6, 6, 3}, {9, 1, 6, 4, 2}, {9, 2, 6, 2, 1}, {9, 3, 6, 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.boutons) + " buttons, " + std::to_string(c.fautes) + " wrong clicks");
        ProgresLecon p;
        // Starting values other than 0 show that the results are added to the learner's figures
        // instead of replacing them.
        p.questionsposees = 10;
        p.bonnesreponses = 5;
        p.progreslecon = 4;
        double temps = 2.0;
        EXPECT_EQ(reponsejuste(p, temps, 2.0, c.boutons, c.fautes), c.quilles);
        EXPECT_EQ(p.questionsposees, 10 + c.questions);
        EXPECT_EQ(p.bonnesreponses, 5 + c.bonnes);
        EXPECT_EQ(p.progreslecon, 4 + c.quilles);
        // Without a fault the time drops by 0.005. A fault adds 0.05 once, whatever the number of
        // wrong clicks.
        EXPECT_NEAR(temps, c.fautes == 0 ? 1.995 : 2.05, 1e-12);
    }
}

TEST(QuillesScore, TheBoardNeverHoldsMoreThanTwentySkittles)
{
    // A faultless answer is worth three skittles, but only the room left is filled: at 18 the gain
    // returned is 2.
    const std::pair<int, int> cas[] = {{17, 3}, {18, 2}, {19, 1}, {20, 0}};
    for (auto [avant, gagnees] : cas) {
        ProgresLecon p;
        p.progreslecon = avant;
        double temps = 2.0;
        EXPECT_EQ(reponsejuste(p, temps, 2.0, 6, 0), gagnees) << avant;
        EXPECT_EQ(p.progreslecon, quillesmax);
    }
}

TEST(QuillesScore, TheDisplayTimeComesUpToItsFloorAndStaysAboveItsCeiling)
{
    struct Cas {
        double temps;
        int fautes;
        double apres;
    };
    // Base 1.5: bounds 0.5 and 4.5.
    const Cas cas[] = {{0.503, 0, 0.5}, {0.5, 0, 0.5}, {0.4, 0, 0.5}, {4.49, 1, 4.54}, {4.5, 2, 4.5}, {5.0, 1, 5.0}};
    // The floor is applied after the step: 0.503 - 0.005 gives 0.498, raised to 0.5. The ceiling
    // is only looked at before the step: 4.49 goes up to 4.54, past 4.5, while 4.5 and 5.0 stay as
    // they are.
    for (const Cas& c : cas) {
        ProgresLecon p;
        double temps = c.temps;
        reponsejuste(p, temps, 1.5, 6, c.fautes);
        EXPECT_NEAR(temps, c.apres, 1e-12) << c.temps << " after " << c.fautes << " wrong clicks";
    }
}

TEST(QuillesPlateau, SkittlesStandInTheFixedOrderInTwoTriangles)
{
    std::vector<int> ordre;
    for (int r = 0; r < quillesmax; ++r)
        ordre.push_back(quilledurang(r));
    EXPECT_EQ(ordre, (std::vector<int>{0, 3, 11, 12, 1, 2, 10, 13, 5, 14, 4, 15, 6, 16, 8, 17, 7, 18, 9, 19}));

    // The triangles mirror each other: 0 and 13 share y 261, with x 70 and 546. The second
    // argument raises a skittle: 9 stands at 267 with 30, while its counterpart 19 stands at 297
    // with 0.
    EXPECT_EQ(placequille(0, 0), (Point{70, 261}));
    EXPECT_EQ(placequille(4, 30), (Point{83, 243}));
    EXPECT_EQ(placequille(7, 0), (Point{96, 285}));
    EXPECT_EQ(placequille(9, 30), (Point{109, 267}));
    EXPECT_EQ(placequille(13, 0), (Point{546, 261}));
    EXPECT_EQ(placequille(19, 0), (Point{507, 297}));

    // For buttons the shift goes the other way and lowers them. They stand in rows of three, 198
    // apart across and 65 down: button 5 is at 22 + 2 * 198 = 418 and 68 + 65 + 30 = 163.
    EXPECT_EQ(placebouton(0, 30), (Point{22, 98}));
    EXPECT_EQ(placebouton(5, 30), (Point{418, 163}));
    EXPECT_EQ(placebouton(8, 0), (Point{418, 198}));
}

}
}
