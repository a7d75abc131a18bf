// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/rythme.h"

#include <algorithm>

namespace norva {

// Moves a display time by one step: with base 3 and `baisse` 0.5, 1.2 becomes 1, not 0.7.
double tempsapresreponse(double temps, double base, bool premieressai, PasRythme pas)
{
    if (premieressai)
        return std::max(temps - pas.baisse, base / 3);
    return temps < base * 3 ? temps + pas.hausse : temps;
}

}
