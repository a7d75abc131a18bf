// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/trierliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva {
namespace {

// A group listed in folder order, each display name with its own file.
class TrierListe : public ::testing::Test {
protected:
    // Builds each path from the name itself, which is what lets verifierpaires tell whether a file
    // followed its name. Names must differ for that check to mean anything.
    void remplir(const std::vector<std::string>& noms)
    {
        g.listenoms = noms;
        g.listefichiers.clear();
        for (const auto& nom : noms)
            g.listefichiers.push_back("/eleves/NORV#01/" + nom);
    }

    // Each name must still sit beside its own file.
    void verifierpaires()
    {
        // The sizes are compared first because the loop indexes both lists.
        ASSERT_EQ(g.listenoms.size(), g.listefichiers.size());
        for (std::size_t k = 0; k < g.listenoms.size(); ++k)
            EXPECT_EQ(g.listefichiers[k], "/eleves/NORV#01/" + g.listenoms[k]);
    }

    Module11 g;
};

TEST_F(TrierListe, SortsByCharacterCodesAndMovesTheFilesAlong)
{
    // MARTIN ZOE and MARTINEAU ALI part at the seventh character, a space (32) against E (69), so
    // the shorter family name comes first.
    remplir({"MARTIN ZOE", "DUPONT MARIE", "MARTINEAU ALI", "MARTIN", "ALLARD LEA"});
    trierliste(g, 5);
    // The space (32) comes before every letter; a name comes before its longer continuations.
    EXPECT_EQ(g.listenoms,
              (std::vector<std::string>{"ALLARD LEA", "DUPONT MARIE", "MARTIN", "MARTIN ZOE", "MARTINEAU ALI"}));
    verifierpaires();
}

TEST_F(TrierListe, AccentedCapitalsComeAfterZ)
{
    // Codes are compared as unsigned bytes: É is 201, far above Z (90).
    remplir({"\xC9MOND LUC", "ZOLA EMMA", "Z\xC9MA ANA", "ZED BO", "AUBE \xC9VA"});
    // With signed bytes É would be negative and come before A. Here ZOLA comes before ZÉMA, as O
    // is 79 and É 201.
    trierliste(g, 5);
    EXPECT_EQ(g.listenoms,
              (std::vector<std::string>{"AUBE \xC9VA", "ZED BO", "ZOLA EMMA", "Z\xC9MA ANA", "\xC9MOND LUC"}));
    verifierpaires();
}

TEST_F(TrierListe, EntriesFromCountOnAreLeftAlone)
{
    // AARON ZIA would come first if it were sorted; outside the count of 3, it stays last.
    remplir({"DUPONT MARIE", "BRUN LEO", "ALLARD LEA", "AARON ZIA"});
    trierliste(g, 3);
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"ALLARD LEA", "BRUN LEO", "DUPONT MARIE", "AARON ZIA"}));
    verifierpaires();
}

TEST_F(TrierListe, SameDisplayNameKeepsTheListOrder)
{
    // The lists are filled by hand because remplir would give both ROY AL entries the same path,
    // and their order could not be told.
    g.listenoms = {"ROY AL", "BRUN LEO", "ROY AL"};
    g.listefichiers = {"/eleves/NORV#01/premier", "/eleves/NORV#01/BRUN LEO", "/eleves/NORV#01/second"};
    trierliste(g, 3);
    EXPECT_EQ(g.listefichiers, (std::vector<std::string>{"/eleves/NORV#01/BRUN LEO", "/eleves/NORV#01/premier",
                                                         "/eleves/NORV#01/second"}));
}

TEST_F(TrierListe, CountsOutsideTheListsAreHarmless)
{
    remplir({"BRUN LEO", "ALLARD LEA"});
    // Zero and a negative count sort nothing.
    trierliste(g, 0);
    trierliste(g, -1);
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"BRUN LEO", "ALLARD LEA"}));
    // A count of 40 for two entries is held to the size of the lists, so both are sorted.
    trierliste(g, 40);
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"ALLARD LEA", "BRUN LEO"}));
    verifierpaires();
}

}
}
