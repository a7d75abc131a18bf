// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>

// The manager screen's copy of index.liv in memory: `indexcodes`, `indextitres`, `indexsuites`
// and `dernierindex`, kept in step by `ecrirequestionnaire`.
namespace norva {

// Loads index.liv into the tables: every record of which at least 46 bytes are in the file (a
// last record cut short is padded with spaces), at most 20 000. A code of 8 NUL bytes is loaded
// as 8 backslashes. A failure stops the loading with what was read so far (`codeerreur` 1).
// The screen shows "LECTURE DES TITRES" before and `textebanque` in the main window's caption
// after (together, the loading and `afficherbanque`).
void chargerindex(Module11& g);

// The main window's caption for the loaded bank: "NORVA-LIVRES" followed, when more than one
// code is neither blank nor free, by "  -- " + the count + " questionnaires" (count with a
// leading space, and a space before its last three digits from five digits on).
std::string textebanque(const Module11& g);

// The number the editor gives a new questionnaire: the lowest free number of the tables, else
// `dernierindex` + 1; -1 when the bank is full.
int numeronouveau(const Module11& g);

}
