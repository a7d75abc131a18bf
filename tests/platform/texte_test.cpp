#include "platform/texte.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

TEST(SansEspaces, RemovesOnlySpacesAtBothEnds)
{
    const std::pair<std::string, std::string> cas[] = {
        {"", ""}, {"    ", ""}, {"  le chat  ", "le chat"}, {"a", "a"},
        {" \tb\t ", "\tb\t"}, {"d\xE9j\xE0  ", "d\xE9j\xE0"}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(sansespaces(texte), attendu) << texte;
}

TEST(ValeurNumerique, ReadsTheLeadingNumberOfATypedTerm)
{
    const std::pair<std::string, double> cas[] = {
        {"12", 12}, {" 1 2", 12}, {"07", 7}, {"-3", -3}, {"+4.5", 4.5}, {"2.5E1", 25},
        {"3d2", 300}, {"12abc", 12}, {"abc", 0}, {"", 0}, {".", 0}, {"1e", 1}, {"0", 0}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_DOUBLE_EQ(valeurnumerique(texte), attendu) << texte;
}

}
}
