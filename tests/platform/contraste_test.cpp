// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/contraste.h"

#include <gtest/gtest.h>

#include <array>

namespace norva {
namespace {

// The six colours of "&Couleurs", &HBBGGRR.
constexpr std::array<std::uint32_t, 6> couleursmenu{0xC0C000, 0xC0C0C0, 0x808080, 0xFFFFFF, 0x800080, 0x808000};

TEST(Contraste, LuminanceAndRatioFollowTheUsualScale)
{
    EXPECT_DOUBLE_EQ(luminancerelative(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(luminancerelative(0xFFFFFF), 1.0);
    EXPECT_NEAR(rapportcontraste(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(rapportcontraste(0x808080, 0x808080), 1.0);
    // Red is in the low byte: pure red weighs less than pure green.
    EXPECT_NEAR(luminancerelative(0x0000FF), 0.2126, 1e-9);
    EXPECT_NEAR(luminancerelative(0x00FF00), 0.7152, 1e-9);
    EXPECT_DOUBLE_EQ(rapportcontraste(0x0000FF, 0xFFFFFF), rapportcontraste(0xFFFFFF, 0x0000FF));
}

struct CasEncre {
    std::uint32_t fond;
    std::uint32_t souhaitee;
    std::uint32_t attendue;
};

TEST(Contraste, TheWishedColourStaysWhereReadableOtherwiseBlackOrWhite)
{
    const CasEncre cas[] = {
        {0xC0C000, encrenoire, encrenoire},    // turquoise: black
        {0x800080, encrenoire, encreblanche},  // violet: white
        {0x808000, encrenoire, encreblanche},  // dark teal: black would give 4.4 only
        {0x808080, encrenoire, encrenoire},    // dark grey: black 5.3, white 3.9
        {0xFFFFFF, 0x7E231A, 0x7E231A},        // navy on white stays navy
        {0x800080, 0x7E231A, encreblanche},    // navy on violet becomes white
        {0xC0C000, 0x0000D5, encrenoire},      // red on turquoise is not readable
    };
    for (const auto& c : cas)
        EXPECT_EQ(encrelisible(c.fond, c.souhaitee), c.attendue) << std::hex << c.fond << " " << c.souhaitee;
}

TEST(Contraste, EveryMenuColourGetsAReadableInk)
{
    for (std::uint32_t fond : couleursmenu)
        for (std::uint32_t souhaitee : {encrenoire, encreblanche, 0x7E231Au, 0x0000D5u, 0x00FFFFu})
            EXPECT_GE(rapportcontraste(fond, encrelisible(fond, souhaitee)), contrasteminimal)
                << std::hex << fond << " " << souhaitee;
}

}
}
