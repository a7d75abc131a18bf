// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "learner/banquedessins.h"
#include "platform/hasard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rules of "Le tableau": two statements read under covers, each said true or false; two right
// answers at the first attempt add a few elements to a drawing on a board of 21 x 5 cells, and
// the lesson ends when the drawing is complete.
namespace norva::tableau {

// `progreslecon` at this value: the drawing is complete.
inline constexpr int dessincomplet = largeurdessin;
inline constexpr int pilemax = 5;
inline constexpr int imageselements = 5;
// Letters of the recently used items kept in `imagesplacees`: those of the last six trials.
inline constexpr std::size_t souvenirs = 12;

// A statement as a trial shows it: the item without its last letter, and whether that letter
// says it is true.
struct Affirmation {
    std::string texte;
    bool vraie = false;
};
// Whether an item can be played: its last character is "v" or "f".
bool utilisable(std::string_view item);
Affirmation affirmation(std::string_view item);
// Items 1 to 20 of the lesson that can be played.
int affirmationsutilisables(const LeconCourante& lecon);

// The two items of a trial, drawn until they differ, neither letter among the recent ones of
// `imagesplacees` (whose letters, "A" for item 1 to "T" for item 20, are then appended and cut
// to the last 12) and both playable. The lesson must hold two playable items, or the draws
// never end.
struct Paire {
    int a = 0;
    int b = 0;
};
Paire tireraffirmations(const LeconCourante& lecon, ProgresLecon& progres, SourceHasard& hasard);

// Which of the five element pictures lesson n shows.
int imageelement(int numlecon);
// Cells of the drawing that receive an element.
int elementsdessin(const std::string& dessin);
// Elements a first-attempt right trial adds: one per twelve elements of the drawing, rounded,
// from 2 to 5.
int recompense(int elements);

// The next element earned: the first drawing cell at or after `progres`, which moves past it;
// none once the cells run out (`progres` then at 105).
std::optional<int> poserelement(const std::string& dessin, int& progres);
// After the elements of a reward: when no drawing cell lies at or after `progres`, the drawing
// is complete.
void completer(const std::string& dessin, int& progres);
// A lesson that comes back with `progres` saved: the cells of the elements shown again, added
// one at a time from an empty board until `progres` is reached again.
std::vector<int> reprise(const std::string& dessin, int& progres);

// Seconds a cover glows before its statement shows: one and a half display times, from 1 to 2.
double tempsflash(double tempsaffichage);

// The counters of a trial answered right, once its elements are added (the question itself is
// counted as soon as the answer is judged). At the first attempt it feeds the reading measure
// with both statements, `caracteres` in all, for the time one of them was on screen (half the
// seconds both really were, each asked for twice the display time), and the display time
// shortens by 0.002 s, not below base / 3; at a later attempt it lengthens by 0.01 s when below
// base x 3, so it may pass that bound by less than one step.
void essaireussi(ProgresLecon& progres, double& tempsaffichage, double tempsbase, bool premieressai,
                 double secondeslues, int caracteres);

// The pace bounds: a third and three times the base time.
double tempsminimum(const LeconCourante& lecon);
double tempsmaximum(const LeconCourante& lecon);

// Layout, in design pixels.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Where the element of cell c (0 to 104) lies.
Point placecellule(int c);
// Top of pile slot j when p slots are shown: the pile is centred beside the board.
int hautpile(int p, int j);

}
