// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

// The import of questionnaires at start-up. The manager copies exchange files into the program
// folder and starts the program again; the import turns them into questionnaires of the bank:
// Paginote questionnaires (*.TXT, *.QST), titles from the supplied list liste.liv, Paginote book
// lists (LIVRETIT.TXT, livres.*) and extraction files of another copy (ROVIVIZA.*).
namespace norva {

// The folder, inside the program folder, that receives the files not imported.
std::string dossiernonimportes(const Module11& g);

// What the import did, for its final message.
struct BilanImport {
    int convertis = 0;            // Paginote questionnaires converted
    std::string rejetes;          // rejected file names, each followed by two spaces
    std::string nonimportes;      // other files not imported, each followed by two spaces
    bool deplaces = false;        // some file went to the folder of the files not imported
    bool banquepleine = false;    // a questionnaire found no room in the bank
    std::string erreur;           // the import stopped: the bank could not be read or written
};

// Runs the import over the program folder. Imported files are deleted; a file that is not
// imported (rejected, not a questionnaire, without the extraction marker, no room left) is moved
// into `dossiernonimportes` and named in the final message, so that no file of the teacher's is
// lost. `progression` receives each progress line.
BilanImport importerquestionnaires(Module11& g, const std::function<void(const std::string&)>& progression);

// The message shown when the import ends; empty when there is nothing to say.
std::string messageimport(const Module11& g, const BilanImport& bilan);

}
