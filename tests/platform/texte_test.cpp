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

}
}
