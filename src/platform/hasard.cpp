// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hasard.h"

#include "platform/arrondi.h"

#include <chrono>

namespace norva {

// Supplies random draws from one shared Mersenne Twister, whose fractions tirage turns into whole
// numbers.
Hasard& Hasard::instance()
{
    static Hasard hasard;
    return hasard;
}

void Hasard::semer(std::uint32_t graine) { generateur_.seed(graine); }

void Hasard::semerhorloge()
{
    auto maintenant = std::chrono::steady_clock::now().time_since_epoch().count();
    semer(static_cast<std::uint32_t>(maintenant));
}

double Hasard::fraction()
{
    return std::generate_canonical<double, 53>(generateur_);
}

int SourceHasard::entier(int k) { return tirage(fraction(), k); }

int tirage(double fraction, int k)
{
    // With k at 4, a fraction of 0.1 gives 0.4, hence 0; 0.9 gives 3.6, rounded to 4 and brought
    // back to 3.
    int valeur = arrondi(fraction * k);
    return valeur >= k ? k - 1 : valeur;
}

}
