// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>
#include <string>
#include <vector>

// norva_banques: builds the lesson bank, the sequence file and the drawing bank from their
// readable sources, and dumps existing banks back to sources.
//   construire <sources folder> <output folder>
//   extraire <program folder> <sources folder>
namespace norva::banques {

// Runs one command (the arguments after the program name); 0 on success, 1 when a source or a
// bank is refused (the reason on `erreurs`), 2 for a wrong command line.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

}
