// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "livres/questionnaire.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Where the questionnaire screen puts a question and its choices. The layout is designed on
// the 640 x 480 surface and computed in screen pixels at the screen's scale, from the sizes
// the screen measures for its texts.
namespace norva {

struct Cadre {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    int droite() const { return x + largeur; }
    int bas() const { return y + hauteur; }
    bool operator==(const Cadre&) const = default;
};

struct TailleTexte {
    int largeur = 0;
    int hauteur = 0;
    int ligne = 0; // height of one line
};

// Size of text `indice` (0 the question, then the choices) at `points` (before scaling): on one
// line when it fits within `largeurmax` screen pixels, otherwise wrapped at that width.
using MesureTexte = std::function<TailleTexte(int indice, const std::string& texte, double points, int largeurmax)>;

struct DispositionQuestion {
    double points = 12;
    std::vector<Cadre> etiquettes; // the question, then the choices from the top
    std::array<Cadre, 2> colonnes; // first and second choices
    std::vector<int> boutons;      // top of the button of each choice, within its column
    int tailleboutons = 0;
    std::array<Cadre, 2> titres; // "Premier choix", "Deuxième choix"
    std::vector<Cadre> lignes;   // between consecutive choices
    Cadre forme;                 // the box behind it all
    Cadre rappel;                // the reminder of a missing choice
    Cadre continuer;
};

// The question at top 98, centred; the choices 28 further below it, each 16 below the previous
// one, on a common left edge that centres the widest. At 12 points, or 10, or 8 when a text
// would end below 400 (never smaller). The first-choice column stands 40 left of the choices,
// the second one 8 right of the widest, each 16 further out when the widest is narrower than 450.
DispositionQuestion disposerquestion(const QuestionMelangee& question, double echelle, const MesureTexte& mesurer);

}
