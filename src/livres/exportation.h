#pragma once
#include "core/module11.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The extraction of chosen questionnaires into files for another bank: the program's own
// format (ROVIVIZA.nnn, 200 records a file) or the Paginote format (one .TXT file a book and the
// book list LIVRETIT.TXT). Texts are Windows-1252 bytes.
namespace norva {

class Hasard;

enum class FormatExtraction { norva = 0, paginote = 1 };

// Bytes the extraction needs: 7160 a questionnaire, nine tenths of it (rounded) as Paginote.
long tailleestimee(int nombre, FormatExtraction format);
// A size as the teacher reads it: a non-breaking space (byte 160) before the last three digits
// from five digits on, and before the last six from seven digits on.
std::string tailleecrite(long octets);

// Whether a book code can name a file: letters and digits only, not empty. Any other code
// (codes may arrive from imported files) could name a file outside the chosen folder.
bool codeexportable(std::string_view code);

struct Extraction {
    std::string message;            // the report shown at the end
    bool echec = false;             // "Impossible d'écrire." is to be shown before the report
    std::vector<std::string> refuses; // codes left out because they cannot name a file
};

// Writes questionnaires `numeros`, in that order, into `dossier` (ending with "/", created
// level by level beforehand by the caller). `avancement` is told, from the second questionnaire
// of the program's format on, how many are written so far plus one.
Extraction extraire(Module11& g, const std::vector<int>& numeros, FormatExtraction format, const std::string& dossier,
                    Hasard& hasard, const std::function<void(int)>& avancement = {});

// Creates each level of a folder in turn; false when one cannot be made.
bool creerdossiers(const std::string& dossier);

}
