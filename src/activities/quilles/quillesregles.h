// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/hasard.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rules of "Les quilles": six or nine buttons light up one by one to show a word (or a whole
// statement) or a decoy "????????", then go dark; the learner finds the button of each word asked
// in turn. Each right answer stands up to three skittles; twenty end the lesson.
namespace norva::quilles {

inline constexpr int quillesmax = 20;
inline constexpr int quillesparquestion = 3;
inline constexpr const char* leurre = "????????";
// Lessons up to this one take the last word of each item; later ones a whole statement of G.
inline constexpr int derniereleconmots = 70;
// Lessons above this one write in Arial, sizes 14, 10 and 14 at levels 2, 3 and 4.
inline constexpr int derniereleconpolicechoisie = 35;

// Buttons of lesson n: 6 (lessons 1-56, 71-101) or 9 (57-70, 102-115).
int nombreboutons(int numlecon);
// The shift v of the layout: 30 pixels with six buttons, none with nine.
int decalage(int boutons);
// Weight of a question in the score: 4 with six buttons, 6 with nine.
int poids(int boutons);
bool phrases(int numlecon);

// What lesson n takes from an item. Up to lesson 70: its last word, read backwards from the last
// character (one earlier when that is a punctuation mark, one earlier still after ".v" or ".f")
// and ending at a blank, an apostrophe, a hyphen, a "/", a digit or any sign up to "?". From
// lesson 71: the G statement without its letter "v" or "f", its final "." kept.
std::string mot(std::string_view item, int numlecon);
// Whether a word can go on a button: not empty and at most 10 characters (23 for statements).
bool utilisable(const std::string& mot, int numlecon);

// One button of a trial: its text, and the item it came from (-1 for a decoy, 0 once found).
inline constexpr int itemleurre = -1;
inline constexpr int itemtrouve = 0;
struct Bouton {
    std::string texte;
    int item = 0;
    bool operator==(const Bouton&) const = default;
};

// Width in pixels of a text at a font level (2, or 3 when the words are too wide at 2).
using Mesure = std::function<int(const std::string& texte, int niveau)>;

// The buttons of a trial and the font level of their words (`compteur2`).
struct Partie {
    std::vector<Bouton> boutons;
    int niveau = 2;
};
// Fills the buttons with different words of random items, then hides two of them (three of
// nine) under decoys never next to each other in reading order. When the widest word is above
// `largeurmax` at level 2, every button is filled again at level 3, where a word wider than that
// is not taken. None when the lesson cannot give as many different usable words as buttons (at
// the level they must fit): drawing for them would never end.
std::optional<Partie> preparerpartie(const LeconCourante& lecon, SourceHasard& hasard, const Mesure& largeur,
                                     int largeurmax);

// The button asked next: the one holding the lowest item number above `compteur3`, which moves
// to it; -1 (with `compteur3` past 20) when every word was found.
int questionsuivante(const std::vector<Bouton>& boutons, int& compteur3);

// Skittles a question still stands after that many wrong clicks: 3, 2, 1, then none.
int quillesagagner(int fautes);

// The counters of a question answered right after `fautes` wrong clicks: w more questions put,
// w - 2 per wrong click (never below 0) more right answers, the display time shorter by 0.005 s
// at the first click (not below base / 3) or else longer by 0.05 s while below base x 3, and the
// skittles won, 20 at most. Returns how many skittles stand up now.
int reponsejuste(ProgresLecon& progres, double& tempsquilles, double tempsbase, int boutons, int fautes);

// The skittle stood up in rank r (0 to 19): the board fills in a fixed order, both triangles
// growing together.
int quilledurang(int rang);
// Design pixels of skittle k (two triangles of ten, the farthest row highest) and of button i
// (rows of three). With six buttons the board is 2v shorter: buttons v lower, skittles v higher.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
Point placequille(int k, int v);
Point placebouton(int i, int v);

// The bounds of the display time: base / 3 and base x 3.
double tempsminimum(const LeconCourante& lecon);
double tempsmaximum(const LeconCourante& lecon);

}
