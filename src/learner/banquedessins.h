// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>

// The drawing bank DESSINS.LEC: 27 records of 105 characters, record r (0 to 26) at byte
// 105 r + 1. A record is a board of 21 columns by 5 rows read row by row; "1" marks a cell of
// the drawing, any other character an empty cell. Nothing in the program writes it.
namespace norva {

inline constexpr int nombredessins = 27;
inline constexpr int colonnesdessin = 21;
inline constexpr int rangeesdessin = 5;
inline constexpr int largeurdessin = colonnesdessin * rangeesdessin;
inline constexpr long tailledessins = static_cast<long>(nombredessins) * largeurdessin;

// The record used by lesson n of activity G.
constexpr int dessindelecon(int numlecon) { return numlecon % nombredessins; }

// Record r (0 to 26); 105 spaces, an empty board, with `codeerreur` 1 when the bank is missing
// or too short or r is outside 0 to 26 (`codeerreur` 0 otherwise).
std::string liredessin(Module11& g, int r);

// Whether cell c (0 to 104, row by row) of a record belongs to the drawing.
bool celluledessin(const std::string& dessin, int c);

}
