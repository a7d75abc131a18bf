// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Extracting chosen questionnaires into files for another bank: the bank's own format
// (ROVIVIZA.nnn, 200 per file) or the Paginote format (one .TXT file per book and the book list
// LIVRETIT.TXT). The manager screen asks for the format and the folder, then calls these.
// Texts are Windows-1252 bytes.
namespace norva {

class SourceHasard;

enum class FormatExtraction { norva = 0, paginote = 1 };

// Bytes the extraction needs: 7160 per questionnaire, times 0.9 rounded for the Paginote format.
long tailleestimee(int nombre, FormatExtraction format);
// A byte count as the screen shows it: a non-breaking space (byte 160) before the last three
// digits from five digits on, and another before the last six from seven digits on.
std::string textetaille(long octets);
// " questionnaires copiés sur" + the count with a leading space + ".".
std::string avancement(int nombre);

// Whether a book code may name a Paginote file: letters and digits only, at least one, once the
// padding of its field is trimmed. Any other character (a dot, a slash, a backslash) could take
// the file out of the chosen folder; codes may arrive from imported files.
bool codeexportable(std::string_view code);

// The folder typed by the manager, ready to receive the files: trimmed, backslashes turned into
// the platform's separator, ending with one, every level created. `erreur` is the message to
// show when it cannot be used (empty name, too little free space, a level not created); the
// folder is then not to be written to.
struct Destination {
    std::string dossier;
    std::string erreur;
};
Destination preparerdestination(const std::string& texte, long tailleestimee);

// What an extraction leaves: the report for the list screen, the codes left out because they
// cannot name a file and, when a file could not be written or no file number was left, the
// message to show first ("Impossible d'écrire.").
struct ResultatExtraction {
    std::string message;
    std::vector<std::string> refuses;
    std::string erreur;
};

// Writes questionnaires `numeros`, in that order, into `dossier` (ending with "/"). The records
// go out without readers or points. Bank format: files ROVIVIZA.nnn from the first number no file
// of the folder holds, 200 records each, the first carrying the marker; `progression` gets the
// count written so far plus one with `avancement` from the second questionnaire on. Paginote
// format: one file per questionnaire named after its code, its book record added after the end
// of the folder's LIVRETIT.TXT. In both formats a questionnaire whose code cannot name a file is
// left out and named in the report.
ResultatExtraction extraire(Module11& g, const std::vector<int>& numeros, FormatExtraction format,
                            const std::string& dossier, SourceHasard& hasard,
                            const std::function<void(const std::string&)>& progression = {});

}
