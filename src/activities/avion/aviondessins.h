// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/surface.h"

#include <QSize>

#include <string_view>

// The off-screen pictures of "L'avion", drawn through raster copies: a picture is laid on the
// screen by an AND with its mask (black where the picture is, white around it), then an
// exclusive OR with the picture on black.
namespace norva::avion {

inline constexpr std::uint32_t gris = 0xC0C0C0;
inline constexpr std::uint32_t bleu = 0xFF0000;
inline constexpr std::uint32_t noir = 0x000000;
inline constexpr std::uint32_t rougefonce = 0x000080;
inline constexpr std::uint32_t cyanclair = 0xFFFF80;
inline constexpr std::uint32_t vertclair = 0x80FF80;

struct Sprite {
    Surface image;  // the picture on black
    Surface masque; // black where the picture is, white elsewhere
};

// The plane, from its picture, at that size.
Sprite avion(QSize taille);

// The sprite of a piece on its way: a light cyan box with a light-green edge and a black border,
// its text in black; the mask is all black, the box being opaque.
Sprite morceau(std::string_view texte, const QFont& police, QSize taille, double s);

// Lays a sprite on a surface at a point.
void poser(Surface& surface, QPoint point, const Sprite& sprite);

}
