// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lecteurtexte.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva {
namespace {

// The parameter file as the program writes it: fields followed by CR, each group ended by
// CR LF, integers as " 1 " and "-1 ", the reserved texts empty.
const std::string fichierparametres =
    "C:\\ELEVES\\\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 2024 \r\n"
    "\r\r\r 1 \r 0 \r 0 \r\n";

TEST(LecteurTexte, ReadsTheParameterFileLayout)
{
    LecteurTexte lecteur(fichierparametres);
    std::string dossier;
    ASSERT_TRUE(lecteur.champtexte(dossier));
    EXPECT_EQ(dossier, "C:\\ELEVES\\");
    std::vector<int> groupe1;
    for (int i = 0; i < 8; ++i) {
        // 99 appears nowhere in the file, so a call that returned true without storing a number
        // would show in the comparison with the expected group.
        int valeur = 99;
        ASSERT_TRUE(lecteur.champentier(valeur)) << i;
        groupe1.push_back(valeur);
    }
    EXPECT_EQ(groupe1, (std::vector<int>{-1, -1, 1, 0, 1, 0, -1, 2024}));
    // The eighth integer must take its whole CR LF as one delimiter. If the LF stayed behind, it
    // would read as an empty text of its own, and the three reads here would stop one CR short of
    // the next integer.
    for (int i = 0; i < 3; ++i) {
        std::string reserve = "x";
        ASSERT_TRUE(lecteur.champtexte(reserve)) << i;
        EXPECT_EQ(reserve, "") << i;
    }
    int reprise = 99, reserve1 = 99, reserve2 = 99;
    EXPECT_TRUE(lecteur.champentier(reprise));
    EXPECT_TRUE(lecteur.champentier(reserve1));
    EXPECT_TRUE(lecteur.champentier(reserve2));
    EXPECT_EQ(reprise, 1);
    EXPECT_EQ(reserve2, 0);
    // The last integer takes the closing CR LF with it, so the end is reached at once and no empty
    // field is reported after it.
    EXPECT_TRUE(lecteur.fin());
    EXPECT_FALSE(lecteur.champentier(reserve2));
    EXPECT_FALSE(lecteur.champtexte(dossier));
}

TEST(LecteurTexte, AShortFileFailsAtTheFirstMissingFieldAndKeepsWhatWasRead)
{
    // Only the first group survived.
    LecteurTexte lecteur(fichierparametres.substr(0, fichierparametres.find('\n') + 1));
    std::string texte;
    int valeur = 0;
    ASSERT_TRUE(lecteur.champtexte(texte));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(lecteur.champentier(valeur));
    EXPECT_EQ(valeur, 2024);
    // The cut falls just after the first LF, so the reader is already at the end. A refused read
    // must leave its argument alone: the folder and 2024 are still there afterwards, which lets a
    // caller keep what it had before the call.
    EXPECT_FALSE(lecteur.champtexte(texte));
    EXPECT_EQ(texte, "C:\\ELEVES\\");
    EXPECT_FALSE(lecteur.champentier(valeur));
    EXPECT_EQ(valeur, 2024);
}

// Collects text fields until the first refusal, so the size of the list tells an empty field from
// no field: CR LF alone gives one empty string, an empty input gives an empty list. The loop ends
// only because a read at the end returns false.
std::vector<std::string> champs(const std::string& octets)
{
    LecteurTexte lecteur(octets);
    std::vector<std::string> lus;
    std::string champ;
    while (lecteur.champtexte(champ))
        lus.push_back(champ);
    return lus;
}

TEST(LecteurTexte, TextFieldsEndAtACommaOrALineBreak)
{
    struct Cas {
        std::string octets;
        std::vector<std::string> attendus;
    };
    // A delimiter closes a field and does not open another, so "abc," holds one field. In
    // "abc\r\r\ndef" the first CR closes abc, then CR LF together close an empty field. Spaces
    // before a field are skipped and those after it are kept, but spaces with nothing behind them
    // make no field. A doubled quote is no escape: the second quote ends the text at "Le " and the
    // x is dropped.
    const std::vector<Cas> cas = {
        {"abc,def", {"abc", "def"}},
        {"abc\r\ndef\r\n", {"abc", "def"}},
        {"abc\rdef\r", {"abc", "def"}},
        {"abc\ndef\n", {"abc", "def"}},
        {"abc\r\r\ndef", {"abc", "", "def"}},
        {"   abc  ,  d e f", {"abc  ", "d e f"}},
        {",,x", {"", "", "x"}},
        {"\r\n", {""}},
        {"", {}},
        {"   ", {}},
        {"abc,", {"abc"}},
        // Quoted fields run to the next quote; what follows up to the delimiter is dropped.
        {"\"a,b\"reste,suite", {"a,b", "suite"}},
        {"  \"Le \"\"x\r\nsuite", {"Le ", "suite"}},
        {"\"\"\r\nx", {"", "x"}},
        {"\"sans fin, ici", {"sans fin, ici"}},
        {"\xE9l\xE8ve,\x80\x9F\r\n", {"\xE9l\xE8ve", "\x80\x9F"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(champs(c.octets), c.attendus) << c.octets;
}

// For a row with reussi false, valeur is not compared with anything; its 0 only fills the place.
struct CasNombre {
    std::string octets;
    bool reussi;
    int valeur;
};

TEST(LecteurTexte, IntegersTakeTheProgramsSixteenBitRange)
{
    // The range is -32768 to 32767, and one step beyond either end is refused, not wrapped. A
    // number must be followed by a space, a delimiter or the end, so "12a " and "1.5" fail whole
    // and do not yield 12 or 1. The sign must touch its digits, as "- 1" shows.
    const std::vector<CasNombre> cas = {
        {" 1 \r\n", true, 1},     {"-1 \r", true, -1},     {"  0 ", true, 0},
        {"12", true, 12},         {"+7,", true, 7},        {"32767 ", true, 32767},
        {"-32768\r\n", true, -32768},
        {"32768", false, 0},      {"-32769", false, 0},    {"99999999999999999999999", false, 0},
        {"", false, 0},           {"   ", false, 0},       {"\r\n", false, 0},
        {",", false, 0},          {"abc", false, 0},       {"12a ", false, 0},
        {"-", false, 0},          {"1.5", false, 0},       {"- 1", false, 0},
    };
    for (const auto& c : cas) {
        LecteurTexte lecteur(c.octets);
        int valeur = 4321;
        EXPECT_EQ(lecteur.champentier(valeur), c.reussi) << c.octets;
        // A refused number leaves 4321 in place, so no partial or clamped value leaks out.
        EXPECT_EQ(valeur, c.reussi ? c.valeur : 4321) << c.octets;
        if (!c.reussi) {
            // Nothing was consumed: the same bytes are still there to read as a line.
            std::string reste;
            // An empty input has no line to give, hence the condition. Without a line break
            // find_first_of returns npos and substr keeps the whole string, so "12a " is expected
            // back complete with its space, while "\r\n" is expected back as an empty line.
            if (lecteur.ligne(reste)) {
                EXPECT_EQ(reste, c.octets.substr(0, c.octets.find_first_of("\r\n"))) << c.octets;
            }
        }
    }
}

TEST(LecteurTexte, ThirtyTwoBitIntegersForColoursAndTimes)
{
    LecteurTexte lecteur(" 12632064 \r\n 2147483647 \r\n-2147483648 \r\n 2147483648 \r\n");
    std::int32_t couleur = 0, maximum = 0, minimum = 0, trop = 5;
    EXPECT_TRUE(lecteur.champentier32(couleur));
    EXPECT_TRUE(lecteur.champentier32(maximum));
    EXPECT_TRUE(lecteur.champentier32(minimum));
    // 2147483648 is one more than a signed 32-bit integer can hold, so it is refused and trop
    // keeps its 5.
    EXPECT_FALSE(lecteur.champentier32(trop));
    EXPECT_EQ(couleur, 0xC0C000);
    EXPECT_EQ(maximum, 2147483647);
    EXPECT_EQ(minimum, -2147483648LL);
    EXPECT_EQ(trop, 5);

    // The same digits that were read as 32 bits above are refused here, because 12632064 is far
    // beyond 32767.
    LecteurTexte seize(" 12632064 \r\n");
    int valeur = 5;
    EXPECT_FALSE(seize.champentier(valeur));
}

TEST(LecteurTexte, ANumberLeavesTheNextFieldReadyToRead)
{
    LecteurTexte lecteur(" 3 \r\nabc\r\n1 2,-4 , 5 x\r\n 6");
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::string texte, suite;
    EXPECT_TRUE(lecteur.champentier(a));
    // The 3 has taken its trailing space and its CR LF; had the line break remained, this text
    // would come back empty instead of "abc".
    EXPECT_TRUE(lecteur.champtexte(texte));
    EXPECT_TRUE(lecteur.champentier(b)); // ends at a space: the next number is on the same line
    EXPECT_TRUE(lecteur.champentier(c));
    EXPECT_TRUE(lecteur.champentier(d)); // "-4 ," takes the spaces and the comma
    EXPECT_TRUE(lecteur.champentier(e));
    // The 5 ended at its space, which leaves x as a text field of its own; reading x takes the CR
    // LF, so the 6 comes next.
    EXPECT_TRUE(lecteur.champtexte(suite));
    EXPECT_TRUE(lecteur.champentier(f)); // at the end of the file without a delimiter
    EXPECT_TRUE(lecteur.fin());
    EXPECT_EQ((std::vector<int>{a, b, c, d, e, f}), (std::vector<int>{3, 1, 2, -4, 5, 6}));
    EXPECT_EQ(texte, "abc");
    EXPECT_EQ(suite, "x");
}

TEST(LecteurTexte, LinesAreKeptAsTheyAre)
{
    // Lines of a learner file: quoted lines keep their quotes, inner quotes included, for the
    // caller to take what lies between the first and the last character.
    LecteurTexte lecteur("  Marie, Dupont \r\n\"A12345678\"\r\n\"\"\r\n\"un \"mot\" cit\xE9\"\r\n"
                         "\r\nCR seul\rLF seul\nfin");
    std::vector<std::string> lignes;
    std::string ligne;
    // An empty line is returned as a successful read, so the loop must test the result and not the
    // text; stopping on an empty string would lose the last three lines.
    while (lecteur.ligne(ligne))
        lignes.push_back(ligne);
    EXPECT_EQ(lignes, (std::vector<std::string>{"  Marie, Dupont ", "\"A12345678\"", "\"\"",
                                                "\"un \"mot\" cit\xE9\"", "", "CR seul", "LF seul", "fin"}));
    EXPECT_TRUE(lecteur.fin());
}

TEST(LecteurTexte, FieldsAndLinesShareOnePosition)
{
    LecteurTexte lecteur(" 5 \r\n\"x,y\"\r\nNoel\r\n");
    int rang = 0;
    std::string cite, prenom;
    EXPECT_TRUE(lecteur.champentier(rang));
    // The integer consumed its CR LF, so this call starts at the quote and returns the line with
    // its quotes and comma. A text field read at the same place would give x,y without the quotes.
    EXPECT_TRUE(lecteur.ligne(cite));
    EXPECT_TRUE(lecteur.champtexte(prenom));
    EXPECT_EQ(rang, 5);
    EXPECT_EQ(cite, "\"x,y\"");
    EXPECT_EQ(prenom, "Noel");
    EXPECT_TRUE(lecteur.fin());
    EXPECT_FALSE(lecteur.ligne(cite));
    EXPECT_EQ(cite, "\"x,y\"");
}

TEST(LecteurTexte, IntegersAreWrittenWithTheirSpacesAndReadBack)
{
    struct Cas {
        long long valeur;
        const char* texte;
    };
    const Cas cas[] = {{1, " 1 "}, {-1, "-1 "}, {0, " 0 "}, {-32768, "-32768 "}, {12632064, " 12632064 "}};
    std::string fichier;
    for (const auto& c : cas) {
        // The sign takes one place, a space for zero and positive numbers, and one space follows
        // the digits: 1 gives " 1 " and -1 gives "-1 ". No line break is included, so the caller
        // adds it.
        EXPECT_EQ(texteentier(c.valeur), c.texte);
        fichier += texteentier(c.valeur) + "\r\n";
    }
    LecteurTexte lecteur(fichier);
    for (const auto& c : cas) {
        std::int32_t lu = 0;
        // The 32-bit read is needed for the whole table, since 12632064 would be refused by
        // champentier.
        ASSERT_TRUE(lecteur.champentier32(lu)) << c.texte;
        EXPECT_EQ(lu, c.valeur);
    }
    EXPECT_TRUE(lecteur.fin());
}

}
}
