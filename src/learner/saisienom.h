// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

// What a name box keeps of a typed character (a Windows-1252 byte): small accented letters become
// their capitals, other letters upper case; then only the space (never first), the apostrophe,
// the hyphen, digits, "A" to "Z" and the accented capitals of French names pass ("ÂÀÉÈÊÎÔÛÙÇ" and
// "ËÏÜŸŒÆ" of Loïc, Joël, Zoë: the file name leaves those six out, learner/nomfiche.h).
// '\0' when the character is refused.
char lettrenom(char c, bool debut);

}
