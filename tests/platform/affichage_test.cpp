// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/affichage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

namespace norva {
namespace {

QSize tailleecran() { return QGuiApplication::primaryScreen()->geometry().size(); }

// The screen's new size reaches Qt through the event loop.
bool attendretaille(QSize taille)
{
    QElapsedTimer chrono;
    chrono.start();
    while (tailleecran() != taille && chrono.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return tailleecran() == taille;
}

TEST(Affichage, RefusedWhereTheDisplayCannotSwitch)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        GTEST_SKIP() << "an X11 display can switch";
    const QSize avant = tailleecran();
    EXPECT_TRUE(modesaffichage().empty());
    EXPECT_FALSE(changeraffichage(640, 480));
    EXPECT_TRUE(retabliraffichage()); // nothing was switched
    EXPECT_EQ(tailleecran(), avant);
}

// Runs on an X11 display offering 640 x 480 besides its own mode, for example:
//   xvfb-run -s "-screen 0 800x600x24" sh -c
//     'xrandr --newmode 640x480 25.18 640 656 752 800 480 490 492 525 &&
//      xrandr --addmode screen 640x480 &&
//      QT_QPA_PLATFORM=xcb ./test_platform --gtest_filter=Affichage.*'
TEST(Affichage, SwitchesToAnOfferedModeAndBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X11 display with RandR";
    const auto modes = modesaffichage();
    const QSize avant = tailleecran();
    const bool offert = std::find(modes.begin(), modes.end(), ModeAffichage{640, 480}) != modes.end();
    if (!offert || avant == QSize(640, 480))
        GTEST_SKIP() << "the display offers no other mode of 640 x 480";

    EXPECT_FALSE(changeraffichage(641, 479)); // no such mode
    EXPECT_EQ(tailleecran(), avant);

    ASSERT_TRUE(changeraffichage(640, 480));
    EXPECT_TRUE(attendretaille(QSize(640, 480)));
    ASSERT_TRUE(retabliraffichage());
    EXPECT_TRUE(attendretaille(avant));
}

}
}
