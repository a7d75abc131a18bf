// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/hasard.h"

#include <string>
#include <string_view>
#include <vector>

// Rules of "L'avion": three riddle sentences per trial, each rebuilt from pieces picked in a
// panel that also holds decoys; every right piece earns points until the lesson reaches 200.
// Lengths are screen pixels: design pixels of the 640 x 480 surface times the scale s.
namespace norva::avion {

inline constexpr int pointsfin = 200;
inline constexpr int itemsessai = 6;    // items whose pieces a trial gathers
inline constexpr int phrasesessai = 3;  // of which the first three are asked
inline constexpr int maxrecueillis = 15;
inline constexpr int maxmontres = 14;
inline constexpr int longueurreponse = 40;

// An item as this activity reads it: "/" read as a blank, the answer after the last "/", the
// sentence before it cut at each "*" into the part given and the pieces to find.
struct Devinette {
    std::string reponse;
    std::string debut;
    std::vector<std::string> morceaux;
};
// An item without "/" cannot be read: std::invalid_argument.
Devinette lireitem(std::string_view item);

// Item k + i of the twenty, after 20 coming 1.
int itemapres(int k, int i);

// `itemcourant` moved to the first item of the next trial: a random start when it is 0, then
// steps of 5 through items 2 to 20 (item 1 never starts a trial).
int avanceritem(ProgresLecon& progres, SourceHasard& hasard);

// The value of the next right piece: up by 2 after a first-try piece, down by 3 after a wrong
// click, always within its bounds; fixed by the number of pieces shown.
struct Valeur {
    int maximum = 0;
    int minimum = 0;
    int courante = 0;

    void monter();
    void baisser();
};
Valeur valeurdepart(int montres);

// One trial: the six items' pieces gathered in order, the even number of them shown, and where
// the learner is in the three sentences.
class Essai {
public:
    // Items k to k + 5 of the lesson; an unreadable item throws std::invalid_argument, a trial
    // of which no sentence can be completed with the pieces shown std::runtime_error.
    Essai(const LeconCourante& lecon, int k);

    // The pieces in gathering order; only the first montres() are shown.
    const std::vector<std::string>& recueillis() const { return recueillis_; }
    int montres() const { return montres_; }

    int phrase() const { return phrase_; } // 1 to 3
    const Devinette& devinette() const { return devinettes_[phrase_ - 1]; }
    int trouves() const { return trouves_; }
    bool erreur() const { return erreur_; }
    const Valeur& valeur() const { return valeur_; }

    // Whether a piece of that text is the next one of the sentence (a decoy of the same text is).
    bool attendu(std::string_view texte) const;
    // A wrong piece was clicked.
    void faute();
    // The expected piece was delivered.
    void trouver();
    // Whether the sentence still has pieces to find.
    bool encours() const { return trouves_ < fins_[phrase_ - 1]; }
    // On to the next sentence that the pieces shown complete, its error forgiven; false after
    // the last one.
    bool phrasesuivante();

private:
    bool jouable(int phrase) const;

    std::vector<Devinette> devinettes_;
    std::vector<std::string> recueillis_;
    std::vector<int> fins_; // one past the last piece of each item, in gathering order
    int montres_ = 0;
    int phrase_ = 0;
    int trouves_ = 0;
    bool erreur_ = false;
    Valeur valeur_;
};

// A right piece worth `valeur`: counted, its points added up to 200. True when the lesson is over.
bool compterbonne(ProgresLecon& progres, int valeur, bool erreur);

// The pieces shown, as the panel lays them out.
struct Case {
    std::string texte; // empty once the piece is used
    int rang = 0;      // in gathering order
    int largeur = 0;
    int x = 0;
    int y = 0;
    int colonne = 0;   // 0 left, 1 right
};

class Panneau {
public:
    // `largeurs` follow the pieces shown, in gathering order (text width + 8 design pixels).
    Panneau(const std::vector<std::string>& textes, const std::vector<int>& largeurs, double s);

    const std::vector<Case>& cases() const { return cases_; }
    Case& operator[](std::size_t i) { return cases_[i]; }
    int rangees() const { return rangees_; }
    int ypremiere() const;
    int yderniere() const;
    // The piece under a click, in display order, or -1: the row first, then the left piece of
    // that row before the right one.
    int touche(int x, int y) const;
    // Where the cloud goes beside a wrong piece.
    std::pair<int, int> placenuage(const Case& c) const;

private:
    std::vector<Case> cases_;
    int rangees_ = 0;
    double s_ = 1;
};

// The order of the pieces by width, narrowest first: each position exchanged with every later
// one that is narrower.
std::vector<int> ordrelargeurs(const std::vector<int>& largeurs);

// The line the sentence grows on: its end x and its y.
struct LignePhrase {
    int fin = 0;
    int y = 0;
};
// Where a delivered piece lands and where the plane lets go of it.
struct Depot {
    int x = 0;
    int y = 0;
    int largage = 0; // the plane's x when it drops the piece
};
// The line after the first part's box, whose right edge is at `bord`.
LignePhrase lignedepart(int bord, double s);
// A piece of that width is laid at the end of the line, or at the left margin of a new line 30
// lower when it would pass x = 632; the line's end moves past it.
Depot deposer(LignePhrase& ligne, int largeur, double s);

// Where a flight starts so that its x, stepping left by `pas`, passes exactly through `cible`:
// the first such position right of the screen's width.
int departvol(int cible, int largeurecran, int pas);

}
