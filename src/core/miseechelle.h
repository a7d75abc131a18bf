// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class QWidget;

namespace norva {

// Every screen is laid out on a 640 x 480 design surface. At opening it grows itself and its
// controls (positions, sizes, font sizes) by `echelle`, then sits at the top of the main window,
// centred horizontally.
void mettreaechelle(QWidget* ecran, double echelle);
void placerecran(QWidget* ecran);

// Fills the widget's background with a colour of the program (&HBBGGRR), as every screen does
// with the learner's `couleurfond`.
void peindrefond(QWidget* widget, std::uint32_t couleur);

// Design twips (15 per design pixel) to design pixels.
constexpr int pixelsdesign(int twips) { return twips / 15; }

}
