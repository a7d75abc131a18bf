// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "livres/banquelivres.h"
#include "livres/recherche.h"
#include "platform/imprimante.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The manager's printed documents: the list of chosen titles, 100 a page in two columns of 50,
// and a questionnaire with its items broken into lines. Measures are twips of the printer page;
// texts Windows-1252.
namespace norva {

// What a list of titles is, for its heading ("Titres entre « A » et « Z»."). 
std::string descriptiontitres(const Recherche& recherche);

// One chosen entry: its number and its entry in the list.
struct TitreChoisi {
    std::string code;   // 8 bytes as loaded
    std::string titre;  // 45 bytes as loaded
    std::string entree; // the list's entry (criteria 5 and 6 print its readers or rating)
};

// Prints the chosen titles as one document; `date` is today's in the short format.
FinDocument imprimertitres(Imprimante& imprimante, const Recherche& recherche, const std::vector<TitreChoisi>& titres,
                           const std::string& date);

// The lines of a text at most `largeur` wide: the longest start ending before a space that fits,
// spaces around each line removed; a text no space lets fit stays one line.
std::vector<std::string> couperlignes(std::string_view texte, double largeur,
                                      const std::function<double(std::string_view)>& mesure);

// Prints questionnaire `q` as one document, item by item until the first empty one.
FinDocument imprimerquestionnaire(Imprimante& imprimante, const Questionnaire& q, const std::string& date);

// Today's date in the system's short format, as the headings show it.
std::string datecourte();

}
