// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <array>
#include <string>
#include <vector>

// The class overview: one line per chosen learner, read from his file, and its export as a CSV
// file that French spreadsheet programs open by a double click. Standard library only.
namespace norva {

struct ResultatActivite {
    int terminees = 0;
    int reussies = 0;
    int moyenne = -1; // integer average of the finished lessons' percents, -1 when none
};

struct LigneClasse {
    std::string nom;     // as the registration list shows it, Windows-1252
    std::string prenomeleve;
    std::string nomeleve;
    bool lisible = false; // false: the file is missing or damaged, the counts are empty
    bool livresseuls = false;
    std::array<ResultatActivite, 8> activites{};
    int vitesseinitiale = 0;
    int vitesselecture = 0;
    int nblivres = 0;
};

// One learner's line from the globals read out of his file.
LigneClasse ligneclasse(const Module11& eleve, const std::string& nom, bool lisible);

// Reads each file into a state of its own (the parameters of `g`, nothing of its learner), so
// that nothing is written and the current learner stays as he was.
std::vector<LigneClasse> lireclasse(const Module11& g, const std::vector<std::string>& noms,
                                    const std::vector<std::string>& fichiers);

// UTF-8 with a byte-order mark, one line per learner in the order given, ";" between fields, CR
// LF after each line; a field beginning with "=", "+", "-", "@", a tab or a carriage return takes
// a leading apostrophe (a spreadsheet would run it as a formula), and a field holding ";", a
// double quote or a line break is quoted. A missing average or speed is an empty field.
std::string exportcsv(const std::vector<LigneClasse>& lignes, int criterereussite);

}
