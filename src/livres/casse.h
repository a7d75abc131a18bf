// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Letter case of Windows-1252 text, accented letters included (é and É, œ and Œ, ÿ and Ÿ).
namespace norva {

char enmajuscule(char c);
char enminuscule(char c);
std::string enmajuscules(std::string_view texte);
// The capital of a letter without its accent, for the accented capitals a French title may
// start with ("ÀÂÈÊÉËÎÏÔÙÇ" to "AAEEEEIIOUC"); any other character as it is.
char sansaccent(char c);

}
