// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <optional>
#include <string>
#include <string_view>

namespace norva {

// File name of a learner, from the first and last names (Windows-1252 bytes): up to eight
// characters, a point and three characters, e.g. "MARCYDUP.EGL" for Marie Dupont.
std::string nomfichiereleve(const std::string& prenom, const std::string& nom);

// The group number a text holds: one or two digits, 0 to 99; nothing for any other text.
std::optional<int> numerogroupe(std::string_view texte);

// Folder of a group (0 to 99) under the learners' folder, ending with the separator:
// group 7 gives dossiereleves + "NORV#07/". Nothing for a number outside 0 to 99, which would
// name the folder of another group or none ("NORV#-1").
std::optional<std::string> dossierdugroupe(const std::string& dossiereleves, int groupe);

// fichiereleve = dossiergroupe + the file name of prenomeleve and nomeleve.
void nomfiche(Module11& g);

}
