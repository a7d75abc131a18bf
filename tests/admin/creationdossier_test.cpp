// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/creationdossier.h"

#include "support/dossiertemp.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks how a folder typed by the user is tidied, split into levels, checked character by
// character and created on disk. The first three tests work on text alone; the CreationNiveaux
// tests create real folders inside a temporary one and look at what is there afterwards.
TEST(DossierSaisi, DropsBlanksAtEitherEndAndEndsWithTheSeparator)
{
    // Inner blanks and capitals are kept, and a separator already there is not doubled. Blank
    // input stays empty: adding the separator would turn it into "/", the root.
    const struct {
        std::string tape;
        std::string dossier;
    } cas[] = {
        {"/home/prof/eleves", "/home/prof/eleves/"},
        {"  /home/prof/eleves/  ", "/home/prof/eleves/"},
        {"/home/Prof/Classe 2", "/home/Prof/Classe 2/"},
        {"eleves", "eleves/"},
        {"/", "/"},
        {"", ""},
        {"    ", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(dossiersaisi(c.tape), c.dossier) << "'" << c.tape << "'";
}

TEST(NiveauxDossier, EveryLevelOutermostFirst)
{
    using Niveaux = std::vector<std::string>;
    // Levels carry no final separator, leading separators belong to the first level, and doubled
    // ones stay as typed. The root alone gives no level.
    const struct {
        std::string dossier;
        Niveaux niveaux;
    } cas[] = {
        {"/home/prof/eleves/", {"/home", "/home/prof", "/home/prof/eleves"}},
        {"/a/", {"/a"}},
        {"Eleves/Classe1/", {"Eleves", "Eleves/Classe1"}},
        {"//srv//partage/", {"//srv", "//srv//partage"}},
        {"/", {}},
        {"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(niveauxdossier(c.dossier), c.niveaux) << c.dossier;
}

TEST(CaractereDossier, RefusesWhatTheParameterFileCannotReadBack)
{
    // As unsigned char, '\xE9' is 233 and not a negative number.
    for (unsigned char c : {'a', 'Z', '0', ' ', '/', '.', '-', '\'', '?', '\xE9', '\xC7', '\xFF'})
        EXPECT_TRUE(caracteredossier(c)) << int(c);
    for (unsigned char c : {'\0', '\t', '\r', '\n', '\x1F', '\x7F', ',', '"'})
        EXPECT_FALSE(caracteredossier(c)) << int(c);
}

class CreationNiveaux : public ::testing::Test {
protected:
    bool estdossier(const std::string& nom) const { return std::filesystem::is_directory(dossier.chemin(nom)); }
    // GoogleTest builds a new fixture for each test, so no folder is left over from another one.
    tests::DossierTemp dossier;
};

TEST_F(CreationNiveaux, CreatesEveryMissingLevelKeepingTheCaseTyped)
{
    ASSERT_TRUE(creerniveaux(dossier.chemin("Eleves/Classe1/Groupe B/")));
    EXPECT_TRUE(estdossier("Eleves"));
    EXPECT_TRUE(estdossier("Eleves/Classe1"));
    EXPECT_TRUE(estdossier("Eleves/Classe1/Groupe B"));
    // This holds on a file system that tells capitals from small letters.
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin("eleves")));
}

TEST_F(CreationNiveaux, ExistingLevelsAreAccepted)
{
    ASSERT_TRUE(creerniveaux(dossier.chemin("eleves/")));
    dossier.ecrire("eleves/garder.txt", "x");
    ASSERT_TRUE(creerniveaux(dossier.chemin("eleves/")));
    ASSERT_TRUE(creerniveaux(dossier.chemin("eleves/classe2/")));
    EXPECT_EQ(dossier.lire("eleves/garder.txt"), "x");
    EXPECT_TRUE(estdossier("eleves/classe2"));
}

TEST_F(CreationNiveaux, StopsAtTheFirstLevelThatCannotBeCreated)
{
    // A file stands where a folder is needed: first as an outer level, then as the last one. Both
    // are refused, and the first file's content is unchanged.
    dossier.ecrire("fichier", "pas un dossier");
    EXPECT_FALSE(creerniveaux(dossier.chemin("fichier/classe1/")));
    EXPECT_EQ(dossier.lire("fichier"), "pas un dossier");

    dossier.ecrire("classe", "");
    EXPECT_FALSE(creerniveaux(dossier.chemin("classe/")));
}

}
}
