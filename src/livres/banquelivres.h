// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "livres/banqueformat.h"

#include <string>
#include <string_view>

// The questionnaire bank's files in the program folder: lookup of a book by its code, reading
// and writing questionnaires, the readers' statistics, and the places the import gives to new
// questionnaires. Every operation sets `codeerreur`: 0 on success, 1 when a bank file could not
// be read or written (the caller shows its message). Nothing here shows a message.
namespace norva {

// Paths of the bank files in `dossierlogiciel`, matched without regard to case; a file that does
// not exist yet gets the name in the case written in the layout ("index.liv", "QUESTION.007").
std::string cheminindex(const Module11& g);
std::string cheminquestion(const Module11& g, int numero);

// The number of the questionnaire whose code is `code` (padded with spaces or cut to 8), -1 when
// there is none. index.liv is read in blocks of 530 records and only an occurrence at a record
// start counts; letter case matters. A missing index.liv is an empty bank, not a failure.
// chercherlivre(g, codelibre) finds the first free number (a record of 8 backslashes).
int chercherlivre(Module11& g, std::string_view code);

// Questionnaire n as the screens use it: where its record lies, the record, and the header
// texts taken from index.liv (not from the record).
struct Questionnaire {
    std::string fichier;    // path of its QUESTION file
    long position = 0;      // byte position of its record, counted from 1
    std::string fiche;      // 7160 bytes; spaces when missing, unreadable or never written
    std::string code;       // trimmed
    std::string niveaubas;  // decimal text, "0" when blank
    std::string niveauhaut;
    std::string titre;      // trimmed
    std::string lecteurs;   // decimal text, "0" when never read
    std::string cote;       // "9 / 10", empty without a reader
};
Questionnaire lirequestionnaire(Module11& g, int numero);

// Index record n, 60 bytes; 60 spaces when it lies beyond the end of index.liv.
std::string lireindex(Module11& g, int numero);

// Sets `numquestionnaire`, `fichierquestion` and `positionquestion` for questionnaire n, ready
// for `ecrirequestionnaire` once `fichequestionnaire` holds the record.
void placerquestionnaire(Module11& g, int numero);

// Stores `fichequestionnaire` as questionnaire `numquestionnaire`: positions 1-55 into its index
// record (the statistics stay), the whole record into its QUESTION file (`fichierquestion` and
// `positionquestion` are set from the number first, so a stale path can never send the record
// over another questionnaire), and the manager's tables take its code, title and levels with the
// statistics of the index, which the record does not keep up to date. A new index record (at or
// beyond the end of index.liv) or a freed one is written whole, positions 56-60 as spaces; a gap
// before a new record is left as NUL bytes, which read as free. A number outside 0..19 999 is
// refused (`codeerreur` 1, nothing written).
void ecrirequestionnaire(Module11& g);

// Stores `fichequestionnaire` as a new questionnaire: at `numquestionnaire` while index.liv holds
// there nothing, or this very code; when another computer has put another questionnaire there
// since the number was chosen, at the first free number of index.liv instead (else the one after
// its last record), which `numquestionnaire` then names. `codeerreur` 1 when the bank is full.
void creerquestionnaire(Module11& g);

// Frees number n: index record 8 backslashes and 52 spaces, questionnaire record 8 backslashes
// and 7152 spaces (through `ecrirequestionnaire`, so the manager's tables follow).
void libererquestionnaire(Module11& g, int numero);

// One more reader with `points` appreciation points (1 to 5; 0 adds the reader alone) for the
// existing index record n; only its positions 56-60 are rewritten.
void ajouterlecteur(Module11& g, int numero, int points);

// Records in index.liv (its length divided by 60, a record cut short counting as one).
int nombrequestionnaires(Module11& g);

// Where the import stores a questionnaire of that code: the number already holding the code
// (`existant`), else the first free record of 8 backslashes, else the number after the last
// record; -1 when the bank is full (20 000 records and no free one).
struct Place {
    int numero = -1;
    bool existant = false;
};
Place placeimport(Module11& g, std::string_view code);

// The import's writes of whole records at the place of number n (the files are created by the
// first write). Neither touches the manager's tables.
void ecrireindex(Module11& g, int numero, std::string_view enregistrement);
void ecrirefichequestion(Module11& g, int numero, std::string_view fiche);

}
