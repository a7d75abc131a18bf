// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/nomfiche.h"

#include <gtest/gtest.h>

#include <regex>

namespace norva {
namespace {

struct CasNom {
    const char* prenom; // Windows-1252 bytes
    const char* nom;
    const char* attendu;
};

TEST(NomFichier, NamesGiveTheirFileName)
{
    const CasNom cas[] = {
        {"Marie", "Dupont", "MARCYDUP.EGL"},
        // Ï is not among the accented capitals that fold, so it is dropped; É and Ô fold.
        {"\xC9lo\xEFse", "C\xF4t\xE9", "ELOC8COT.CLJ"},
        {"Al", "Roy", "ALA7ROY.CQF"},
        // Hyphens, spaces and apostrophes are dropped.
        {"Jean-Luc", "L\xE9vesque", "JEAD2LEV.FGP"},
        {"Anne Marie", "O'Neil", "ANNE0ONE.C7O"},
        // Small letters, accented ones included, count as their capitals.
        {"marie", "dupont", "MARCYDUP.EGL"},
        {"\xE9lo\xEFse", "c\xF4t\xE9", "ELOC8COT.CLJ"},
        {"\xE2\xE0\xEA\xEE\xFB\xF9\xE7", "\xC8ve", "AAEDXEVE.B0K"},
        // Accented letters outside the folding list are dropped, small or capital.
        {"No\xEBl", "Mu\xF1oz", "NOLB9MUO.DHH"},
        // Digits count 1 to 10 and are kept in the name.
        {"Bob2", "X9", "BOBBQX9.BIG"},
        {"0", "9", "0AB9.AKC"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(nomfichiereleve(c.prenom, c.nom), c.attendu) << c.prenom << " " << c.nom;
}

// Names keep Ï, Ë, Ü, Ÿ, Œ and Æ; the file name leaves them out, so that the files of learners
// registered before these letters were accepted are found under the same name.
TEST(NomFichier, DiaeresesAndJoinedLettersAreLeftOutOfTheFileName)
{
    const std::pair<const char*, const char*> memes[] = {
        {"LO\xCF" "C", "LOC"}, {"MA\xCBLLE", "MALLE"}, {"ZO\xCB", "ZO"}, {"\x8C" "DILE", "DILE"},
        {"L\xC6TITIA", "LTITIA"}, {"M\xDCLLER", "MLLER"}, {"\x9F" "VES", "VES"}, {"lo\xEF" "c", "LOC"},
    };
    for (const auto& [avec, sans] : memes)
        EXPECT_EQ(nomfichiereleve(avec, "MARTIN"), nomfichiereleve(sans, "MARTIN")) << sans;
}

TEST(NomFichier, OnlyTheFirst24CharactersCountEvenWhenDropped)
{
    // The 24 hyphens use up the first name: nothing is kept from it.
    EXPECT_EQ(nomfichiereleve(std::string(24, '-') + "ZZZ", "Roy"), "AAROY.CQD");
    // Y and Z lie beyond the 24th character; the last letter wraps after Z (26 kept gives A).
    EXPECT_EQ(nomfichiereleve("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Z"), "ABCPAZ.BAZ");
    EXPECT_EQ(nomfichiereleve("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ZZ"), "ABCPAZZ.CAA");
}

TEST(NomFichier, LongestNamesKeepEightPlusThreeCharacters)
{
    // 24 x 36 = 864 gives the check "YA"; 48 kept characters give "W".
    const std::string nom = nomfichiereleve(std::string(24, 'Z'), std::string(24, 'Z'));
    EXPECT_EQ(nom, "ZZZYAZZZ.YAW");
}

// Whatever a name holds (path signs, a NUL, control bytes), the file name is made of capitals,
// digits and one point, so it stays inside the group folder.
TEST(NomFichier, HostileNamesGiveAPlainNameInsideTheFolder)
{
    const std::regex sur("[A-Z0-9]{2,8}\\.[A-Z0-9]{3}");
    const std::string hostiles[] = {"../..", "/etc/passwd", "..\\..\\WINDOWS", std::string("PA\0UL", 5),
                                    "\x01\x1F\x7F\t", "*?<>|:\"", "", std::string(300, '.'), "CON", "\xFF\xFE"};
    for (const std::string& prenom : hostiles)
        for (const std::string& nom : hostiles) {
            const std::string fichier = nomfichiereleve(prenom, nom);
            EXPECT_TRUE(std::regex_match(fichier, sur)) << fichier;
        }
}

TEST(DossierGroupe, TwoDigitFolderUnderTheLearnersFolder)
{
    EXPECT_EQ(dossierdugroupe("/ecole/eleves/", 7), "/ecole/eleves/NORV#07/");
    EXPECT_EQ(dossierdugroupe("/ecole/eleves/", 0), "/ecole/eleves/NORV#00/");
    EXPECT_EQ(dossierdugroupe("/ecole/eleves/", 42), "/ecole/eleves/NORV#42/");
    EXPECT_EQ(dossierdugroupe("/ecole/eleves/", 99), "/ecole/eleves/NORV#99/");
}

TEST(DossierGroupe, NumbersOutsideTheGroupsNameNoFolder)
{
    for (int groupe : {-1, -32768, 100, 107, 32767})
        EXPECT_EQ(dossierdugroupe("/ecole/eleves/", groupe), std::nullopt) << groupe;
}

TEST(DossierGroupe, OnlyOneOrTwoDigitsMakeAGroupNumber)
{
    EXPECT_EQ(numerogroupe("7"), 7);
    EXPECT_EQ(numerogroupe("07"), 7);
    EXPECT_EQ(numerogroupe("99"), 99);
    for (const char* texte : {"", "ab", "-1", "100", "1a", " 7", "+7", "99999999999"})
        EXPECT_EQ(numerogroupe(texte), std::nullopt) << '"' << texte << '"';
}

TEST(NomFiche, LearnerFileIsInTheGroupFolder)
{
    Module11 g;
    g.dossiergroupe = "/ecole/eleves/NORV#07/";
    g.prenomeleve = "Jean-Luc";
    g.nomeleve = "L\xE9vesque";
    nomfiche(g);
    EXPECT_EQ(g.fichiereleve, "/ecole/eleves/NORV#07/JEAD2LEV.FGP");
}

}
}
