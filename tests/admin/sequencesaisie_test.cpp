// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/sequencesaisie.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the rules for typing lessons without opening a screen: counting them, judging one key at
// a given cursor position, and wording the count, the refusal message and the help panel. The
// key's verdict depends on the text already there, so each table row gives a text, a position and
// the expected answer. Texts come back in cp1252 and are turned into UTF-8 before they are
// compared with the literals here.
TEST(SaisieSequence, CountsLettersFollowedByADigit)
{
    struct Cas {
        const char* texte;
        int codes;
    };
    // Only a letter directly followed by a digit counts, so A 1 0 gives 0 and the stray 0 in A1 0
    // B2 adds nothing. The letter itself is not checked: Z5 counts although Z cannot be typed.
    const Cas cas[] = {
        {"", 0},       {"A", 0},          {"A1", 1},          {"A10 B20 C18 D50 ", 4},
        {"A 1 0", 0},  {"A1 0 B2", 2},    {"I5 Z5", 2},       {"12 34", 0},
        {"A10\r\nB2", 2},
    };
    for (const auto& c : cas)
        EXPECT_EQ(compterlecons(c.texte), c.codes) << c.texte;
}

TEST(SaisieSequence, CountLabelIsEmptyBelowTwoCodes)
{
    EXPECT_EQ(etiquettecompte(0), "");
    EXPECT_EQ(etiquettecompte(1), "");
    EXPECT_EQ(versutf8(etiquettecompte(2)), "Cette séquence compte 2 leçons.");
    EXPECT_EQ(versutf8(etiquettecompte(400)), "Cette séquence compte 400 leçons.");
}

TEST(SaisieSequence, TakesBlanksDigitsAndTheLettersAToI)
{
    struct Cas {
        const char* texte;
        std::size_t position;
        char touche;
        Verdict verdict;
        char caractere;
    };
    // The capital is returned even when the key is refused, as j gives J. A digit or a blank
    // cannot come first, and a digit cannot follow a blank. The byte E9 is é in cp1252 and comes
    // back unchanged.
    const Cas cas[] = {
        {"", 0, 'a', Verdict::acceptee, 'A'},
        {"", 0, 'I', Verdict::acceptee, 'I'},
        {"", 0, 'Z', Verdict::refusee, 'Z'},
        {"", 0, 'j', Verdict::refusee, 'J'},
        {"", 0, '5', Verdict::refusee, '5'},
        {"", 0, ' ', Verdict::refusee, ' '},
        {"A", 1, '1', Verdict::acceptee, '1'},
        {"A1", 2, ' ', Verdict::acceptee, ' '},
        {"A1 ", 3, '2', Verdict::refusee, '2'},
        {"A1 ", 3, 'b', Verdict::acceptee, 'B'},
        {"A", 1, 'b', Verdict::refusee, 'B'},
        {"A1", 2, ',', Verdict::refusee, ','},
        {"A1", 2, '\xE9', Verdict::refusee, '\xE9'},
        // Only the character before counts: a letter may go before another.
        {"A10", 0, 'B', Verdict::acceptee, 'B'},
        // Blanks go between digits, which the saving joins again.
        {"A10", 2, ' ', Verdict::acceptee, ' '},
    };
    for (const auto& c : cas) {
        const Frappe f = frappelecon(c.texte, c.position, c.touche);
        EXPECT_EQ(f.verdict, c.verdict) << c.texte << " + " << c.touche;
        EXPECT_EQ(f.caractere, c.caractere) << c.texte << " + " << c.touche;
    }
}

// A number of four digits or more is never a lesson: it is refused with a message, wherever the
// digit goes in the number, blanks between digits included, as the saving would join them.
TEST(SaisieSequence, RefusesAFourthDigitInALessonNumber)
{
    struct Cas {
        const char* texte;
        std::size_t position;
        Verdict verdict;
    };
    // The digit 1 is tried in each row. In E1 15 it would give E11 15, joined as E1115, four
    // digits. In E115 A1 it gives A11: the digits of the lesson before do not count.
    const Cas cas[] = {
        {"E11", 3, Verdict::acceptee},
        {"E115", 4, Verdict::tropdechiffres},
        {"E115", 1, Verdict::tropdechiffres},
        {"E1 15", 2, Verdict::tropdechiffres},
        {"E115 A1", 7, Verdict::acceptee},
        {"E115 A", 6, Verdict::acceptee},
        {"A99 B", 5, Verdict::acceptee},
    };
    for (const auto& c : cas)
        EXPECT_EQ(frappelecon(c.texte, c.position, '1').verdict, c.verdict) << c.texte << " at " << c.position;
    EXPECT_NE(versutf8(messagetropdechiffres("\r\n")).find("trois chiffres"), std::string::npos);
}

TEST(SaisieSequence, Takes400CodesAndNothingMore)
{
    std::string texte;
    for (int i = 0; i < 399; ++i)
        texte += "A1 ";
    // B alone is not yet a lesson, so the 400th can be started after 399.
    EXPECT_EQ(frappelecon(texte, texte.size(), 'B').verdict, Verdict::acceptee);
    texte += "B1";
    // At 400 even 2 is refused, though it would only turn B1 into B12 and add no lesson.
    for (char touche : {' ', '2', 'C'})
        EXPECT_EQ(frappelecon(texte, texte.size(), touche).verdict, Verdict::refusee) << touche;
    EXPECT_EQ(frappelecon(texte, 0, 'C').verdict, Verdict::refusee);
}

TEST(SaisieSequence, HelpPanelNamesEveryActivityInTwoColumns)
{
    EXPECT_EQ(versutf8(enteteaide()), "Indiquer la lettre de l'activité suivie immédiatement du numéro de la leçon.");
    const auto lignes = lignesaide();
    // Must stop the test on another size, since the loop below indexes two arrays of five.
    ASSERT_EQ(lignes.size(), 5u);
    const char* gauche[] = {"A : Les jumeaux", "B : Le jeu de cache-cache", "C : Le train", "D : La forteresse",
                            "E : Les quilles"};
    const char* droite[] = {"F : Le pêcheur", "G : Le tableau", "H : L'avion", "", "(Exemples : A10 B20 C18 D50)"};
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(versutf8(lignes[i].gauche), gauche[i]);
        EXPECT_EQ(versutf8(lignes[i].droite), droite[i]);
    }
}

}
}
