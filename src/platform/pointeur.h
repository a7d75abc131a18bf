// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>

#include <optional>

namespace norva {

// Puts the mouse pointer at a point of the screen, in the toolkit's pixels from the screen's
// top-left corner. On a platform without a pointer to move (the offscreen platform the tests
// run on) the point is only recorded: moving it there would send the screens a pointer move
// of its own, at whatever moment the events are next processed.
void placerpointeur(QPoint point);

// The last point the program put the pointer at, moved or recorded; nothing before the first.
std::optional<QPoint> dernierpointeur();

}
