// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/hasard.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Rules of "Le pêcheur": a riddle read group by group, then six answers written on six fishes;
// the learner hooks the fish holding the right one. Twelve fishes caught at the first try end
// the lesson.
namespace norva::pecheur {

inline constexpr int poissons = 6;
inline constexpr int poissonsalesson = 12;
inline constexpr int maxgroupes = 20;
// Lessons from this one on mask the end of every answer.
inline constexpr int premiereleconmasquee = 45;

// An item cut at each "/": the riddle's groups, then the answer, each trimmed and without "*";
// no more than 20 groups in all.
struct Devinette {
    std::vector<std::string> groupes; // the riddle's groups, the answer excluded
    std::string reponse;
    int caracteres = 0;               // characters of the riddle's groups
};
Devinette devinette(std::string_view item);

// Moves `itemcourant` on to the trial's item: a random start when it is 0, then steps of 7
// through the twenty items, passing over empty ones. Returns the item, or 0 (and leaves
// `itemcourant` alone) when every item is empty.
int choisiritem(Module11& g, SourceHasard& hasard);

// The answers of the trial's item and of the five after it (after 20 comes 1), the right one
// first; an empty item gives an empty answer.
std::array<std::string, poissons> candidats(const Module11& g);

// Letter size of a shuffling pass (1 to 25), in points: 12, then 10 from pass 12, 8 from pass 22.
int taillepasse(int passe);

// The six answers in the order of the fishes (rows of two: 0 and 1, 2 and 3, 4 and 5), the
// fish holding the right one, the letter size they are written in and their widths in it.
struct Banc {
    std::array<std::string, poissons> textes;
    int bonne = 0;
    int taille = 12;
    std::array<int, poissons> largeurs{};
    int passes = 0;
};
// Width in pixels of a text written in letters of that size.
using Mesure = std::function<int(const std::string& texte, int taille)>;
// Passes of ten random exchanges each, until both answers of every row fit in 310 pixels, 25
// passes at most (the 25th is kept even when a row is too wide).
Banc melanger(const std::array<std::string, poissons>& reponses, SourceHasard& hasard, const Mesure& mesure);

// The answer with its end hidden under "?": the head up to the first blank from the third
// character on (one character, or two after an apostrophe, when there is no such blank), then
// half of the rest shown.
std::string masquer(std::string_view texte);
// What each fish shows: the answers themselves, or from lesson 45 on their masked forms, a
// masked form already shown on an earlier fish giving way to the answer itself.
std::array<std::string, poissons> textesmontres(const std::array<std::string, poissons>& textes, int numlecon);

// Layout, in screen pixels for a design-to-screen factor s (S x D).
struct Zone {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const Zone&) const = default;
    int droite() const { return x + largeur; }
};
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Top-left corners of the riddle's labels of the given widths: rows from (10, 36), 6 apart, a
// label that would pass x = 634 starting a new row 28 lower. The left margin keeps its 10
// pixels at any scale.
std::vector<Point> placesgroupes(const std::vector<int>& largeurs, double s);

// Fishes (in the water's coordinates) sized from their answers' design widths, two to a row,
// and the places of their labels.
struct Poissons {
    std::array<Zone, poissons> zones;
    std::array<Point, poissons> etiquettes;
};
Poissons placerpoissons(const std::array<int, poissons>& largeurs, int hauteurpoisson, double s);

// The fish the pointer at (x, y) over the water picks: its row by height, then the right fish
// when x lies beyond the row's left fish.
int poissonpointe(const Poissons& banc, int x, int y, double s);

// The hook in front of a fish, in the water's coordinates.
Point hamecon(const Zone& poisson, double s);

// How long a cover box glows before its group shows: half the display time, within 0.4-0.8 s.
double tempsflash(double tempsaffichage);

// Counters of a right answer: every one is a question put; a first-try one feeds the reading
// measure with the seconds its groups really were on screen and `caracteres` characters,
// and shortens the display time by 0.002 s (not below a third of the base time); a later one
// lengthens it by 0.01 s while below three times the base time.
void reponsejuste(Module11& g, bool premieressai, double secondeslues, int caracteres);

// The pace bounds: a third and three times the base time.
double tempsminimum(const LeconCourante& lecon);
double tempsmaximum(const LeconCourante& lecon);

}
