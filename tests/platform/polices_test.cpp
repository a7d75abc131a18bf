// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polices.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Pairs a font name that is asked for with the family and style expected in its place. The tests
// ask for each name and compare what Qt really selects, unless the named font is itself installed.
struct CasPolice {
    const char* nom;
    const char* jumelle;
    const char* style;
};

// The free twins installed with the program (fonts-urw-base35, fonts-liberation). When the
// Windows font itself is installed it is used instead.
const CasPolice polices[] = {
    {"AvantGarde Md Bt", "URW Gothic", "Demi"},
    {"AvantGarde Bk Bt", "URW Gothic", "Book"},
    {"Arial", "Liberation Sans", "Regular"},
    {"MS Sans Serif", "Liberation Sans", "Regular"},
    {"Times New Roman", "Liberation Serif", "Regular"},
};

TEST(Polices, TheFontsTheScreensAskForAreAvailable)
{
    for (const auto& c : polices)
        EXPECT_TRUE(policedisponible(c.nom)) << c.nom;
    // The lookup ignores case, and an unknown or empty name is reported as unavailable.
    EXPECT_TRUE(policedisponible("arial"));
    EXPECT_FALSE(policedisponible("Police Inexistante"));
    EXPECT_FALSE(policedisponible(""));
}

TEST(Polices, AFontNotInstalledIsDrawnWithItsTwin)
{
    for (const auto& c : polices) {
        const QFont f = police(c.nom, 24);
        const QFontInfo reel(f);
        EXPECT_EQ(f.pointSizeF(), 24.0) << c.nom;
        // What is right depends on the machine: with the real font present, the twin and its style
        // don't apply.
        if (QFontDatabase::hasFamily(c.nom)) {
            EXPECT_TRUE(reel.family().startsWith(c.nom)) << c.nom << " drawn with " << reel.family().toStdString();
            continue;
        }
        // Compares only the beginning, so a family name with something added after it still
        // matches.
        EXPECT_TRUE(reel.family().startsWith(c.jumelle)) << c.nom << " drawn with " << reel.family().toStdString();
        EXPECT_EQ(reel.styleName(), c.style) << c.nom;
    }
}

TEST(Polices, BoldAndFractionalSizesAreKept)
{
    const QFont titre = police("AvantGarde Bk Bt", 15, true);
    EXPECT_GE(titre.weight(), QFont::Bold);
    const QFont texte = police("MS Sans Serif", 13.5);
    EXPECT_EQ(texte.pointSizeF(), 13.5);
    EXPECT_EQ(texte.weight(), QFont::Normal);
    if (!QFontDatabase::hasFamily("AvantGarde Bk Bt")) {
        // In the twin family, bold is served by the style named Demi.
        EXPECT_EQ(QFontInfo(titre).styleName(), "Demi");
    }
    if (!QFontDatabase::hasFamily("Arial")) {
        EXPECT_EQ(QFontInfo(police("Arial", 12, true)).styleName(), "Bold");
    }
}

TEST(Polices, AnUnknownNameIsPassedOnAsItIs)
{
    const QFont f = police("Police Inexistante", 12);
    // QFont keeps the requested name; what Qt would draw with is not checked here.
    EXPECT_EQ(f.family(), "Police Inexistante");
    EXPECT_EQ(f.pointSizeF(), 12.0);
}

}
}
