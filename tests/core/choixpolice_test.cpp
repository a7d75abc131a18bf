// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/choixpolice.h"

#include <gtest/gtest.h>

#include <set>

namespace norva {
namespace {

// Feeds the font choice a faked set of installed fonts, one row per outcome, and checks the name
// and the six sizes it leaves in a new Module11. The last row has nothing installed, so the
// fallback name and its sizes are expected.
struct CasPolice {
    std::set<std::string> installees;
    std::string choisie;
    std::array<double, 6> tailles;
};

TEST(ChoixPolice, TakesTheFirstInstalledCandidateAndItsSizes)
{
    const CasPolice cas[] = {
        {{"AvantGarde Md Bt", "Arial"}, "AvantGarde Md Bt", {24, 22, 17, 15, 15, 12}},
        {{"AvantGarde Bk Bt", "Arial"}, "AvantGarde Bk Bt", {24, 22, 17, 15, 15, 12}},
        {{"Arial"}, "Arial", {34, 28, 19, 17, 15, 12}},
        {{}, "MS Sans Serif", {30, 24, 19, 17, 13.5, 13.5}},
    };
    for (const auto& c : cas) {
        Module11 g;
        std::vector<std::string> essayees;
        choisirpolice(g, [&](const std::string& nom) {
            // Records the name before answering, so refused candidates are kept too and the count
            // below covers every question asked.
            essayees.push_back(nom);
            return c.installees.count(nom) > 0;
        });
        EXPECT_EQ(g.policeactivites, c.choisie);
        EXPECT_EQ(g.taillespolice, c.tailles) << c.choisie;
        EXPECT_EQ(std::count(essayees.begin(), essayees.end(), "MS Sans Serif"), 0)
            << "the last candidate is taken without a test";
    }
}

}
}
