// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ecran.h"
#include "platform/pointeur.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the measure of the primary screen in twips, 1440 to the logical inch, and the placing of
// the pointer. mesureecran() follows the real screen until imposermesureecran() gives it another;
// placerpointeur() notes its point for dernierpointeur() on both platforms tested, and moves the
// pointer itself on X11 but not offscreen.
TEST(MesureEcran, PrimaryScreenInTwipsAndTwipsPerPixel)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const MesureEcran mesure = mesureecran();
    EXPECT_DOUBLE_EQ(mesure.twipsparpixelx, 1440.0 / ecran->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(mesure.twipsparpixely, 1440.0 / ecran->logicalDotsPerInchY());
    // The screen in pixels comes back whole: the start-up divides the twips by twips per pixel.
    EXPECT_DOUBLE_EQ(mesure.largeurtwips / mesure.twipsparpixelx, ecran->geometry().width());
    EXPECT_DOUBLE_EQ(mesure.hauteurtwips / mesure.twipsparpixely, ecran->geometry().height());
    // At 96 dots per inch, 1440 / 96 = 15 twips per pixel; other densities give other factors, so
    // this check is conditional.
    if (ecran->logicalDotsPerInchX() == 96) {
        EXPECT_DOUBLE_EQ(mesure.twipsparpixelx, 15);
        EXPECT_DOUBLE_EQ(mesure.largeurtwips, ecran->geometry().width() * 15.0);
    }
}

TEST(MesureEcran, AnImposedScreenStandsUntilWithdrawn)
{
    // Read before anything is imposed, to compare with once the imposed screen is withdrawn.
    const MesureEcran reelle = mesureecran();
    // 800 x 600 pixels with large fonts (120 DPI).
    imposermesureecran(MesureEcran{9600, 7200, 12, 12});
    // 1440 / 120 = 12 twips per pixel, so 800 pixels make 9600 twips and 600 make 7200.
    EXPECT_DOUBLE_EQ(mesureecran().largeurtwips, 9600);
    EXPECT_DOUBLE_EQ(mesureecran().hauteurtwips, 7200);
    EXPECT_DOUBLE_EQ(mesureecran().twipsparpixelx, 12);
    EXPECT_DOUBLE_EQ(mesureecran().twipsparpixely, 12);
    // Besides ending the case, this keeps the imposed screen from reaching the tests that follow
    // in the same process.
    imposermesureecran(std::nullopt);
    EXPECT_DOUBLE_EQ(mesureecran().largeurtwips, reelle.largeurtwips);
    EXPECT_DOUBLE_EQ(mesureecran().twipsparpixelx, reelle.twipsparpixelx);
}

// The offscreen platform of the tests; the X11 case runs on a virtual X server (see the tests'
// CMake file).
TEST(Pointeur, OffscreenRecordsThePointWithoutMovingThePointer)
{
    if (QGuiApplication::platformName() != "offscreen")
        GTEST_SKIP() << "not offscreen";
    const QPoint depart = QCursor::pos();
    placerpointeur(QPoint(123, 45));
    EXPECT_EQ(dernierpointeur(), QPoint(123, 45));
    placerpointeur(QPoint(0, 0));
    EXPECT_EQ(dernierpointeur(), QPoint(0, 0));
    EXPECT_EQ(QCursor::pos(), depart) << "no pointer move reaches the screens";
}

TEST(Pointeur, OnX11ThePointerGoesToThePoint)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "no X server";
    placerpointeur(QPoint(123, 45));
    EXPECT_EQ(QCursor::pos(), QPoint(123, 45));
    EXPECT_EQ(dernierpointeur(), QPoint(123, 45));
    placerpointeur(QPoint(7, 300));
    EXPECT_EQ(QCursor::pos(), QPoint(7, 300));
}

}
}
