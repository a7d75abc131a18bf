// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>

namespace norva {

// The password file: the access rights of the management menus and the two passwords, stored
// scrambled. Character k (from 1) of a password is stored with its code raised by
// basebrouillage + pasbrouillage x k.
inline constexpr int basebrouillage = 11;
inline constexpr int pasbrouillage = 7;
inline constexpr std::size_t longueurmotpasse = 12;

bool caracteremotpasse(unsigned char c); // digit, "A"-"Z", ":" or "\"
std::string brouiller(const std::string& motpasse);
std::string debrouiller(const std::string& stocke);

// Reads `fichiermotpasse` into `droitsmenus` (always 15 digits afterwards, missing ones "0"),
// `motpasseenseignant` and `motpassegestionnaire`. codeerreur 1 on any failure, what was read stays.
void lirepasse(Module11& g);

// Writes the three lines and, on success, takes the new rights and passwords (trimmed) into the
// globals. Returns false, globals untouched, when the file could not be written.
bool ecrirepasse(Module11& g, const std::string& droits, const std::string& enseignant,
                 const std::string& gestionnaire);

}
