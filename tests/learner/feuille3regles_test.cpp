// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille3regles.h"

#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace norva {
namespace {

// Checks the lesson sheet in three parts: where each lesson's label sits, which state its number
// shows, and which run the chosen lessons produce. The grid tests compare rangees and grille with
// a table of expected positions, then check the size limits, the pictures and the overlaps. The
// state tests build a status string with one filled slot and read it back through etatlecon. The
// run tests toggle lessons in a ChoixLecons and compare the string from parcours. Activities are
// counted from A = 0, so H is 7.
constexpr int A = 0, D = 3, E = 4, H = 7;

// The grid of each size of activity.

struct CasGrille {
    const char* nom;
    int nblecons;
    Rangees rangees;
    int courtes;
    // Lessons where the layout turns: 16 opens the second row of fifteen, 60 is the last possible
    // tall label and 61 the first short one. Below 60 lessons soixantieme holds the last lesson,
    // and soixanteetunieme is left empty.
    CaseLecon premiere, seizieme, soixantieme, soixanteetunieme, derniere;
};

// Columns are 37 apart from x = 76. Lesson 100 of 100 is the 40th short label, so it falls in the
// third short row, tenth column: x = 76 + 37 * 9, y = 42 + 4 * 63 + 29 * 2 = 352. The step between
// short rows is 29 here but 27 with 115 lessons.
const CasGrille casgrilles[] = {
    {"A: 50 lessons, all tall", 50, {55, 71, 15}, 0,
     {1, true, 76, 55, 0}, {16, true, 76, 126, 5}, {50, true, 76 + 37 * 4, 55 + 71 * 3, 16},
     {}, {50, true, 76 + 37 * 4, 55 + 71 * 3, 16}},
    {"H: 65 lessons, five short", 65, {55, 71, 15}, 5,
     {1, true, 76, 55, 0}, {16, true, 76, 126, 5}, {60, true, 76 + 37 * 14, 55 + 71 * 3, 19},
     {61, false, 76, 55 + 4 * 71, 0}, {65, false, 76 + 37 * 4, 55 + 4 * 71, 0}},
    {"91 to 105 lessons pack the rows closer", 100, {42, 63, 8}, 40,
     {1, true, 76, 42, 0}, {16, true, 76, 105, 5}, {60, true, 76 + 37 * 14, 42 + 63 * 3, 19},
     {61, false, 76, 42 + 4 * 63, 0}, {100, false, 76 + 37 * 9, 42 + 4 * 63 + 29 * 2, 0}},
    {"E: 115 lessons start at 30 with a step of 61", 115, {30, 61, 3}, 55,
     {1, true, 76, 30, 0}, {16, true, 76, 91, 5}, {60, true, 76 + 37 * 14, 30 + 61 * 3, 19},
     {61, false, 76, 30 + 4 * 61, 0}, {115, false, 76 + 37 * 9, 30 + 4 * 61 + 27 * 3, 0}},
};

void attendre(const CaseLecon& c, const CaseLecon& attendue)
{
    SCOPED_TRACE(attendue.lecon);
    EXPECT_EQ(c.lecon, attendue.lecon);
    EXPECT_EQ(c.haute, attendue.haute);
    EXPECT_EQ(c.x, attendue.x);
    EXPECT_EQ(c.y, attendue.y);
    // A short label's picture is not compared, so the 0 in the table asserts nothing for it.
    if (attendue.haute)
        EXPECT_EQ(c.image, attendue.image);
}

TEST(GrilleLecons, PlacesEveryLessonByTheActivitysSize)
{
    for (const CasGrille& c : casgrilles) {
        SCOPED_TRACE(c.nom);
        const Rangees r = rangees(c.nblecons);
        EXPECT_EQ(r.premiere, c.rangees.premiere);
        EXPECT_EQ(r.pas, c.rangees.pas);
        EXPECT_EQ(r.hautconsigne, c.rangees.hautconsigne);

        const std::vector<CaseLecon> cases = grille(c.nblecons);
        // This must stop the test on a mismatch, because the checks below index the vector by
        // lesson number.
        ASSERT_EQ(static_cast<int>(cases.size()), c.nblecons);
        for (int k = 1; k <= c.nblecons; ++k)
            EXPECT_EQ(cases[k - 1].lecon, k) << "in lesson order";
        EXPECT_EQ(std::count_if(cases.begin(), cases.end(), [](const CaseLecon& l) { return !l.haute; }),
                  c.courtes);
        attendre(cases.front(), c.premiere);
        attendre(cases[15], c.seizieme);
        // With 50 lessons this reads index 49, the last lesson, instead of running past the end.
        attendre(cases[std::min(c.nblecons, 60) - 1], c.soixantieme);
        if (c.nblecons > 60)
            attendre(cases[60], c.soixanteetunieme);
        attendre(cases.back(), c.derniere);
    }
}

TEST(GrilleLecons, RowBoundariesSitAt90And105Lessons)
{
    // Each limit is tested on both sides: 90 is the last size starting at 55, and 105 the last
    // starting at 42.
    EXPECT_EQ(rangees(90).premiere, 55);
    EXPECT_EQ(rangees(91).premiere, 42);
    EXPECT_EQ(rangees(105).premiere, 42);
    EXPECT_EQ(rangees(106).premiere, 30);
}

TEST(GrilleLecons, ThreeLessonsShareEachPicture)
{
    const std::vector<CaseLecon> cases = grille(60);
    for (int k = 1; k <= 60; ++k)
        EXPECT_EQ(cases[k - 1].image, (k - 1) / 3) << "lesson " << k;
}

TEST(GrilleLecons, NoLabelOverlapsAnotherAndAllStayOnTheScreen)
{
    for (int n : {45, 50, 55, 65, 100, 115}) {
        SCOPED_TRACE(n);
        const std::vector<CaseLecon> cases = grille(n);
        std::vector<std::pair<int, int>> coins;
        for (const CaseLecon& c : cases) {
            const int bas = c.y + (c.haute ? hauteurhaute : hauteurcourte);
            EXPECT_LE(c.x + largeuretiquette, 640);
            EXPECT_LE(bas, 443);
            for (const CaseLecon& autre : cases) {
                if (autre.lecon == c.lecon)
                    continue;
                const int basautre = autre.y + (autre.haute ? hauteurhaute : hauteurcourte);
                // Labels whose edges just touch count as separate, hence <= rather than <. One
                // free side is enough.
                const bool separees = c.x + largeuretiquette <= autre.x || autre.x + largeuretiquette <= c.x
                    || bas <= autre.y || basautre <= c.y;
                EXPECT_TRUE(separees) << c.lecon << " and " << autre.lecon;
            }
        }
    }
}

// The colour of a lesson's number.

std::string etat(int activite, int lecon, unsigned char code)
{
    std::string e(550, '#');
    // Every other slot keeps '#', so reading the wrong one gives jamaisfinie.
    e[emplacementlecon(fiche(activite), lecon)] = static_cast<char>(code);
    return e;
}

struct CasEtat {
    const char* nom;
    int activite, lecon;
    // The percent plus 48, so 100 % is stored as 148; '#' marks a lesson never finished.
    unsigned char code;
    // An index, not a percent: in the cases below 0 stands for 50 %, 1 for 60 % and 3 for 80 %.
    int critere;
    EtatLecon attendu;
};

const CasEtat casetats[] = {
    {"never finished", A, 1, '#', 1, EtatLecon::jamaisfinie},
    {"0 % is finished, not passed", A, 1, 48, 1, EtatLecon::pasreussie},
    {"criterion 60 %: 55 % is not passed", D, 12, 48 + 55, 1, EtatLecon::pasreussie},
    {"criterion 60 %: 60 % passes", D, 12, 48 + 60, 1, EtatLecon::reussie},
    {"criterion 50 %: 50 % passes", H, 65, 48 + 50, 0, EtatLecon::reussie},
    {"criterion 80 %: 70 % is not passed", A, 50, 48 + 70, 3, EtatLecon::pasreussie},
    {"criterion 80 %: 100 % passes", E, 115, 148, 3, EtatLecon::reussie},
    {"E lesson 61 reads its own slot", E, 61, 48 + 100, 1, EtatLecon::reussie},
};

TEST(EtatLecon, ColoursByTheLastPercentAgainstTheCriterion)
{
    for (const CasEtat& c : casetats) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(etatlecon(etat(c.activite, c.lecon, c.code), c.activite, c.lecon, c.critere), c.attendu);
    }
}

TEST(EtatLecon, ReadsNoNeighbouringSlot)
{
    // Lesson 61 of E is finished; lesson 1 of E and lesson 60 of E are not.
    const std::string e = etat(E, 61, 148);
    EXPECT_EQ(etatlecon(e, E, 1, 1), EtatLecon::jamaisfinie);
    EXPECT_EQ(etatlecon(e, E, 60, 1), EtatLecon::jamaisfinie);
    EXPECT_EQ(etatlecon(e, E, 62, 1), EtatLecon::jamaisfinie);
    // The last lesson of D and the first of E are neighbours in the string.
    const std::string d = etat(D, 50, 148);
    EXPECT_EQ(etatlecon(d, D, 50, 1), EtatLecon::reussie);
    EXPECT_EQ(etatlecon(d, E, 1, 1), EtatLecon::jamaisfinie);
}

TEST(EtatLecon, AShortStatusStringCountsAsNeverFinished)
{
    EXPECT_EQ(etatlecon("", A, 1, 1), EtatLecon::jamaisfinie);
    // Lesson 65 of H lies beyond the ten characters, so the lookup must not index the string
    // blindly.
    EXPECT_EQ(etatlecon(std::string(10, 'x'), H, 65, 1), EtatLecon::jamaisfinie);
    // Lesson 10 of A is the last slot present, and 'x' is 120, thus 120 - 48 = 72 %, above the 60
    // % criterion.
    EXPECT_EQ(etatlecon(std::string(10, 'x'), A, 10, 1), EtatLecon::reussie) << "72 %";
}

// The run built from the chosen lessons.

TEST(ChoixLecons, BuildsTheRunInLessonOrderNotInClickOrder)
{
    ChoixLecons choix(A, 50);
    for (int k : {5, 2, 9})
        choix.basculer(k);
    // A run is one pair per lesson, the activity's letter and then the character 100 + lesson, so
    // lesson 5 gives 105.
    EXPECT_EQ(choix.parcours(), std::string("A") + char(102) + "A" + char(105) + "A" + char(109));
}

TEST(ChoixLecons, ALessonChosenTwiceIsGivenUp)
{
    ChoixLecons choix(D, 50);
    choix.basculer(7);
    EXPECT_TRUE(choix.choisie(7));
    choix.basculer(3);
    choix.basculer(7);
    EXPECT_FALSE(choix.choisie(7));
    EXPECT_EQ(choix.parcours(), std::string("D") + char(103));
    choix.basculer(3);
    EXPECT_EQ(choix.parcours(), "");
}

TEST(ChoixLecons, CoversTheFirstAndLastLessonsAndNothingBeyond)
{
    ChoixLecons choix(E, 115);
    // 0, -1 and 116 are ignored without disturbing the valid choices. The highest lesson, 115,
    // becomes 215, which still fits in one byte.
    for (int k : {0, -1, 116, 115, 1, 61})
        choix.basculer(k);
    EXPECT_FALSE(choix.choisie(0));
    EXPECT_FALSE(choix.choisie(116));
    EXPECT_EQ(choix.parcours(), std::string("E") + char(101) + "E" + char(161) + "E" + char(215));
}

}
}
