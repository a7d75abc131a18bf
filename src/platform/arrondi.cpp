// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arrondi.h"

#include <cfenv>
#include <cmath>

namespace norva {

// Rounds by the current floating-point mode, whose default sends 2.5 to 2.
int arrondi(double valeur)
{
    return static_cast<int>(std::nearbyint(valeur));
}

}
