// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/miseenpageguide.h"

#include <gtest/gtest.h>

#include <ostream>

namespace norva {

// Lays out short texts with a made-up character width and compares the resulting pieces with
// positions worked out by hand. The page helper runs mettreenpage, while ligne and numero build
// the expected pieces. Equality and PrintTo stand in Morceau's own namespace, outside the unnamed
// one, so that GoogleTest finds them when comparing vectors and printing a mismatch. Exact
// comparison of doubles works because the expected positions are whole numbers.
bool operator==(const Morceau& a, const Morceau& b)
{
    return a.page == b.page && a.x == b.x && a.y == b.y && a.texte == b.texte;
}

void PrintTo(const Morceau& m, std::ostream* os)
{
    *os << "{page " << m.page << ", " << m.x << ", " << m.y << ", \"" << m.texte << "\"}";
}

namespace {

// Pages on which a line holds 19 characters of 100 twips (W = 5000 - 3000) and six lines fit:
// B = 3800 - 1300 = 2500, no line below 2100, no blank line below 1380.
constexpr double largeur = 5000;
// Lines start at 900 and go down by 240: the sixth is at 900 + 5 * 240 = 2100, and a seventh would
// be at 2340.
constexpr double hauteur = 3800;

Guideimprime page(const std::string& texte)
{
    return mettreenpage(texte, largeur, hauteur, [](const std::string& t) { return 100.0 * t.size(); });
}

Morceau ligne(int page, double y, const std::string& texte) { return {page, 1500, y, texte}; }
// Two characters are 200 wide, and (5000 - 200) / 2 = 2400 centres them; this holds for pages 2 to
// 9.
Morceau numero(int page) { return {page, 2400, 2500, " " + std::to_string(page)}; }

TEST(MiseEnPageGuide, BreaksLinesAtTheWidthAndAtLineEnds)
{
    const auto g = page("un deux trois quatre cinq six sept\r\nfin\r\n");
    EXPECT_EQ(g.pages, 1);
    // "quatre cinq six sept" is 20 characters, exactly 2000, and wraps: a line must be narrower
    // than W. The blank before the break stays on the upper line.
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{ligne(1, 900, "un deux trois "), ligne(1, 1140, "quatre cinq six "),
                                                ligne(1, 1380, "sept"), ligne(1, 1620, "fin")}));
}

TEST(MiseEnPageGuide, PrintsALastLineWithoutLineEndAsItIs)
{
    const auto g = page("un deux trois quatre cinq six sept");
    // The same 20 characters are not wrapped when the text ends there without a line end.
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{ligne(1, 900, "un deux trois "), ligne(1, 1140, "quatre cinq six sept")}));
}

TEST(MiseEnPageGuide, KeepsTheLeadingBlanksOfALineButNotOfAWrappedOne)
{
    const auto g = page("  retrait\r\nun deux trois    quatre\r\n");
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{ligne(1, 900, "  retrait"), ligne(1, 1140, "un deux trois    "),
                                                ligne(1, 1380, "quatre")}));
}

TEST(MiseEnPageGuide, PrintsAWordWiderThanTheLineWholeOnItsOwnLine)
{
    const auto g = page("court\r\nanticonstitutionnellement fin\r\nabcdefghijklmnopqrstuvwxyz\r\n");
    EXPECT_EQ(g.morceaux,
              (std::vector<Morceau>{ligne(1, 900, "court"), ligne(1, 1140, "anticonstitutionnellement "),
                                    ligne(1, 1380, "fin"), ligne(1, 1620, "abcdefghijklmnopqrstuvwxyz")}));
}

TEST(MiseEnPageGuide, AnUnderscoreLineStartsAPageAndIsNotPrinted)
{
    // The mark is recognised after leading blanks, and what follows it on its line is dropped as
    // well.
    const auto g = page("a\r\n_\r\nb\r\n   _ suite\r\nc\r\n");
    EXPECT_EQ(g.pages, 3);
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{ligne(1, 900, "a"), ligne(2, 900, "b"), numero(2), ligne(3, 900, "c"),
                                                numero(3)}));
}

TEST(MiseEnPageGuide, NumbersPagesFromTheSecondOn)
{
    // The line end after the sixth line does not open a page; that takes a seventh line.
    EXPECT_EQ(page("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\n").pages, 1);
    const auto g = page("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\n");
    EXPECT_EQ(g.pages, 2);
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{ligne(1, 900, "l1"), ligne(1, 1140, "l2"), ligne(1, 1380, "l3"),
                                                ligne(1, 1620, "l4"), ligne(1, 1860, "l5"), ligne(1, 2100, "l6"),
                                                ligne(2, 900, "l7"), numero(2)}));
}

TEST(MiseEnPageGuide, ABlankLineNearTheBottomStartsAPageThatDropsIt)
{
    // At 1380 a blank line still fits; at 1620 it starts a new page, where it would open the page.
    const auto haut = page("l1\r\nl2\r\n\r\nl3\r\n");
    EXPECT_EQ(haut.morceaux, (std::vector<Morceau>{ligne(1, 900, "l1"), ligne(1, 1140, "l2"), ligne(1, 1620, "l3")}));
    // The blank line would be at 900 + 3 * 240 = 1620, past 1380.
    const auto bas = page("l1\r\nl2\r\nl3\r\n  \r\nl4\r\n");
    EXPECT_EQ(bas.morceaux, (std::vector<Morceau>{ligne(1, 900, "l1"), ligne(1, 1140, "l2"), ligne(1, 1380, "l3"),
                                                  ligne(2, 900, "l4"), numero(2)}));
    // The first page keeps a blank line at its top.
    EXPECT_EQ(page("\r\nl1\r\n").morceaux, (std::vector<Morceau>{ligne(1, 1140, "l1")}));
}

TEST(MiseEnPageGuide, TabsMoveToStops1200TwipsApartFrom2700)
{
    const auto g = page("a\tb\tc\r\n\tx\r\nabcdefghijkl\ty\r\n");
    // Twelve letters end at 1500 + 1200 = 2700, right on a stop, so the tab goes on to 3900. A
    // leading tab yields no empty piece.
    EXPECT_EQ(g.morceaux, (std::vector<Morceau>{{1, 1500, 900, "a"}, {1, 2700, 900, "b"}, {1, 3900, 900, "c"},
                                                {1, 2700, 1140, "x"}, {1, 1500, 1380, "abcdefghijkl"},
                                                {1, 3900, 1380, "y"}}));
}

TEST(MiseEnPageGuide, APageTooShortForOneLineStillTakesOneLineEach)
{
    // B is 1000 - 1300 = -300, so no line fits; one is placed all the same, or the layout would
    // not advance. The third piece is the number of page 2.
    const auto g = mettreenpage("a\r\nb\r\n", largeur, 1000, [](const std::string& t) { return 100.0 * t.size(); });
    EXPECT_EQ(g.pages, 2);
    ASSERT_EQ(g.morceaux.size(), 3u);
    EXPECT_EQ(g.morceaux[1], ligne(2, 900, "b"));
}

TEST(MiseEnPageGuide, AnEmptyTextIsOneEmptyPage)
{
    const auto g = page("");
    EXPECT_EQ(g.pages, 1);
    EXPECT_TRUE(g.morceaux.empty());
}

}
}
