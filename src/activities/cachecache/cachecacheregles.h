// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/hasard.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of "Le jeu de cache-cache": how an item becomes two to four stock pictures on the
// board, which item and which picture each trial takes, where on the board the pointer lies,
// how a drop is judged and scored, and the pictures won in the lesson.
//
// Positions are design pixels of the 640 x 443 screen.
namespace norva::cachecache {

inline constexpr int nbcases = 4;
inline constexpr int nbitems = 5;
inline constexpr int nbemplacements = 6;
// Stock pictures an item may name.
inline constexpr int dernierdessin = 107;

// The lesson items 1 to 5, index 0 for item 1.
using Items = std::array<std::string, nbitems>;

// The stock pictures an item names: its first four non-empty terms cut at spaces, each cut to
// its first four characters and read as a number (its leading numeric value, to the nearest
// whole number). Nothing when it names fewer than two pictures, or a picture outside the stock
// (a cell would have nothing to show).
std::optional<std::vector<int>> lireitem(std::string_view texte);

// One trial as it is shown: the pictures of cells 0 to n in their shuffled order, and the
// target, the cell whose picture the learner puts back.
struct Essai {
    std::vector<int> dessins;
    int cible = 0;

    int nbimages() const { return static_cast<int>(dessins.size()); }
    int dessincible() const { return dessins[cible]; }
};

// Step "choose the item": from `itemcourant` (brought back to 1 outside 1..5), takes that item
// and advances `itemcourant`, passing over items that cannot be played. Nothing, and
// `itemcourant` unchanged, when no item can be played.
std::optional<std::vector<int>> choisiritem(const Items& items, int& itemcourant);

// Ten exchanges of two drawn cells.
void melanger(std::vector<int>& dessins, SourceHasard& hasard);

// Code kept in the history for target t of the item before `itemcourant` (already advanced).
char codecible(int itemcourant, int t);

// Draws the target among `nbimages` cells: the history is cut to its first 14 characters, then
// t is drawn again while its code is in the history, 25 draws at most (the last taken as it
// comes); the code of the chosen t is appended to the history.
int tirercible(int itemcourant, int nbimages, std::string& historique, SourceHasard& hasard);

// The steps that prepare a trial: choose the item, shuffle it, draw the target. Nothing when the
// lesson has no item that can be played.
std::optional<Essai> prepareressai(const Items& items, int& itemcourant, std::string& historique,
                                   SourceHasard& hasard);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Where a cell lies, and where its picture (32 x 32) sits in it.
Point coincase(int cellule);
Point coindessin(int cellule);

// The pointer kept on the board: x in 219..417, y in 49..251.
Point borner(Point pointeur);

// The cell under a pointer kept on the board, -1 for none: the board is cut into four areas
// around the cells, with bands between them that belong to no cell; a trial of two pictures
// uses only the top two cells, one of three all but the bottom-right one.
int caseen(Point pointeur, int nbimages);

// Where the floating picture stands to be centred on a pointer kept on the board.
Point coinflottant(Point pointeur);

enum class Depot {
    rien, // no cell there, or a cell already tried: the picture keeps floating
    faux,
    juste,
};

// The placing of one trial's target: the picture follows the pointer, enters a free cell under
// it, and is dropped. A cell tried once shows its own picture and refuses the target; the
// first wrong drop of the trial costs one point, the next ones nothing more.
class Placement {
public:
    explicit Placement(Essai essai) : essai_(std::move(essai)) {}

    const Essai& essai() const { return essai_; }

    // A pointer move. True when the picture being placed changes place: into the free cell
    // under the pointer, or floating under it. Over a cell already tried nothing changes.
    bool survoler(Point pointeur);
    // The free cell that shows the target, -1 while it floats.
    int caseoccupee() const { return caseoccupee_; }

    // A drop at the pointer: over a free cell it is judged and the cell is tried.
    Depot deposer(Point pointeur);
    // One character per cell, "1" when tried and a space otherwise.
    const std::string& essayees() const { return essayees_; }
    bool essayee(int cellule) const { return essayees_[cellule] == '1'; }
    bool erreur() const { return erreur_; }
    // Points the trial costs once the right cell is found: 0 or 1.
    int penalite() const { return penalite_; }

private:
    Essai essai_;
    int caseoccupee_ = -1;
    std::string essayees_ = std::string(nbcases, ' ');
    bool erreur_ = false;
    int penalite_ = 0;
};

// Blinking of the picture being placed, one tick every 300 ms: hidden one tick in five. The
// counter grows by one each tick and starts again from 0 above 10000.
bool imagevisible(int compteur);
int compteursuivant(int compteur);

// Blinking of a picture won into its slot, one tick every 400 ms from tick 0: shown on even
// ticks, hidden on odd ones; it ends after tick 6, shown.
bool gainvisible(int tic);
bool gainfini(int tic);

// The pictures won in the lesson, in the order they were, one character each in
// `imagesplacees` (code 48 + the picture's number), so that a lesson left through the quit
// button comes back with them. Six at most: the sixth ends the lesson.
class Gagnees {
public:
    Gagnees() = default;
    // From the saved progress; characters beyond the sixth (a damaged file) are dropped.
    static Gagnees depuis(std::string_view imagesplacees);

    const std::string& imagesplacees() const { return texte_; }
    int nombre() const { return static_cast<int>(texte_.size()); }
    bool toutes() const { return nombre() == nbemplacements; }
    // The stock picture of slot i, or -1 when its character names none (a damaged file).
    int dessin(int emplacement) const;
    // Only while a slot is left.
    void ajouter(int dessin);

private:
    std::string texte_;
};

}
