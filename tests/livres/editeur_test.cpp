// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/editeur.h"

#include "livres/banqueformat.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// The level is read from the leading digits: "7x" gives 7, while "a3" and "-1" start with no digit
// and give nullopt. Blank text counts as level 0, not as an error.
TEST(NiveauSaisi, BlankIsZeroAndOnlyZeroToTwelvePass)
{
    const struct {
        const char* texte;
        std::optional<int> niveau;
    } cas[] = {{"", 0}, {"  ", 0}, {"0", 0}, {"5", 5}, {"12", 12}, {"13", std::nullopt}, {"a3", std::nullopt},
               {"-1", std::nullopt}, {"7x", 7}};
    for (const auto& c : cas)
        EXPECT_EQ(niveausaisi(c.texte), c.niveau) << c.texte;
}

TEST(ChampsItem, SegmentsTrimmedEmptyOnesSkipped)
{
    // The doubled backslash makes an empty segment, which is skipped without using up one of the
    // five places. "Vous" is the sixth segment with text and is dropped.
    EXPECT_EQ(champsitem(ajuster("Qui ? \\ Lui\\\\Elle \\Eux\\Nous\\Vous", tailleitem)),
              (std::vector<std::string>{"Qui ?", "Lui", "Elle", "Eux", "Nous"}));
    EXPECT_TRUE(champsitem(std::string(tailleitem, ' ')).empty());
}

TEST(ItemSaisi, ChecksInTheOrderTheTeacherMeetsThem)
{
    using I = ItemSaisi::Issue;
    // boite is the number of the box at fault: 4 for the question, 5 to 7 for the first three
    // answers, 0 when the item is ready. The fourth answer is optional but can't stand in for a
    // blank third one. A backslash typed in an answer becomes "/", since backslashes separate the
    // fields.
    const struct {
        std::array<std::string, 5> boites;
        I issue;
        int boite;
        std::string item;
    } cas[] = {
        {{"", "a", "b", "c", ""}, I::sansquestion, 4, ""},
        {{"Q", "a", "b", "", "d"}, I::reponsemanquante, 7, ""},
        {{"Q", "", "b", "c", ""}, I::reponsemanquante, 5, ""},
        {{" Q ", "a", " b", "c ", ""}, I::pret, 0, "Q\\a\\b\\c"},
        {{"Q", "a", "b", "c", "d"}, I::pret, 0, "Q\\a\\b\\c\\d"},
        {{"Deux\r\nlignes", "a\\b", "b", "c", ""}, I::pret, 0, "Deux  lignes\\a/b\\b\\c"},
        {{std::string(345, 'x'), "a", "b", "c", ""}, I::troplong, 4, ""},
        {{std::string(344, 'x'), "a", "b", "", ""}, I::reponsemanquante, 7, ""},
    };
    for (const auto& c : cas) {
        const ItemSaisi s = itemsaisi(c.boites);
        EXPECT_EQ(s.issue, c.issue) << c.boites[0].substr(0, 20);
        EXPECT_EQ(s.boite, c.boite) << c.boites[0].substr(0, 20);
        EXPECT_EQ(s.item, c.item);
    }
    // 350 characters exactly still fit a slot.
    EXPECT_EQ(itemsaisi({std::string(344, 'x'), "a", "b", "c", ""}).issue, I::pret);
}

}
}
