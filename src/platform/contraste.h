// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace norva {

// Readable text on the program's colours (&HBBGGRR). A text drawn on a background the learner
// chooses ("&Couleurs") takes its colour from the background's luminance, so that it keeps a
// contrast of at least 4.5 : 1 on every colour of the menu.

inline constexpr std::uint32_t encrenoire = 0x000000;
inline constexpr std::uint32_t encreblanche = 0xFFFFFF;
inline constexpr double contrasteminimal = 4.5;

// Relative luminance, 0 for black to 1 for white (sRGB weights).
double luminancerelative(std::uint32_t couleur);

// Ratio of the lighter colour's luminance to the darker's, each + 0.05: 1 to 21.
double rapportcontraste(std::uint32_t a, std::uint32_t b);

// The colour to write with on `fond`: `souhaitee` when it is readable there, otherwise black or
// white, whichever stands out more.
std::uint32_t encrelisible(std::uint32_t fond, std::uint32_t souhaitee = encrenoire);

}
