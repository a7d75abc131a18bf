// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/contraste.h"

#include <algorithm>
#include <cmath>

namespace norva {
namespace {

// Measures contrast by turning each colour byte into linear light, weighting the three into a
// luminance and comparing two luminances. The ink choice rests on that ratio.
double composante(std::uint32_t couleur, int decalage)
{
    const double c = ((couleur >> decalage) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}

double luminancerelative(std::uint32_t couleur)
{
    // &HBBGGRR: red in the low byte.
    return 0.2126 * composante(couleur, 0) + 0.7152 * composante(couleur, 8) + 0.0722 * composante(couleur, 16);
}

double rapportcontraste(std::uint32_t a, std::uint32_t b)
{
    const double la = luminancerelative(a);
    const double lb = luminancerelative(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t encrelisible(std::uint32_t fond, std::uint32_t souhaitee)
{
    // On grey 0x808080, black gives about 5.3 and white about 3.9: a wished white is refused and
    // black returned.
    if (rapportcontraste(fond, souhaitee) >= contrasteminimal)
        return souhaitee;
    return rapportcontraste(fond, encrenoire) >= rapportcontraste(fond, encreblanche) ? encrenoire : encreblanche;
}

}
