// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>
#include <string_view>
#include <vector>

// The search of the questionnaire manager over its tables of index.liv: ten criteria, the text
// of each listed book, and the list of at most 1000 entries in the list's order (letter case
// ignored). Texts are Windows-1252 bytes.
namespace norva {

enum Critere {
    partitre = 0,        // "de leur TITRE"
    parcode = 1,         // "de leur CODE"
    motstitre = 2,       // "d'un ou plusieurs MOTS du titre"
    caracterescode = 3,  // "de caractères du CODE"
    parniveau = 4,       // "de leur niveau scolaire"
    parlecteurs = 5,     // "de leur nombre de lecteurs"
    parappreciation = 6, // "de l'appréciation des lecteurs"
    sanstitre = 7,       // "qui n'ont pas de titres"
    sansniveau = 8,      // "qui n'ont pas de niveau scolaire"
    nonlus = 9,          // "qui n'ont pas été lus"
};

inline constexpr int maxtrouves = 1000;

// What the teacher asked for, as the search reads it.
struct Recherche {
    int critere = partitre;
    std::string debutliste; // first bound, or the searched text (2, 3)
    std::string finliste;
    int niveaucherche = 0;  // criteria 4 to 6
    int nombre = 0;         // criteria 5 and 6: the number typed
};

// The three boxes as typed (box 0 and 1: bounds or number, box 2: searched text or level).
// Bounds of criteria 0, 1, 7, 8, 9: first character capital, the next seven small, and all
// capitals but for the titles; criteria 4 to 6 take the boxes in capitals.
Recherche lirerecherche(int critere, std::string_view boite0, std::string_view boite1, std::string_view boite2);

// The list's title line before its count ("Liste des titres de « A » à « Z »").
std::string descriptionliste(const Recherche& recherche);
// The title line once the list holds `nbtrouves` entries.
std::string lignestatut(const std::string& description, int nbtrouves);

// A title with its leading article moved to its end: "Le Loup" gives "Loup (Le)", "L'ours"
// gives "ours (L')"; "Les " and "La " likewise (letter case matters).
std::string titredeplace(std::string_view titre);

// The rating a criterion-6 search compares: (2 x points) div readers, raised to even, at most 10.
int coterecherche(int lecteurs, long points);

struct Trouve {
    int numero = 0;
    std::string entree;
};

// The entries retained among numbers 0 to `dernierindex`, in the list's order. Free numbers are
// not questionnaires and are never listed. Beyond 1000 matches the list keeps 1000: each new
// match takes the place of the last entry of the sorted list.
std::vector<Trouve> rechercher(const BanqueQuestionnaires& tables, const Recherche& recherche);

// Whether entry a comes before entry b in the list: letter case ignored, then by number.
bool avantdansliste(const Trouve& a, const Trouve& b);

}
