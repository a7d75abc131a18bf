// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/bilanjour.h"

#include "platform/cp1252.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// A status string with `faites` lessons finished at least once.
std::string etat(int faites)
{
    // One character for each lesson, '#' where it was never finished. The marks are 7 apart, so
    // `faites` can go up to 79 before the index passes the end.
    std::string e(550, '#');
    for (int i = 0; i < faites; ++i)
        e[i * 7] = 'l';
    return e;
}

// One day's figures and the text they must give. The expected text is UTF-8 and is converted to
// cp1252 before it is compared.
struct CasBilan {
    const char* nom;
    int leconsjour;
    int pointsjour;
    int faites;
    const char8_t* attendu;
};

// A lesson is worth 20 points, so the mark is points * 5 / lessons, rounded down: 46 * 5 / 3 gives
// 76, and 47 gives 78. Dividing first would give 75 for both. The sentence on the total appears
// only when `faites` is greater than the day's lessons: 12 against 3, but not 3 against 3 or 1
// against 2.
const CasBilan casbilan[] = {
    {"three lessons give the mean of their points out of 100", 3, 46, 3,
     u8"Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 76 sur 100."},
    {"earlier lessons are counted once the learner has more than today's", 3, 46, 12,
     u8"Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 76 sur 100.\r\n\r\n"
     u8"Depuis le début, tu as fait 12 leçons différentes."},
    {"a single lesson, the learner's first ever", 1, 20, 1,
     u8"Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 100 sur 100."},
    {"a single lesson after others", 1, 7, 2,
     u8"Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 35 sur 100.\r\n\r\n"
     u8"Depuis le début, tu as fait 2 leçons différentes."},
    {"a lesson done twice today counts twice in the day, once in the total", 2, 0, 1,
     u8"Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 0 sur 100."},
    {"the mean is an integer quotient", 3, 47, 0,
     u8"Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 78 sur 100."},
};

TEST(BilanJour, TextOfTheDay)
{
    for (const CasBilan& c : casbilan) {
        SCOPED_TRACE(c.nom);
        Module11 g;
        g.leconsjour = c.leconsjour;
        g.pointsjour = c.pointsjour;
        g.etatlecons = etat(c.faites);
        EXPECT_EQ(textebilanjour(g), cp1252(c.attendu));
    }
}

TEST(BilanJour, NoLessonTodayShowsNothing)
{
    Module11 g;
    g.etatlecons = etat(30);
    g.pointsjour = 12; // never without a lesson, but nothing must be divided by zero
    EXPECT_EQ(textebilanjour(g), "");
    // Given no answer, as no box may open.
    RepondeurScripte aucun;
    bilanjour(g);
    EXPECT_TRUE(aucun.boites().empty());
    // With nothing shown, the day's points are not reset either.
    EXPECT_EQ(g.pointsjour, 12);
}

TEST(BilanJour, BoxTitledBilanThenANewDayCount)
{
    Module11 g;
    g.leconsjour = 3;
    g.pointsjour = 46;
    g.etatlecons = etat(3);
    // A single answer is enough, because the second call must open no box.
    RepondeurScripte repondeur{Reponse::ok};
    bilanjour(g);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0],
              (BoiteMessage{QString::fromUtf8("Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 76 sur 100."),
                            "BILAN", Icone::avertissement, Boutons::ok}));
    EXPECT_EQ(g.leconsjour, 0);
    EXPECT_EQ(g.pointsjour, 0);
    bilanjour(g);
    EXPECT_EQ(repondeur.boites().size(), 1u) << "a second summary the same day has nothing to say";
}

TEST(BilanJour, LessonsPassedOverAreNamedAfterTheResultsAndThenForgotten)
{
    const std::string note12 = cp1252(u8"La leçon 12 de «Les quilles» n'a pas pu être jouée : elle ne donne pas assez de mots différents.");
    const std::string note3 = cp1252(u8"La leçon 3 de «Le train» n'a pas pu être jouée : elle ne contient aucun élément utilisable.");
    Module11 g;
    g.etatlecons = etat(1);
    g.leconspassees = {note12, note3};
    // Without results the text starts directly with the first note, with no blank line before it.
    // Composing the text doesn't clear the notes: the box below still has them.
    EXPECT_EQ(textebilanjour(g), note12 + "\r\n\r\n" + note3) << "no lesson finished: the notes alone";

    // One lesson today and one in all, so the sentence on the total stays out and the notes follow
    // the mark.
    g.leconsjour = 1;
    g.pointsjour = 20;
    RepondeurScripte repondeur{Reponse::ok};
    bilanjour(g);
    ASSERT_EQ(repondeur.boites().size(), 1u);
    EXPECT_EQ(repondeur.boites()[0].texte,
              versqstring(cp1252(u8"Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 100 sur 100.\r\n\r\n") + note12
                          + "\r\n\r\n" + note3));
    // Showing the box empties the list, which is why the next call has nothing to say.
    EXPECT_TRUE(g.leconspassees.empty());
    bilanjour(g);
    EXPECT_EQ(repondeur.boites().size(), 1u);
}

}
}
