// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motpasse.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norva {
namespace {

// Checks how two passwords and the menu rights travel between Module11 and a three-line file. The
// first tests run brouiller and debrouiller on strings in memory; the later ones share a fixture
// with a temporary folder and go through ecrirepasse and lirepasse. lirepasse reports through
// codeerreur, 0 or 1, while ecrirepasse returns a bool. The round-trip tests read into a second
// Module11, so that what they compare comes from the file and not from the object that wrote it.
std::string caracterespermis()
{
    std::string permis;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c)
        if (caracteremotpasse(static_cast<unsigned char>(c)))
            permis += static_cast<char>(c);
    return permis;
}

TEST(Brouillage, EveryAllowedCharacterAtEveryPositionIsStoredSafelyAndComesBack)
{
    const std::string permis = caracterespermis();
    // Ten, twenty-six and two make 38 characters; the loop below proves the stored form for
    // exactly this set, so a wider set has to pass it too.
    ASSERT_EQ(permis.size(), 10u + 26u + 2u);
    for (char c : permis) {
        const std::string motpasse(longueurmotpasse, c);
        const std::string stocke = brouiller(motpasse);
        for (std::size_t k = 0; k < stocke.size(); ++k) {
            // Positions count from 1 here, hence k + 1. The sum is made in int, so a code above
            // 255 shows up instead of wrapping inside the stored byte.
            const int code = static_cast<unsigned char>(c) + basebrouillage + pasbrouillage * int(k + 1);
            EXPECT_LE(code, 255) << c << " at " << k + 1;
            // Without the cast, a code above 127 would be negative where char is signed and would
            // fail against the space.
            EXPECT_GT(static_cast<unsigned char>(stocke[k]), ' ') << c << " at " << k + 1;
            EXPECT_NE(stocke[k], ',') << c << " at " << k + 1;
            EXPECT_NE(stocke[k], '"') << c << " at " << k + 1;
        }
        EXPECT_EQ(debrouiller(stocke), motpasse);
    }
}

TEST(Brouillage, StoredCharacterDependsOnItsPosition)
{
    EXPECT_NE(brouiller("AA")[0], brouiller("AA")[1]);
    EXPECT_FALSE(caracteremotpasse('a'));
    EXPECT_FALSE(caracteremotpasse(' '));
    EXPECT_FALSE(caracteremotpasse(','));
}

// Gives each test its own temporary folder and a Module11 whose password path points into it. The
// file does not exist until a test writes it.
class FichierMotPasse : public ::testing::Test {
protected:
    FichierMotPasse() { g.fichiermotpasse = dossier.chemin("motpasse"); }
    tests::DossierTemp dossier;
    Module11 g;
};

TEST_F(FichierMotPasse, MissingFileLeavesEverythingOpen)
{
    lirepasse(g);
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(g.droitsmenus, std::string(15, '0'));
    EXPECT_EQ(g.motpasseenseignant, "");
    EXPECT_EQ(g.motpassegestionnaire, "");
}

TEST_F(FichierMotPasse, TwelveCharacterPasswordsRoundTripThroughTheFile)
{
    // The spaces around the first password are dropped on the way: what comes back is 12
    // characters long, ten letters, the colon and the backslash.
    ASSERT_TRUE(ecrirepasse(g, "120021112345678", " ABCDEFGHIJ:\\ ", "Z0123456789:"));
    const std::string octets = dossier.lire("motpasse");
    EXPECT_EQ(octets.substr(0, 17), "120021112345678\r\n");
    // The rights line is 15 digits plus CR LF, 17 bytes; each password line is 12 stored bytes
    // plus CR LF, 14.
    EXPECT_EQ(octets.size(), 17u + 14u + 14u);

    Module11 lu;
    lu.fichiermotpasse = g.fichiermotpasse;
    lirepasse(lu);
    EXPECT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.droitsmenus, "120021112345678");
    EXPECT_EQ(lu.motpasseenseignant, "ABCDEFGHIJ:\\");
    EXPECT_EQ(lu.motpassegestionnaire, "Z0123456789:");
}

TEST_F(FichierMotPasse, EmptyPasswordsAreEmptyLines)
{
    ASSERT_TRUE(ecrirepasse(g, "000000000000000", "", ""));
    EXPECT_EQ(dossier.lire("motpasse"), "000000000000000\r\n\r\n\r\n");
    Module11 lu;
    lu.fichiermotpasse = g.fichiermotpasse;
    lirepasse(lu);
    EXPECT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.motpasseenseignant, "");
}

TEST_F(FichierMotPasse, ShortRightsLineCountsMissingDigitsAsEverybody)
{
    // The four digits 1202 are kept and eleven zeros fill the line up to its fixed length of 15.
    dossier.ecrire("motpasse", "1202\r\n" + brouiller("PROF") + "\r\n\r\n");
    lirepasse(g);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.droitsmenus, "120200000000000");
    EXPECT_EQ(g.motpasseenseignant, "PROF");
}

TEST_F(FichierMotPasse, TruncatedFileFailsButKeepsWhatWasRead)
{
    // The file stops right after the second line's text: that line has no line end and the third
    // is absent. The first two values are still taken, but codeerreur becomes 1.
    dossier.ecrire("motpasse", "111111111000000\r\n" + brouiller("PROF"));
    lirepasse(g);
    EXPECT_EQ(g.droitsmenus, "111111111000000");
    EXPECT_EQ(g.motpasseenseignant, "PROF");
    EXPECT_EQ(g.motpassegestionnaire, "");
    EXPECT_EQ(g.codeerreur, 1);
}

// Of a file grown far beyond its three lines (300 MiB, sparse so nothing is allocated on disk)
// only the first bytes are read: the rights and passwords at its start stay in force.
TEST_F(FichierMotPasse, AHugeFileIsReadOnlyAsFarAsItsThreeLines)
{
    dossier.ecrire("motpasse", "111111111000000\r\n" + brouiller("PROF") + "\r\n" + brouiller("CHEF") + "\r\n");
    // Growing the file appends zero bytes behind the third line, up to 314,572,800 bytes in all.
    std::filesystem::resize_file(dossier.chemin("motpasse"), 300u << 20);
    lirepasse(g);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.droitsmenus, "111111111000000");
    EXPECT_EQ(g.motpasseenseignant, "PROF");
    EXPECT_EQ(g.motpassegestionnaire, "CHEF");
}

TEST_F(FichierMotPasse, FailedWriteKeepsTheGlobals)
{
    // The folder absent is not created, so the file cannot be opened for writing and the new
    // values must not reach g.
    g.fichiermotpasse = dossier.chemin("absent/motpasse");
    g.motpasseenseignant = "ANCIEN";
    EXPECT_FALSE(ecrirepasse(g, "111111111000000", "NOUVEAU", ""));
    EXPECT_EQ(g.motpasseenseignant, "ANCIEN");
    EXPECT_EQ(g.droitsmenus, std::string(15, '0'));
}

}
}
