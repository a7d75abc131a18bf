#pragma once
#include "core/module11.h"

#include <string>

namespace norva {

// File name of a learner, from the first and last names (Windows-1252 bytes): up to eight
// characters, a point and three characters, e.g. "MARCYDUP.EGL" for Marie Dupont.
std::string nomfichiereleve(const std::string& prenom, const std::string& nom);

// Folder of a group (0 to 99) under the learners' folder, ending with the separator:
// group 7 gives dossiereleves + "NORV#07/".
std::string dossierdugroupe(const std::string& dossiereleves, int groupe);

// fichiereleve = dossiergroupe + the file name of prenomeleve and nomeleve.
void nomfiche(Module11& g);

}
