// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>

namespace norva::jumeaux {

// The three pictures hidden under the tiles of "Les jumeaux" (0 a house in the sun, 1 a boat at
// sea, 2 a rocket among the stars), drawn at the given size. Another number gives a null image.
QImage imagecachee(int numero, QSize taille);

}
