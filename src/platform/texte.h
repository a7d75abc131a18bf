#pragma once
#include <string>
#include <string_view>

namespace norva {

// The text without its leading and trailing spaces (only the space character: the program's
// fields are padded with spaces).
std::string sansespaces(std::string_view texte);

// The leading numeric value of a text, as numbers typed in lesson items are read: blanks
// ignored, then a sign, digits with one decimal point and an exponent (E or D). No number at
// all gives 0.
double valeurnumerique(std::string_view texte);

}
