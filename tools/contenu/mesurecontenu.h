// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Measures of the lessons of a program folder's bank LECONS.LEC, each lesson read as the runner
// reads it.
namespace norva::contenu {

struct MesureLecon {
    int numero = 0;
    int largeur = 0;          // width of its items in the bank
    int places = 0;           // item slots: 5 or 20
    int remplis = 0;          // slots holding text
    double moyenne = 0;       // mean length of the filled items, in characters
    int maximum = 0;          // longest filled item
    bool jouable = false;     // items 1 to 5 filled: the runner plays it
};

// Every lesson of activity `activite` (0 = A .. 7 = H) read from the bank of `dossier`; empty
// when the bank cannot be read.
std::vector<MesureLecon> mesureractivite(const std::string& dossier, int activite);

// Whether the lesson is stored under this activity's own name: every lesson of A to D, F and G,
// and E 11 to 15. H reads the lessons of F, and E's others are lessons of D, F and G.
bool leconpropre(int activite, int numero);

struct Rapport {
    std::string texte;                // UTF-8, one table per activity
    std::vector<std::string> absentes; // runs of own lessons the runner would not play ("D 12-15")
};

// The content report of a program folder; nothing but an error line in `absentes` when its bank
// cannot be read.
Rapport rapportcontenu(const std::string& dossier);

}
