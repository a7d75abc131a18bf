// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Pictures of "Le tableau" (data/activites/tableau), compiled into the program.
namespace norva::tableau {

// The board the drawing grows on, 462 x 178 design pixels.
QString imagetableau();
// Element picture `image` (0 to 4), 32 x 32: the elements of the drawing and the reward pile.
QString cheminelement(int image);

}
