// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

namespace norva {

// What the scale computation needs to know of the screen, in the units the screens are laid
// out in: twips, and the toolkit's (device-independent) pixels.
struct MesureEcran {
    double largeurtwips = 0;
    double hauteurtwips = 0;
    double twipsparpixelx = 15; // 1440 / logical dots per inch: 15 at 96 DPI, 12 at 120 DPI
    double twipsparpixely = 15;
};

// The primary screen's metrics, or the substitute a test imposed.
MesureEcran mesureecran();

// Tests impose a screen of their choosing (an 800 x 600 screen with large fonts, say);
// std::nullopt returns to the real screen.
void imposermesureecran(std::optional<MesureEcran> mesure);

}
