// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parametres.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norva {
namespace {

// Checks the parameter file from its exact bytes up to the choice made at start-up. The fixture
// makes a temporary folder the program folder, where chargerparametres looks for defaut and then
// for its backup defaut1. Tests of ecrireparametres and lireparametres name the file themselves
// and read codeerreur; tests of chargerparametres look at the values left in g and at which files
// were written. A parameterised fixture built on the same one repeats the damage tests for several
// control bytes, and dossierabsolu and dossierutilisable are tested directly.
class Parametres : public ::testing::Test {
protected:
    Parametres() { g.dossierlogiciel = dossier.chemin(); }

    // Fills g with the values that octetsconnus spells out. Both must change together, since the
    // write test compares the result byte for byte.
    void valeursconnues()
    {
        g.dossiereleves = "/home/prof/eleves/";
        g.menulecons = 0;
        g.inscriptionimmediate = -1;
        g.criterelivre = 3;
        g.motsrestentdefaut = -1;
        g.criterereussite = 2;
        g.certificatfrequence = 1;
        g.quillesdefaut = 0;
        g.anneemiseajour = 2026;
        g.reprisepermise = 1;
    }

    tests::DossierTemp dossier;
    Module11 g;
};

// The first group holds the folder and eight numbers, the second three empty fields and three
// numbers. Fields are parted by CR and a group ends in CR LF. A number carries a leading space or
// minus sign and a trailing space, so 3 is stored as " 3 " and -1 as "-1 ".
const std::string octetsconnus = "/home/prof/eleves/\r 0 \r-1 \r 3 \r-1 \r 2 \r 1 \r 0 \r 2026 \r\n"
                                 "\r\r\r 1 \r 0 \r 0 \r\n";

TEST_F(Parametres, WritesTheExactBytesOfBothGroups)
{
    valeursconnues();
    ecrireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(dossier.lire("defaut"), octetsconnus);
}

TEST_F(Parametres, DefaultsWrittenThenReadBackUnchanged)
{
    parametrespardefaut(g);
    ecrireparametres(g, dossier.chemin("defaut"));
    // With the defaults the folder is empty, so the file begins directly with the CR that ends
    // that field.
    EXPECT_EQ(dossier.lire("defaut"), "\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");

    Module11 lu;
    // 5 is not the default, so the -1 expected below must have been read from the file.
    lu.menulecons = 5;
    lireparametres(lu, dossier.chemin("defaut"));
    EXPECT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.dossiereleves, "");
    EXPECT_EQ(lu.menulecons, -1);
    EXPECT_EQ(lu.quillesdefaut, -1);
}

TEST_F(Parametres, ReadsEveryFieldOfAKnownFile)
{
    dossier.ecrire("defaut", octetsconnus);
    lireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.dossiereleves, "/home/prof/eleves/");
    EXPECT_EQ(g.menulecons, 0);
    EXPECT_EQ(g.inscriptionimmediate, -1);
    EXPECT_EQ(g.criterelivre, 3);
    EXPECT_EQ(g.motsrestentdefaut, -1);
    EXPECT_EQ(g.criterereussite, 2);
    EXPECT_EQ(g.certificatfrequence, 1);
    EXPECT_EQ(g.quillesdefaut, 0);
    EXPECT_EQ(g.anneemiseajour, 2026);
    EXPECT_EQ(g.reprisepermise, 1);
}

TEST_F(Parametres, AccentedFolderRoundTripsAsWindows1252)
{
    valeursconnues();
    // The bytes C9 and E8 are É and è in Windows-1252. Each escape ends where it should because
    // the letters l and v after them are not hexadecimal digits.
    g.dossiereleves = "/home/prof/\xC9l\xE8ves 2026/";
    ecrireparametres(g, dossier.chemin("defaut"));
    Module11 lu;
    lireparametres(lu, dossier.chemin("defaut"));
    EXPECT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.dossiereleves, g.dossiereleves);
    EXPECT_EQ(lu.anneemiseajour, 2026);
}

TEST_F(Parametres, OnlyTheFirstGroupIsAFailureThatKeepsWhatWasRead)
{
    // The first group is complete with its nine fields and the second is missing altogether, so
    // its values cannot be set.
    dossier.ecrire("defaut", "/eleves/\r 0 \r 0 \r 2 \r-1 \r 3 \r 2 \r 0 \r 2025 \r\n");
    // Gives the field of the missing second group a known value, to show that the failed read
    // leaves it alone.
    g.reprisepermise = 0;
    lireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.dossiereleves, "/eleves/");
    EXPECT_EQ(g.criterereussite, 3);
    EXPECT_EQ(g.anneemiseajour, 2025);
    EXPECT_EQ(g.reprisepermise, 0);
}

TEST_F(Parametres, MissingFileFails)
{
    lireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(Parametres, StartUpUsesTheBackupAndRewritesTheMainFile)
{
    // Only the backup exists. Loading it also writes defaut again, byte for byte the same.
    dossier.ecrire("defaut1", octetsconnus);
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "/home/prof/eleves/");
    EXPECT_EQ(g.anneemiseajour, 2026);
    EXPECT_EQ(dossier.lire("defaut"), octetsconnus);
}

TEST_F(Parametres, StartUpPrefersTheMainFile)
{
    dossier.ecrire("defaut", octetsconnus);
    // The backup is cut short on purpose: if it were read or rewritten although defaut is good,
    // the folder or its bytes would change.
    dossier.ecrire("defaut1", "/autre/\r\n");
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "/home/prof/eleves/");
    EXPECT_EQ(dossier.lire("defaut1"), "/autre/\r\n");
}

TEST_F(Parametres, StartUpWithADamagedMainFileAndNoBackupKeepsWhatWasRead)
{
    // The file ends after three fields. With no backup to turn to, those fields stay and the
    // fields after them keep the defaults set before reading: criterelivre is 1.
    dossier.ecrire("defaut", "/eleves/\r 0 \r 0 \r");
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "/eleves/");
    EXPECT_EQ(g.menulecons, 0);
    EXPECT_EQ(g.criterelivre, 1) << "defaults stand where the file stopped";
    EXPECT_FALSE(dossier.existe("defaut1"));
}

TEST_F(Parametres, StartUpWithNothingReadableLeavesTheDefaultsAndFirstUse)
{
    // The old folder must disappear, since the defaults are set even when neither file can be
    // read. No defaut is written in that case.
    g.dossiereleves = "/avant/";
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "");
    EXPECT_EQ(g.criterelivre, 1);
    EXPECT_FALSE(dossier.existe("defaut"));
}

// A parameter file far beyond its two groups (300 MiB, sparse) is damaged and not read: the
// backup takes its place.
TEST_F(Parametres, AHugeFileIsDamagedAndTheBackupIsUsed)
{
    dossier.ecrire("defaut", octetsconnus);
    // The first bytes are still a perfect file; the zero bytes added behind them are what makes it
    // damaged. Unlike a truncated file, it gives none of its fields.
    std::filesystem::resize_file(dossier.chemin("defaut"), 300u << 20);
    g.dossiereleves = "/avant/";
    lireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.dossiereleves, "/avant/");

    // The backup is already in the exact form that ecrireparametres writes, so the rewritten
    // defaut must have the same length and the 300 MiB are gone.
    dossier.ecrire("defaut1", "/secours/\r 0 \r 0 \r 2 \r-1 \r 3 \r 2 \r 0 \r 2025 \r\n\r\r\r 1 \r 0 \r 0 \r\n");
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "/secours/");
    EXPECT_EQ(dossier.lire("defaut").size(), dossier.lire("defaut1").size()) << "defaut rewritten from the backup";
}

// A folder holding a control byte would be cut or misread by the file system (at a NUL every
// learner of every group would share one file): the field is damaged and never taken.
class DossierEndommage : public Parametres, public ::testing::WithParamInterface<char> {
protected:
    // Builds a file that is correct except for one control byte inside the folder. The byte is
    // appended as a char: within a C string a NUL would end the text there.
    std::string fichier() const
    {
        return std::string("/eleves/ce2") + GetParam() + "/\r 0 \r 0 \r 2 \r-1 \r 3 \r 2 \r 0 \r 2025 \r\n\r\r\r 1 \r 0 \r 0 \r\n";
    }
};

TEST_P(DossierEndommage, IsADamagedFieldThatIsNotTaken)
{
    dossier.ecrire("defaut", fichier());
    g.dossiereleves = "/avant/";
    lireparametres(g, dossier.chemin("defaut"));
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.dossiereleves, "/avant/");
    // The file holds 0 for this field, so -1 is the value g had before the read.
    EXPECT_EQ(g.menulecons, -1) << "nothing after the damaged field is read";
}

TEST_P(DossierEndommage, StartUpFallsBackToTheBackupAndRepairsTheMainFile)
{
    // The damaged defaut is present and has its full length, so it is the content of the folder
    // field that makes start-up turn to defaut1.
    dossier.ecrire("defaut", fichier());
    dossier.ecrire("defaut1", octetsconnus);
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "/home/prof/eleves/");
    EXPECT_EQ(dossier.lire("defaut"), octetsconnus);
}

TEST_P(DossierEndommage, BothFilesDamagedLeadToTheFirstUseScreen)
{
    dossier.ecrire("defaut", fichier());
    dossier.ecrire("defaut1", fichier());
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, "") << "the start screen then asks for the folder";
}

// The values include both ends of the range 0x00 to 0x1F, and DEL at 0x7F. Six bytes and three
// tests make 18 runs; the tests of the base fixture are not repeated.
INSTANTIATE_TEST_SUITE_P(OctetsDeControle, DossierEndommage,
                         ::testing::Values('\0', '\x01', '\t', '\x1B', '\x1F', '\x7F'));

TEST(DossierUtilisable, AccentsSpacesAndSignsAreKept)
{
    EXPECT_TRUE(dossierutilisable("/home/prof/\xC9l\xE8ves 2026 (CE2)/"));
    EXPECT_TRUE(dossierutilisable(""));
    // The length 5 is given because the constructor would otherwise stop at the NUL and pass the
    // harmless text "/a".
    EXPECT_FALSE(dossierutilisable(std::string("/a\0b/", 5)));
}


TEST(DossierAbsolu, ARelativeFolderIsTakenFromTheProgramFolderAndResolved)
{
    // A result ends in a slash whether or not the input did. ".." stops at the root: from
    // /opt/norva/ two steps reach it, and the other two in "../../../../x/" change nothing, giving
    // /x/. An empty folder stays empty and does not become the program folder.
    const struct {
        const char* dossier;
        const char* attendu;
    } cas[] = {
        {"/home/prof/eleves/", "/home/prof/eleves/"},
        {"/home/prof/eleves", "/home/prof/eleves/"},
        {"eleves/", "/opt/norva/eleves/"},
        {"./eleves", "/opt/norva/eleves/"},
        {"../partage/./CE2/", "/opt/partage/CE2/"},
        {"../../../../x/", "/x/"},
        {"/home/prof/../../etc/", "/etc/"},
        {"/home//prof/", "/home/prof/"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(dossierabsolu(c.dossier, "/opt/norva/"), c.attendu) << c.dossier;
}

TEST_F(Parametres, ARelativeFolderFromAnOlderFileIsTheProgramFoldersAtStartUp)
{
    // The fixture's folder is the program folder, so eleves/../CE2 becomes its subfolder CE2/. The
    // folder eleves need not exist for the ".." to be resolved.
    dossier.ecrire("defaut", "eleves/../CE2\r 0 \r 0 \r 2 \r-1 \r 3 \r 2 \r 0 \r 2025 \r\n\r\r\r 1 \r 0 \r 0 \r\n");
    chargerparametres(g);
    EXPECT_EQ(g.dossiereleves, dossier.chemin("CE2/"));
}

}
}
