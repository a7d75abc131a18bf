// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class QWidget;

namespace norva {

// Puts on screen at once what is pending in the widget's window: painted, flushed to the display
// and, on X11, drawn by the server before this returns. Returns the scheduler's instant
// (Ordonnanceur::maintenantns) when it was there.
std::int64_t presenter(QWidget& widget);

// While timed displays may run (an activity screen is open), the program's thread is served
// first: a real-time priority where the system grants one, a raised one from the desktop's
// real-time service otherwise, and the least timer slack; without either it runs as before,
// silently. Calls nest; nothing changes on the virtual clock.
void priorisertaffichage();
void finirprioriteaffichage();

}
