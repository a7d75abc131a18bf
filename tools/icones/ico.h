// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Icons of 32 x 32 pixels in the standard 16-colour palette, written as ICO files (one 4-bit DIB
// image with its AND mask) with the standard library only.
namespace norva::ico {

inline constexpr int cote = 32;
inline constexpr int nombrecouleurs = 16;
// A pixel that shows what lies under the icon.
inline constexpr std::uint8_t transparent = 16;

struct Rvb {
    std::uint8_t rouge;
    std::uint8_t vert;
    std::uint8_t bleu;
};

// The standard 16-colour palette, in its usual order: black, the eight dark colours, the light
// grey, the dark grey, then the seven bright colours and white.
inline constexpr std::array<Rvb, nombrecouleurs> palette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// Palette indexes (or transparent), row by row from the top left.
using Pixels = std::array<std::uint8_t, cote * cote>;

std::vector<std::uint8_t> ecrireico(const Pixels& pixels);

}
