// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace norva {

struct ModeAffichage {
    int largeur = 0; // pixels
    int hauteur = 0;
    friend bool operator==(const ModeAffichage&, const ModeAffichage&) = default;
};

// Resolutions of the whole display. They can be switched only on an X11 display with the
// RandR extension; elsewhere (Wayland, the offscreen platform) the list is empty and every
// switch is refused, leaving the display as it is.

// The display's modes in its own order; the first is the first the display enumerates.
std::vector<ModeAffichage> modesaffichage();

// Switches the display to a mode of that size. False, nothing changed, when the display has no
// such mode or cannot be switched. The change lasts until switched back or the session ends:
// X11 has no stored setting beyond that.
bool changeraffichage(int largeur, int hauteur);

// Gives the display back the mode it had before this program's first switch. True when that
// worked or when nothing was switched.
bool retabliraffichage();

}
