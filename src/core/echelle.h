// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ecran.h"

namespace norva {

struct Echelle {
    double echelle = 1.0;       // factor applied to the 640 x 480 design of every screen
    double rapportpoints = 1.0; // 15 / twips per pixel, at least 1: pixel drawings grow by it too
};

// Scale factors of the screens: the design surface of 640 x 480 pixels at 15 twips per pixel
// stretched to fill the screen, between 1 and 3.2.
Echelle calculerechelle(const MesureEcran& mesure);

// Screen size in pixels, as the start screen measures it.
int largeurpixels(const MesureEcran& mesure);
int hauteurpixels(const MesureEcran& mesure);

}
