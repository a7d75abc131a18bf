// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/rythme.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Rows run through tempsapresreponse with 1.0 as its second argument, so the bounds in the table
// read directly as one third and three.
struct CasRythme {
    const char* nom;
    double avant;
    bool premieressai;
    double apres;
};

TEST(Rythme, AFirstTryShortensNotBelowAThirdALaterTryLengthensWhileBelowThreeTimes)
{
    // First tries subtract 0.002, later ones add 0.01: 1.2 becomes 1.198 or 1.21.
    const PasRythme pas{0.002, 0.01};
    const CasRythme cas[] = {
        {"first try", 1.2, true, 1.198},
        {"floor reached", 1.0 / 3 + 0.001, true, 1.0 / 3},
        {"at the floor", 1.0 / 3, true, 1.0 / 3},
        {"below the floor, from a faster lesson: up to it", 0.2, true, 1.0 / 3},
        {"later try", 1.2, false, 1.21},
        {"just below the ceiling: passes it by less than a step", 2.995, false, 3.005},
        {"at the ceiling", 3.0, false, 3.0},
        {"above the ceiling, from another lesson", 3.5, false, 3.5},
    };
    // EXPECT_DOUBLE_EQ allows a few units of rounding, since these decimal steps have no exact
    // binary form.
    for (const CasRythme& c : cas)
        EXPECT_DOUBLE_EQ(tempsapresreponse(c.avant, 1.0, c.premieressai, pas), c.apres) << c.nom;
}

TEST(Rythme, TheStepsAreTheActivitysOwn)
{
    const PasRythme quilles{0.005, 0.05};
    EXPECT_DOUBLE_EQ(tempsapresreponse(2.0, 1.0, true, quilles), 1.995);
    // 2.98 is still under 3.0, so the whole 0.05 is added and the result is not cut back to 3.0.
    EXPECT_DOUBLE_EQ(tempsapresreponse(2.98, 1.0, false, quilles), 3.03);
}

}
}
