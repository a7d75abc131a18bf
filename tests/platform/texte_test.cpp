// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texte.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace norva {
namespace {

// The tests here run the text functions over tables of inputs and expected results, so a new case
// is one more row and a failure prints the input behind it.
TEST(SansEspaces, RemovesOnlySpacesAtBothEnds)
{
    // Only the space character goes: " \tb\t " loses its outer spaces but keeps both tabs. The
    // accented letters are single bytes above 0x7F.
    const std::pair<std::string, std::string> cas[] = {
        {"", ""}, {"    ", ""}, {"  le chat  ", "le chat"}, {"a", "a"},
        {" \tb\t ", "\tb\t"}, {"d\xE9j\xE0  ", "d\xE9j\xE0"}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(sansespaces(texte), attendu) << texte;
}

TEST(Termes, SpacesSeparateTermsAndOnlyTheFirstOnesAreTaken)
{
    using Liste = std::vector<std::string>;
    // Runs of spaces give no empty terms, and terms past the maximum are dropped, not joined to
    // the last.
    const std::tuple<std::string, std::size_t, Liste> cas[] = {
        {"5 31 88", 4, {"5", "31", "88"}},
        {"   ba   da  pa ", 4, {"ba", "da", "pa"}},
        {"1 2 3 4 5", 4, {"1", "2", "3", "4"}},
        {"bonjour chat", 1, {"bonjour"}},
        {"", 4, {}},
        {"     ", 4, {}},
        {"a\tb c", 4, {"a\tb", "c"}}};
    for (const auto& [item, maximum, attendus] : cas)
        EXPECT_EQ(termes(item, maximum), attendus) << item;
}

TEST(ValeurNumerique, ReadsTheLeadingNumberOfATypedTerm)
{
    // Spaces between digits are skipped, so " 1 2" is 12, and d marks an exponent like E, so "3d2"
    // is 300.
    const std::pair<std::string, double> cas[] = {
        {"12", 12}, {" 1 2", 12}, {"07", 7}, {"-3", -3}, {"+4.5", 4.5}, {"2.5E1", 25},
        {"3d2", 300}, {"12abc", 12}, {"abc", 0}, {"", 0}, {".", 0}, {"1e", 1}, {"0", 0}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_DOUBLE_EQ(valeurnumerique(texte), attendu) << texte;
}

}
}
