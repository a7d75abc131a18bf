// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/echelle.h"

#include "platform/arrondi.h"

#include <algorithm>

namespace norva {

// Turns the measured screen into the factors that size every screen. With 1920 x 1080 pixels at 12
// twips, the fits are 3 and 2.25; the smaller wins, giving 2.25 * 12 / 15 = 1.8.
Echelle calculerechelle(const MesureEcran& mesure)
{
    const double t = arrondi(mesure.twipsparpixelx);
    Echelle resultat;
    const double ajuste = std::min(mesure.largeurtwips / (t * 640), mesure.hauteurtwips / (t * 480));
    resultat.echelle = std::clamp(ajuste * t / 15, 1.0, 3.2);
    // At 12 twips this gives 1.25; at 15 or more it stays 1.
    resultat.rapportpoints = std::max(1.0, 15 / t);
    return resultat;
}

int largeurpixels(const MesureEcran& mesure)
{
    return static_cast<int>(mesure.largeurtwips) / static_cast<int>(mesure.twipsparpixelx);
}

int hauteurpixels(const MesureEcran& mesure)
{
    return static_cast<int>(mesure.hauteurtwips) / static_cast<int>(mesure.twipsparpixely);
}

}
