// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/echelle.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the scale and the point ratio worked out from a screen measure, then the pixel sizes
// recovered from that same measure. Rows are written in pixels, and mesure turns them into the
// twips that calculerechelle takes.
struct CasEchelle {
    const char* ecran;
    int largeurpx, hauteurpx, twipsparpixel;
    double echelle, rapportpoints;
};

MesureEcran mesure(const CasEchelle& c)
{
    return {double(c.largeurpx * c.twipsparpixel), double(c.hauteurpx * c.twipsparpixel),
            double(c.twipsparpixel), double(c.twipsparpixel)};
}

TEST(Echelle, FollowsTheScreenBetweenOneAndThreePointTwo)
{
    // The scale is the smaller of width / 9600 and height / 7200 in twips, kept between 1 and 3.2.
    // For 1024 x 768 at 12 twips, 12288 / 9600 gives 1.28.
    const CasEchelle cas[] = {
        {"640 x 480 small fonts", 640, 480, 15, 1.0, 1.0},
        {"800 x 600 small fonts", 800, 600, 15, 1.25, 1.0},
        {"1024 x 768 small fonts", 1024, 768, 15, 1.6, 1.0},
        {"1920 x 1080 wide: height decides", 1920, 1080, 15, 2.25, 1.0},
        {"1024 x 768 large fonts", 1024, 768, 12, 1.28, 1.25},
        {"800 x 600 large fonts", 800, 600, 12, 1.0, 1.25},
        {"smaller than the design", 320, 240, 15, 1.0, 1.0},
        {"very large screen", 3840, 2160, 15, 3.2, 1.0},
    };
    for (const auto& c : cas) {
        Echelle e = calculerechelle(mesure(c));
        EXPECT_DOUBLE_EQ(e.echelle, c.echelle) << c.ecran;
        EXPECT_DOUBLE_EQ(e.rapportpoints, c.rapportpoints) << c.ecran;
        EXPECT_EQ(largeurpixels(mesure(c)), c.largeurpx) << c.ecran;
        EXPECT_EQ(hauteurpixels(mesure(c)), c.hauteurpx) << c.ecran;
    }
}

TEST(Echelle, TwipsPerPixelAreRoundedBeforeUse)
{
    // 144 DPI gives 10 twips per pixel; 14.6 rounds to 15 like a 96 DPI screen.
    MesureEcran m{800 * 14.6, 600 * 14.6, 14.6, 14.6};
    Echelle e = calculerechelle(m);
    // The width itself is not rounded: 11680 twips over 9600 gives about 1.217, not 1.25.
    EXPECT_NEAR(e.echelle, 800 * 14.6 / (15 * 640), 1e-9);
    EXPECT_DOUBLE_EQ(e.rapportpoints, 1.0);
    EXPECT_DOUBLE_EQ(calculerechelle({1280 * 10.0, 960 * 10.0, 10, 10}).rapportpoints, 1.5);
}

}
}
