/*
 * Shortens or lengthens a display time by one step around its base.
 */
#include "activities/commun/rythme.h"

#include <algorithm>

namespace norva {

double tempsapresreponse(double temps, double base, bool premieressai, PasRythme pas)
{
    const double plancher = base / 3;
    // With base 3 and step 0.5, 1.2 becomes 1.
    if (premieressai)
        return temps > plancher ? std::max(temps - pas.baisse, plancher) : temps;
    return temps < base * 3 ? temps + pas.hausse : temps;
}

}
