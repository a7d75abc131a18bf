// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/banquedessins.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Record r: a diagonal of drawing cells, and its last cell telling its number.
std::string enregistrement(int r)
{
    // A record is 105 bytes, five rows of 21 cells. The diagonal reaches at most column 4 + 15 =
    // 19, so it never wraps into the next row nor lands on cell 104. Records 0 and 16 share a
    // diagonal, and only the letter in the last cell tells them apart.
    std::string dessin(105, '0');
    for (int rangee = 0; rangee < 5; ++rangee)
        dessin[static_cast<std::size_t>(rangee * 21 + rangee + r % 16)] = '1';
    dessin[104] = static_cast<char>('A' + r);
    return dessin;
}

class BanqueDessins : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string banque;
        // Records follow each other with no separator, so record r begins at offset 105 * r; a
        // line break between them would shift all but the first.
        for (int r = 0; r < 27; ++r)
            banque += enregistrement(r);
        dossier.ecrire("DESSINS.LEC", banque);
        g.dossierlogiciel = dossier.chemin();
    }

    tests::DossierTemp dossier;
    Module11 g;
};

TEST_F(BanqueDessins, RecordRStartsAtByte105RPlus1)
{
    for (int r : {0, 1, 13, 26}) {
        EXPECT_EQ(liredessin(g, r), enregistrement(r)) << r;
        EXPECT_EQ(g.codeerreur, 0) << r;
    }
}

TEST_F(BanqueDessins, CellsAreReadRowByRow)
{
    const std::string dessin = liredessin(g, 3);
    EXPECT_TRUE(celluledessin(dessin, 3)); // row 0, column 3
    EXPECT_TRUE(celluledessin(dessin, 21 + 4)); // row 1, column 4
    EXPECT_TRUE(celluledessin(dessin, 84 + 7)); // row 4, column 7
    EXPECT_FALSE(celluledessin(dessin, 104)); // a letter is an empty cell
    EXPECT_FALSE(celluledessin(dessin, 4));
    // 105 is one past the last cell and -1 is before the first; both must answer false, not fail.
    EXPECT_FALSE(celluledessin(dessin, 105));
    EXPECT_FALSE(celluledessin(dessin, -1));
}

TEST_F(BanqueDessins, LessonNOfGUsesRecordNMod27)
{
    const std::pair<int, int> cas[] = {{1, 1}, {26, 26}, {27, 0}, {28, 1}, {45, 18}};
    for (auto [lecon, r] : cas)
        EXPECT_EQ(dessindelecon(lecon), r) << lecon;
}

TEST_F(BanqueDessins, ARecordOutsideTheBankIsAnEmptyBoard)
{
    for (int r : {-1, 27}) {
        EXPECT_EQ(liredessin(g, r), std::string(105, ' ')) << r;
        EXPECT_EQ(g.codeerreur, 1) << r;
    }
    // Record 26 needs bytes 2731 to 2835, but only 50 of them exist. A partial record counts as
    // absent, while record 25, which ends at byte 2730, still reads.
    dossier.ecrire("DESSINS.LEC", std::string(105 * 26 + 50, '1'));
    EXPECT_EQ(liredessin(g, 26), std::string(105, ' '));
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(liredessin(g, 25), std::string(105, '1'));
}

TEST(BanqueDessinsAbsente, GivesAnEmptyBoardAndCode1)
{
    tests::DossierTemp dossier;
    Module11 g;
    g.dossierlogiciel = dossier.chemin();
    EXPECT_EQ(liredessin(g, 4), std::string(105, ' '));
    EXPECT_EQ(g.codeerreur, 1);
}

}
}
