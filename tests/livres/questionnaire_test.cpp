// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/questionnaire.h"

#include "livres/banqueformat.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace norva {
namespace {

// Expected texts are typed in UTF-8, while the code under test returns Windows-1252 bytes.
std::string t(const char8_t* utf8) { return cp1252(utf8); }

// The fractions a test wants drawn, in order; running out is a fault of the test.
Fraction serie(std::initializer_list<double> fractions)
{
    // The queue is shared, so copies of the returned function go on drawing from the same series
    // instead of each starting again. The pointer also lets a non-mutable lambda remove elements.
    auto reste = std::make_shared<std::deque<double>>(fractions);
    return [reste] {
        // ADD_FAILURE records the fault without leaving the function, so a value still has to be
        // returned.
        if (reste->empty()) {
            ADD_FAILURE() << "more fractions drawn than the test planned";
            return 0.0;
        }
        const double f = reste->front();
        reste->pop_front();
        return f;
    };
}

// A questionnaire record with the given item slots (slot 1 first).
std::string fiche(std::initializer_list<std::string> slots)
{
    // Slots not named keep the content of an empty record. An empty string uses up a slot, which
    // is how a test leaves a gap between two items.
    std::string f = fichevide();
    int k = 1;
    for (const std::string& slot : slots)
        placeritem(f, k++, slot);
    return f;
}

// `livrechoisi` of a book, as the screen builds it from the index.
std::string livre(const std::string& code, const std::string& titre, int numero)
{
    return livrechoisi(enregistrementindex(code, titre, 1, 6), numero);
}

// An entry of `dernierslivres`.
std::string entree(const std::string& code, const std::string& titre, int resultat)
{
    // An entry is 54 bytes: 8 + 45 + 1. The result is a single character, 33 + result, so 0 is
    // stored as "!" and 25 as ":".
    return ajuster(code, 8) + ajuster(titre, 45) + static_cast<char>(33 + resultat);
}

TEST(ItemsUtilisables, KeepsTheItemsWithAQuestionAndThreeAnswers)
{
    // Built by count, because a literal holding just a zero byte would convert to an empty string.
    const std::string nul(1, '\0');
    const std::string f = fiche({
        "Qui?\\Paul\\Marie\\Luc",                  // usable
        "",                                        // an empty slot between used ones
        "  Quand?\\Hier\\Demain\\Jamais\\Lundi  ", // trimmed, four answers
        "Ou?\\Ici\\La",                            // only two answers
        "Quoi?\\Un\\   \\Trois\\Quatre",           // a blank answer ends the count
        nul + "Cache?\\A\\B\\C",                   // a slot starting with NUL is empty
        "\\A\\B\\C",                               // no question
        "Comment?\\Vite\\Lentement\\Bien\\",       // a trailing backslash
    });
    // A backslash is added to every usable item, even one that already ends with it, hence the
    // doubled one on the last. melangerquestion() skips the empty part this leaves.
    const std::vector<std::string> attendus = {"Qui?\\Paul\\Marie\\Luc\\", "Quand?\\Hier\\Demain\\Jamais\\Lundi\\",
                                               "Comment?\\Vite\\Lentement\\Bien\\\\"};
    EXPECT_EQ(itemsutilisables(f), attendus);
}

// Slot 20 is the last one. The 19 empty slots before it must not stop the search.
TEST(ItemsUtilisables, TheTwentiethSlotCounts)
{
    std::string f = fichevide();
    placeritem(f, 20, "Dernier?\\Oui\\Non\\Peut-etre");
    EXPECT_EQ(itemsutilisables(f), std::vector<std::string>{"Dernier?\\Oui\\Non\\Peut-etre\\"});
    EXPECT_TRUE(itemsutilisables(fichevide()).empty());
}

TEST(TirageQuestions, DrawsDifferentItemsInTheOrderDrawn)
{
    // n = 7: e = fraction x 8 rounded, halves to even, kept within 1..7.
    struct Cas {
        const char* nom;
        int nbitems;
        std::initializer_list<double> fractions;
        std::vector<int> attendu;
    };
    // In the second case 0.26 x 8 = 2.08 gives 2 again and 0.8 x 8 = 6.4 gives 6 again, so seven
    // fractions are needed for five questions. With three items the factor is 4: 0.9 gives 3.6,
    // rounded to 4 and lowered to 3; 0.5 gives 2; 0.1 gives 0.4, rounded to 0 and raised to 1.
    const Cas cas[] = {
        {"five of seven", 7, {0.25, 0.5, 0.75, 0.125, 0.875}, {2, 4, 6, 1, 7}},
        {"a repeated item is drawn again", 7, {0.25, 0.26, 0.5, 0.38, 0.75, 0.8, 0.125}, {2, 4, 3, 6, 1}},
        // 0 is raised to 1, 7.92 lowered to 7; 2.5 goes to 2 and 3.5 to 4, then 4.5 to 4 again.
        {"out of range and halves", 7, {0.0, 0.99, 0.3125, 0.4375, 0.5625, 0.625}, {1, 7, 2, 4, 5}},
        {"all of three items", 3, {0.9, 0.5, 0.1}, {3, 2, 1}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(tirerquestions(c.nbitems, serie(c.fractions)), c.attendu) << c.nom;
}

// Uses the program's own random source, so it checks properties that hold whatever is drawn: the
// count, the range and no repetition. It covers 3 items up to the 20 slots of a record.
TEST(TirageQuestions, NeverMoreThanFiveNorTheSameTwice)
{
    const Fraction hasard = fractionprogramme();
    for (int n = 3; n <= 20; ++n) {
        const std::vector<int> ordre = tirerquestions(n, hasard);
        EXPECT_EQ(ordre.size(), static_cast<std::size_t>(std::min(n, 5)));
        // A set drops duplicates, so equal sizes mean that the questions all differ.
        EXPECT_EQ(std::set<int>(ordre.begin(), ordre.end()).size(), ordre.size());
        for (int e : ordre) {
            EXPECT_GE(e, 1);
            EXPECT_LE(e, n);
        }
    }
}

// The right answer comes first in an item and is then exchanged several times with the place
// drawn. "Aucune de ces réponses" takes no part in the exchanges and is added at the end.
TEST(MelangeQuestion, TheRightAnswerMovesAndNoneOfTheseStaysLast)
{
    const std::string aucune = t(u8"Aucune de ces réponses");
    struct Cas {
        const char* nom;
        std::string item;
        std::initializer_list<double> fractions;
        std::vector<std::string> choix;
        // Counted from 1, as are the places a learner chooses.
        int bonne;
    };
    // Three answers: u = fraction x 3 + 1 rounded, at most 3; u differing from the right
    // answer's place exchanges them.
    const Cas cas[] = {
        {"never moved",
         "Qui?\\Paul\\Marie\\Luc\\",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"Paul", "Marie", "Luc", aucune},
         1},
        {"moved to the last answer",
         "Qui?\\Paul\\Marie\\Luc\\",
         {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
         {"Luc", "Marie", "Paul", aucune},
         3},
        {"moved twice",
         "Qui?\\Paul\\Marie\\Luc\\",
         {0.4, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9},
         {"Marie", "Luc", "Paul", aucune},
         3},
        {"four answers, parts trimmed and empty ones skipped",
         "  Quand? \\ Hier\\\\Demain \\Jamais\\Lundi\\",
         {0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25},
         {"Demain", "Hier", "Jamais", "Lundi", aucune},
         2},
        {"back and forth",
         "Q\\Bon\\B\\C\\",
         {0.9, 0, 0.9, 0, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4},
         {"B", "Bon", "C", aucune},
         2},
        {"beyond four answers the rest is left out",
         "Q\\Bon\\B\\C\\D\\E\\F\\",
         {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99},
         {"D", "B", "C", "Bon", aucune},
         4},
    };
    // "Moved twice" in numbers: 0.4 x 3 + 1 = 2.2 gives place 2, so Paul and Marie change places;
    // 0.9 x 3 + 1 = 3.7 rounds to 4, is cut to 3, and Paul changes with Luc. The later 0.9s find
    // him there and move nothing. With four answers the factor is 4, so 0.25 gives place 2. Ten
    // fractions have to be enough, since serie() reports an eleventh draw.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QuestionMelangee q = melangerquestion(c.item, serie(c.fractions));
        EXPECT_EQ(q.choix, c.choix);
        EXPECT_EQ(q.bonneposition, c.bonne);
    }
    EXPECT_EQ(melangerquestion("  Quand? \\Hier\\Demain\\Jamais\\", serie({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})).question,
              "Quand?");
}

// The right answer ends at the last place drawn. With four answers, place 1 needs a fraction under
// about 0.125, which makes it the rarest, near one time in eight; 200 rounds make missing it
// practically impossible.
TEST(MelangeQuestion, TheRightAnswerIsAlwaysWhereItIsSaid)
{
    const Fraction hasard = fractionprogramme();
    std::set<int> places;
    for (int fois = 0; fois < 200; ++fois) {
        const QuestionMelangee q = melangerquestion("Qui?\\Juste\\Faux1\\Faux2\\Faux3\\", hasard);
        // Fatal on purpose: the next check indexes choix, which must not happen with a list of
        // another size.
        ASSERT_EQ(q.choix.size(), 5u);
        EXPECT_EQ(q.choix[q.bonneposition - 1], "Juste");
        EXPECT_EQ(q.choix.back(), t(u8"Aucune de ces réponses"));
        places.insert(q.bonneposition);
    }
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4})) << "the right answer reaches every place";
}

// The first choice weighs more: 3 points when right, against 1 for the second. Being right twice
// earns 5, one more than their sum, so a question is worth at most 5.
TEST(Points, TwoChoicesPerQuestion)
{
    struct Cas {
        const char* nom;
        int premier, second, points;
    };
    // The right answer is at place 2; place 4 is "Aucune de ces réponses".
    const Cas cas[] = {
        {"both choices right", 2, 2, 5},          {"first right, second wrong", 2, 3, 3},
        {"first wrong, second right", 1, 2, 1},   {"both wrong", 1, 3, 0},
        {"the same wrong answer twice", 3, 3, 0}, {"none of these is never right", 4, 4, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pointsquestion(c.premier, c.second, 2), c.points) << c.nom;
}

// The maximum is 5 points a question: 25, 20 or 15. The result is scaled to 25 and cut, not
// rounded: 14 x 25 / 15 = 23.3 gives 23, and 1 x 25 / 15 = 1.67 gives 1.
TEST(Resultat, OutOfTwentyFiveForFiveFourAndThreeQuestions)
{
    struct Cas {
        int obtenus, maximum, resultat;
    };
    const Cas cas[] = {{25, 25, 25}, {19, 25, 19}, {0, 25, 0}, {13, 20, 16},
                       {20, 20, 25}, {14, 15, 23}, {1, 15, 1}, {15, 15, 25}};
    for (const Cas& c : cas)
        EXPECT_EQ(resultatsur25(c.obtenus, c.maximum), c.resultat) << c.obtenus << "/" << c.maximum;
}

// The criterion is an index, not a percentage. It is -1 that removes the threshold; 0 already asks
// for 8 out of 25.
TEST(Seuil, FromTheInclusionCriterion)
{
    const std::pair<int, int> cas[] = {{-1, 0}, {0, 8}, {1, 10}, {2, 13}, {3, 15}};
    for (auto [critere, seuil] : cas)
        EXPECT_EQ(seuillivre(critere), seuil) << critere;
}

// Codes are packed in groups of 8 bytes without separators, so a plain text search would find
// false matches: "12345LIV" does occur, but at byte 11, which is not a multiple of 8.
TEST(Codes, FoundOnlyAtCodeBoundaries)
{
    const std::string codeslus = "ABC     XYZ12345LIVRE1  ";
    EXPECT_TRUE(dejalu(codeslus, "ABC"));
    EXPECT_TRUE(dejalu(codeslus, "XYZ12345"));
    EXPECT_TRUE(dejalu(codeslus, "LIVRE1"));
    EXPECT_FALSE(dejalu(codeslus, "12345LIV")) << "across two codes";
    // Compared as the padded "LIVRE   ", which differs from "LIVRE1  "; a prefix is not a match.
    EXPECT_FALSE(dejalu(codeslus, "LIVRE"));
    EXPECT_FALSE(dejalu(codeslus, "abc"));
    EXPECT_TRUE(dejalu(codeslus, "XYZ123456")) << "cut to 8 characters";
    EXPECT_FALSE(dejalu("", "ABC"));
}

// The string is the 53 bytes of code and title, then the book number right-aligned on 5.
TEST(Livre, NumberAndTitleOfTheBookChosen)
{
    const std::string choisi = livre("ABC", "Le petit prince", 1234);
    EXPECT_EQ(choisi.size(), 53u + 5u);
    EXPECT_EQ(choisi.substr(0, 8), "ABC     ");
    EXPECT_EQ(choisi.substr(53), " 1234");
    EXPECT_EQ(numerolivre(choisi), 1234);
    EXPECT_EQ(titrelivre(choisi), "Le petit prince");
    // -1 marks a number that is absent or not made of digits alone. It cannot be 0, which is a
    // valid book number.
    EXPECT_EQ(numerolivre(choisi.substr(0, 53)), -1);
    EXPECT_EQ(numerolivre(choisi.substr(0, 53) + " 12x"), -1);
    EXPECT_EQ(numerolivre(livre("ABC", "", 0)), 0);
}

// A learner with some history and the program's default parameters.
class Conclure : public ::testing::Test {
protected:
    Conclure()
    {
        g.prenomeleve = "MARIE";
        // Criterion 2 means a threshold of 13, the value the tests below are built around.
        g.criterelivre = 2;
        g.certificatfrequence = 0;
        // 0 allows a retry and 1 forbids it, the reverse of what the name suggests at first sight.
        g.reprisepermise = 0;
        g.nblivres = 3;
        g.nbquestionnaires = 6;
        // The two lists run in opposite directions: codes are added at the end, while the latest
        // books are put in front.
        g.codeslus = "AAA     BBB     ";
        g.dernierslivres = entree("BBB", "Deux", 20) + entree("AAA", "Un", 25);
    }

    Module11 g;
    const std::string choisi = livre("CCC", "Trois", 42);
};

// A result of 22 reaches the threshold of 13, so counters, codes and latest books all change. The
// message quotes the count after the increase, 4 and not 3.
TEST_F(Conclure, ABookIncludedJoinsTheLibrary)
{
    const Conclusion c = conclurequestionnaire(g, choisi, 22);
    EXPECT_TRUE(c.inclus);
    EXPECT_EQ(c.seuil, 13);
    EXPECT_EQ(c.message,
              t(u8"C'est excellent!\r\n\r\nTu te souviens très bien du livre que tu as lu.\r\n\r\n"
                u8"Tu as obtenu 22 sur 25.\r\n\r\nJe place ce livre dans ta bibliothèque personnelle."
                u8"\r\n\r\nJusqu'à présent, tu as lu 4 livres."));
    EXPECT_EQ(g.nblivres, 4);
    EXPECT_EQ(g.nbquestionnaires, 7);
    EXPECT_EQ(g.codeslus, "AAA     BBB     CCC     ");
    EXPECT_EQ(g.dernierslivres, entree("CCC", "Trois", 22) + entree("BBB", "Deux", 20) + entree("AAA", "Un", 25));
    EXPECT_EQ(g.reprise, "");
    // The fourth book is not a multiple of five, so no certificate falls due.
    EXPECT_EQ(g.certificatdu, 0);
}

// Pins both ends of most bands: 0 to 4, 5 to 9, 10 to 14, 15 to 19, 20 to 24, and 25 by itself.
TEST_F(Conclure, ResultBands)
{
    const std::pair<int, const char8_t*> cas[] = {
        {0,
         u8"On dirait que tu as répondu au hasard.\r\n\r\nJ'ai l'impression que tu n'as pas vraiment lu ce livre."},
        {4, u8"On dirait que tu as répondu au hasard."},
        {5, u8"Ton résultat est insuffisant.\r\n\r\nQuand tu lis, sois attentif; ne te laisse pas distraire."},
        {9, u8"Ton résultat est insuffisant."},
        {10, u8"Ton résultat est faible.\r\n\r\nVa chercher un autre livre et montre-moi que tu peux faire mieux."},
        {14, u8"Ton résultat est faible."},
        {15, u8"Tu peux faire mieux!\r\n\r\nEssaie d'être plus attentif quand tu liras ton prochain livre."},
        {19, u8"Tu peux faire mieux!"},
        {20, u8"C'est excellent!"},
        {24, u8"C'est excellent!"},
        {25,
         u8"Fantastique!  Super!\r\n\r\nTu as bien répondu à toutes les questions.\r\n\r\nTu as obtenu 25 "},
    };
    for (auto [resultat, debut] : cas) {
        // conclurequestionnaire() changes the learner, so every result starts from a fresh copy;
        // otherwise the code and any retry kept would carry over to the next case.
        Module11 copie = g;
        const Conclusion c = conclurequestionnaire(copie, choisi, resultat);
        // rfind with position 0 tests whether the message starts with the expected text. What
        // follows depends on the threshold and is checked elsewhere.
        EXPECT_EQ(c.message.rfind(t(debut), 0), 0u) << resultat << ": " << versutf8(c.message);
    }
}

// Criterion 1 asks for 10 out of 25, and the threshold itself passes.
TEST_F(Conclure, CriterionFortyPercentIncludesTenNotNine)
{
    g.criterelivre = 1;
    // Copied before the first call, so that the failing case below also starts from three books.
    Module11 dix = g;
    EXPECT_TRUE(conclurequestionnaire(dix, choisi, 10).inclus);
    EXPECT_EQ(dix.nblivres, 4);

    const Conclusion neuf = conclurequestionnaire(g, choisi, 9);
    EXPECT_FALSE(neuf.inclus);
    EXPECT_EQ(neuf.message,
              t(u8"Ton résultat est insuffisant.\r\n\r\nQuand tu lis, sois attentif; ne te laisse pas "
                u8"distraire.\r\n\r\nTu as obtenu 9 sur 25.\r\n\r\nComme ton résultat est inférieur à "
                u8"10,\r\nje ne place pas ce livre dans ta bibliothèque personnelle."));
    EXPECT_EQ(g.nblivres, 3);
    // Two entries of 54 bytes, as before: a failed book does not join the latest ones, though its
    // code is remembered.
    EXPECT_EQ(g.dernierslivres.size(), 108u);
    EXPECT_EQ(g.nbquestionnaires, 7) << "answered, even when failed";
    EXPECT_EQ(g.codeslus, "AAA     BBB     CCC     ");
    EXPECT_EQ(g.reprise, choisi) << "kept for a retry";
}

// With threshold 0 even a result of 0 counts as included, and the message drops the sentence about
// the personal library.
TEST_F(Conclure, CriterionZeroIncludesEveryResultWithoutTalkingOfTheLibrary)
{
    g.criterelivre = -1;
    g.nblivres = 0;
    const Conclusion c = conclurequestionnaire(g, choisi, 0);
    EXPECT_TRUE(c.inclus);
    EXPECT_EQ(c.seuil, 0);
    EXPECT_EQ(c.message,
              t(u8"On dirait que tu as répondu au hasard.\r\n\r\nJ'ai l'impression que tu n'as pas vraiment "
                u8"lu ce livre.\r\n\r\nTu as obtenu 0 sur 25."))
        << "the first book: no count either";
    EXPECT_EQ(g.nblivres, 1);
}

// A failure keeps the book when no retry is pending and clears it when one is. The same call made
// twice therefore gives opposite outcomes, depending on g.reprise.
TEST_F(Conclure, ARetryIsKeptOnceAtMost)
{
    // First failure: kept. Failed retry: cleared, so no third attempt.
    conclurequestionnaire(g, choisi, 3);
    EXPECT_EQ(g.reprise, choisi);
    conclurequestionnaire(g, choisi, 3);
    EXPECT_EQ(g.reprise, "");
    // The counter went from 6 to 7 once: a code already in codeslus is not counted again.
    EXPECT_EQ(g.nbquestionnaires, 7) << "the code was remembered at the first attempt";

    // A retry that passes clears it too.
    conclurequestionnaire(g, choisi, 3);
    conclurequestionnaire(g, choisi, 20);
    EXPECT_EQ(g.reprise, "");
    // One pass among the four calls, so one book more.
    EXPECT_EQ(g.nblivres, 4);
}

TEST_F(Conclure, WithoutRetriesNothingIsKept)
{
    g.reprisepermise = 1;
    conclurequestionnaire(g, choisi, 3);
    EXPECT_EQ(g.reprise, "");
}

// Frequency 0 gives a certificate every five books, 1 every ten, and 2 none. A certificate due is
// marked by -1, not 1.
TEST_F(Conclure, ACertificateEveryFiveOrTenBooks)
{
    struct Cas {
        int frequence, avant, du;
    };
    const Cas cas[] = {{0, 4, -1}, {0, 5, 0}, {0, 9, -1}, {1, 4, 0}, {1, 9, -1}, {1, 19, -1}, {2, 4, 0}, {2, 9, 0}};
    for (const Cas& c : cas) {
        Module11 e = g;
        e.certificatfrequence = c.frequence;
        // This is the count before the call, so the book that decides is the next one: 4 tests the
        // fifth book.
        e.nblivres = c.avant;
        e.certificatdu = 0;
        conclurequestionnaire(e, choisi, 20);
        EXPECT_EQ(e.certificatdu, c.du) << "parameter " << c.frequence << ", book " << c.avant + 1;
    }
    // The sixth book is not a multiple of five, so the mark left by the fifth is reset rather than
    // kept until printing.
    g.nblivres = 5;
    g.certificatdu = -1;
    conclurequestionnaire(g, choisi, 20);
    EXPECT_EQ(g.certificatdu, 0) << "an unprinted certificate gives way to the next book";
}

// The new entry goes in front and the oldest, OLD9, drops off the end. Ten entries make 10 x 54 =
// 540 bytes, and the last starts at 9 x 54 = 486, where OLD8 now stands.
TEST_F(Conclure, TheLastBooksKeepTen)
{
    g.dernierslivres.clear();
    for (int i = 0; i < 10; ++i)
        g.dernierslivres += entree("OLD" + std::to_string(i), "Ancien", 15);
    conclurequestionnaire(g, choisi, 25);
    EXPECT_EQ(g.dernierslivres.size(), 540u);
    EXPECT_EQ(g.dernierslivres.substr(0, 54), entree("CCC", "Trois", 25));
    EXPECT_EQ(g.dernierslivres.substr(486, 8), "OLD8    ");
}

// The list stops at 500 codes, 4000 bytes. Past that the result, the book and the questionnaire
// still count, but the code is not added and no older one is pushed out.
TEST_F(Conclure, AFullListOfCodesStillScoresButForgetsTheCode)
{
    g.codeslus.clear();
    for (int i = 0; i < 500; ++i)
        g.codeslus += ajuster("L" + std::to_string(i), 8);
    const std::string avant = g.codeslus;
    const Conclusion c = conclurequestionnaire(g, choisi, 20);
    EXPECT_TRUE(c.inclus);
    EXPECT_EQ(g.nblivres, 4);
    EXPECT_EQ(g.codeslus, avant);
    EXPECT_EQ(g.nbquestionnaires, 7);
    EXPECT_FALSE(dejalu(g.codeslus, "CCC")) << "it can be answered again later";
}

// Without any book passed, the text is a general welcome that does not use the first name, even
// though it is set.
TEST(Bienvenue, ANewReader)
{
    Module11 g;
    g.prenomeleve = "MARIE";
    EXPECT_EQ(
        textebienvenue(g),
        t(u8"Bienvenue au logiciel NORVA-LIVRES.\r\n\r\nLa lecture te fera vivre mille et une aventures et te "
          u8"permettra de découvrir les merveilles de notre monde.\r\n\r\nPour bien apprécier tes livres, tu "
          u8"dois les lire attentivement afin de pouvoir les raconter à d'autres.\r\n\r\nPour vérifier si tu as "
          u8"bien lu tes livres, je vais te poser quelques questions."));
}

TEST(Bienvenue, TheLastResults)
{
    Module11 g;
    g.prenomeleve = "MARIE";
    g.nblivres = 1;
    // The spaces around the title must disappear from the text. With a single book, both "livre"
    // and "dernier livre" stay singular.
    g.dernierslivres = entree("AAA", "  Un ", 25);
    EXPECT_EQ(textebienvenue(g),
              t(u8"Bonjour MARIE !\r\n\r\nDepuis que tu me demandes de vérifier tes lectures, tu as réussi le "
                u8"questionnaire de\r\n 1 livre.\r\n\r\nVoici les résultats que tu as obtenus au questionnaire du "
                u8"dernier livre :\r\nUn (25/25)\r\n"));

    g.nblivres = 7;
    // Without a threshold nothing is passed or failed, so the text says "répondu au questionnaire"
    // instead of "réussi le questionnaire".
    g.criterelivre = -1;
    g.dernierslivres.clear();
    // Counts down because the latest book comes first. Seven entries are stored and five shown,
    // with results from 17 down to 13.
    for (int i = 7; i >= 1; --i)
        g.dernierslivres += entree("C" + std::to_string(i), "Livre " + std::to_string(i), 10 + i);
    EXPECT_EQ(textebienvenue(g),
              t(u8"Bonjour MARIE !\r\n\r\nDepuis que tu me demandes de vérifier tes lectures, tu as répondu au "
                u8"questionnaire de\r\n 7 livres.\r\n\r\nVoici les résultats que tu as obtenus au questionnaire des 5 "
                u8"derniers livres :\r\nLivre 7 (17/25)\r\nLivre 6 (16/25)\r\nLivre 5 (15/25)\r\nLivre 4 (14/25)\r\n"
                u8"Livre 3 (13/25)\r\n"));

    // The entry without a title hides C0 behind it as well. The heading turns singular because it
    // follows the entries shown, one here, and not nblivres, still 7.
    g.dernierslivres = entree("C2", "Deux", 20) + entree("C1", "", 20) + entree("C0", "Zero", 20);
    const std::string texte = textebienvenue(g);
    const std::string fin = t(u8"questionnaire du dernier livre :\r\nDeux (20/25)\r\n");
    // The min() keeps the start from wrapping round when the text is shorter than the ending, so
    // the test fails on the comparison instead of throwing.
    EXPECT_EQ(texte.substr(texte.size() - std::min(texte.size(), fin.size())), fin)
        << "an entry without a title ends the list";
}

// The title in the retry question is taken from g.reprise, the same string conclurequestionnaire()
// keeps after a failure.
TEST(Questions, RetryAndCertificate)
{
    Module11 g;
    g.reprise = livre("CCC", "Le grand voyage", 42);
    EXPECT_EQ(questionreprise(g, false),
              t(u8"Tu n'as pas réussi le questionnaire du livre\r\n«Le grand voyage».\r\n\r\nDésires-tu te reprendre "
                u8"en répondant à une deuxième série de questions sur ce livre?"));
    // The second argument adds one paragraph about the "Annuler" button and leaves the rest
    // unchanged, so the expected text is built from the first form.
    EXPECT_EQ(
        questionreprise(g, true),
        questionreprise(g, false)
            + t(u8"\r\n\r\nSi tu désires répondre au questionnaire plus tard ou une autre journée, appuie sur le "
                u8"bouton «Annuler»."));
    g.nblivres = 10;
    EXPECT_EQ(questioncertificat(g),
              t(u8"Jusqu'à présent, tu as réussi le questionnaire de 10 livres.\r\n\r\n"
                u8"Désires-tu imprimer ton certificat?"));
    // A count of one never meets a plural.
    g.nblivres = 1;
    EXPECT_EQ(questioncertificat(g),
              t(u8"Jusqu'à présent, tu as réussi le questionnaire de 1 livre.\r\n\r\n"
                u8"Désires-tu imprimer ton certificat?"));
}

}
}
