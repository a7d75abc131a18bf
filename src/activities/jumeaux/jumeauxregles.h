// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/hasard.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of "Les jumeaux": how an item becomes four answer terms, which item and which target
// each trial takes, how a trial is judged and scored, and how the six tiles over the hidden
// picture are uncovered and kept with the learner.
namespace norva::jumeaux {

inline constexpr int nbtermes = 4;
inline constexpr int nbitems = 5;
inline constexpr int nbtuiles = 6;
inline constexpr int nbimages = 3;
// Stock pictures an item may name.
inline constexpr int dernieredessin = 107;

// The first four non-empty terms of an item cut at spaces, each cut to its first four characters.
std::vector<std::string> termes(std::string_view item);

// An item is a picture item when its first character sorts at or before "9".
bool itemimages(std::string_view premierterme);

// Stock picture named by a term: its leading numeric value, to the nearest whole number.
int numeroimage(std::string_view terme);

struct Item {
    bool images = false;
    std::array<std::string, nbtermes> termes;
    // Picture items: the stock picture of each term.
    std::array<int, nbtermes> dessins{};
};

// The item a text gives, or nothing when it has fewer than four terms or, for a picture item,
// names a picture outside the stock (the square would have nothing to show).
std::optional<Item> lireitem(std::string_view texte);

// The lesson items 1 to 5, index 0 for item 1.
using Items = std::array<std::string, nbitems>;

// Whether at least one item can be played; a lesson without any cannot run.
bool leconjouable(const Items& items);

// Step "choose the item": from `itemcourant` (brought back to 1 outside 1..5), takes that item
// and advances `itemcourant`, passing over items that cannot be played. Nothing, and
// `itemcourant` unchanged, when no item can be played.
std::optional<Item> choisiritem(const Items& items, int& itemcourant);

// Ten exchanges of two drawn positions of the item's terms.
void melanger(Item& item, SourceHasard& hasard);

// Code kept in the history for the target p of the item before `itemcourant` (already advanced).
char codecible(int itemcourant, int p);

// Draws the target position: the history is cut to its first 14 characters, then p is drawn
// again while its code is in the history, 25 draws at most (the last taken as it comes); the
// code of the chosen p is appended to the history.
int tirercible(int itemcourant, std::string& historique, SourceHasard& hasard);

// One trial as it is shown: the item with its terms in their shuffled order, and the target.
struct Essai {
    Item item;
    int cible = 0;

    // The target term and its stock picture.
    const std::string& modele() const { return item.termes[cible]; }
    int dessinmodele() const { return item.dessins[cible]; }
};

// The steps that prepare a trial: choose the item, shuffle it, draw the target. Nothing when the
// lesson has no item that can be played.
std::optional<Essai> prepareressai(const Items& items, int& itemcourant, std::string& historique,
                                   SourceHasard& hasard);

enum class Verdict {
    dejajuge, // the square was already judged in this trial: nothing happens
    faux,
    juste,
};

// The answers of one trial: each square is judged once; every wrong square costs one point,
// two at most, counted when the right one is found.
class Reponses {
public:
    explicit Reponses(Essai essai) : essai_(std::move(essai)) {}

    const Essai& essai() const { return essai_; }
    Verdict juger(int carre);
    int erreurs() const { return erreurs_; }
    // Points the trial costs once the right square is found.
    int penalite() const;
    bool premieressai() const { return erreurs_ == 0; }

private:
    bool pareil(int carre) const;

    Essai essai_;
    int erreurs_ = 0;
    std::array<bool, nbtermes> juges_{};
};

// The tiles already uncovered in the lesson, in the order they were. They live with the screen
// only: a lesson taken up again starts with its six tiles.
class Tuiles {
public:
    const std::string& decouvertes() const { return decouvertes_; }
    int nombre() const { return static_cast<int>(decouvertes_.size()); }
    bool decouverte(int tuile) const;
    bool toutes() const { return nombre() == nbtuiles; }
    // Draws a tile not yet uncovered and uncovers it. Only while some tile is left.
    int decouvrir(SourceHasard& hasard);

private:
    std::string decouvertes_;
};

// Blinking of the tile just uncovered, one tick every 400 ms: the tile is hidden on odd ticks
// and shown on even ones. It blinks five ticks (ending hidden), four when it was the last one.
bool tuilevisible(int tic);
bool clignotementfini(int tic, const Tuiles& tuiles);

// The hidden picture of the lesson: `imagejumeaux` brought back to 0 when it is no picture.
int imagedelecon(int imagejumeaux);

}
