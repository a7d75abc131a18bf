// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arrondi.h"
#include "platform/hasard.h"

#include <gtest/gtest.h>

#include <set>

namespace norva {
namespace {

// Checks the rounding to whole numbers, where a half goes to the even neighbour, and the random
// draws. tirage() scales a fraction to 0..k, rounds it the same way and folds k onto k - 1; Hasard
// supplies seeded draws.
struct CasArrondi {
    double valeur;
    int attendu;
};

TEST(Arrondi, HalvesGoToTheEvenNeighbour)
{
    const CasArrondi cas[] = {{14.5, 14}, {15.5, 16}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0},
                              {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.2, -7}};
    for (const auto& c : cas)
        EXPECT_EQ(arrondi(c.valeur), c.attendu) << c.valeur;
}

TEST(Tirage, RoundsTheScaledFractionAndFoldsKOntoTheLast)
{
    EXPECT_EQ(tirage(0.0, 5), 0);
    EXPECT_EQ(tirage(0.1, 5), 0);  // 0.5 -> 0 (even)
    EXPECT_EQ(tirage(0.3, 5), 2);  // 1.5 -> 2
    EXPECT_EQ(tirage(0.5, 5), 2);  // 2.5 -> 2
    EXPECT_EQ(tirage(0.95, 5), 4); // 4.75 -> 5, which counts as 4
    EXPECT_EQ(tirage(0.999, 1), 0);
}

TEST(Hasard, SameSeedSameDrawsAndEveryValueReachable)
{
    // Two generators with one seed must stay in step draw after draw; 2000 draws are ample to meet
    // each of the six values.
    Hasard a, b;
    a.semer(42);
    b.semer(42);
    std::set<int> vus;
    for (int i = 0; i < 2000; ++i) {
        int x = a.entier(6);
        EXPECT_EQ(x, b.entier(6));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 6);
        vus.insert(x);
    }
    EXPECT_EQ(vus.size(), 6u);
}

}
}
