// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace norva {

// The text without its leading and trailing spaces (only the space character: the program's
// fields are padded with spaces).
std::string sansespaces(std::string_view texte);

// The first `maximum` terms of a lesson item: the item cut at spaces, runs of spaces giving no
// empty term.
std::vector<std::string> termes(std::string_view item, std::size_t maximum);

// The leading numeric value of a text, as numbers typed in lesson items are read: blanks
// ignored, then a sign, digits with one decimal point and an exponent (E or D). No number at
// all gives 0.
double valeurnumerique(std::string_view texte);

}
