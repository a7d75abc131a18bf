// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/hasard.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Rules of "La forteresse": a sentence read group by group, then completed by one of four
// endings; every sentence completed brings stock stones into a fortress of 65 stones.
namespace norva::forteresse {

inline constexpr int pierresforteresse = 65;
inline constexpr int pierresstock = 5;
// The sentence row holds at most this many labels, the "..." included.
inline constexpr int etiquettesphrase = 10;
inline constexpr std::string_view troispoints = "...";

// A fortress stone: which of the four stone pictures it shows and where, in design pixels.
struct Pierre {
    int image;
    int x;
    int y;
};

// The 65 stones in building order.
const std::array<Pierre, pierresforteresse>& forteresse();
// The stock stones (all showing picture 3), in design pixels, lowest index first.
inline constexpr std::array<std::array<int, 2>, pierresstock> placesstock = {
    {{515, 384}, {551, 384}, {587, 384}, {532, 352}, {568, 352}}};

// An item cut at each "/" into trimmed groups, a leading "*" dropped from each.
std::vector<std::string> groupesitem(std::string_view item);

// What a trial shows of an item: the groups before the ending (no more than the row holds
// beside the "..."), their characters, and the right ending.
struct Phrase {
    std::vector<std::string> groupes;
    int caracteres = 0;
    std::string fin;
};
Phrase phrase(std::string_view item);

// An ending as a button shows it: the item's last group without its final "." or "?".
std::string texteboutonfin(std::string_view item);

// Moves `itemcourant` on to the next sentence: a random start when it is 0, then steps of 4
// through the 20 items (1, 5, 9, 13, 17, 2, 6 ... 16, 20), passing over empty items and
// starting again at random after 8 empty ones in a row. Returns the item chosen, or 0 when
// every item is empty (`itemcourant` then unchanged). The draws come from the program's
// generator in the screen, a script in tests.
int choisiritem(Module11& g, SourceHasard& hasard);

// The four endings offered for sentence `itemcourant`: its own and those of the three items
// after it (after 20 comes 1), shuffled by 10 random exchanges. `bonne` follows the right one.
struct Fins {
    std::array<std::string, 4> textes;
    int bonne = 0;
};
Fins finsproposees(const Module11& g, SourceHasard& hasard);

// Seconds a mask stays highlighted before its group shows: half the display time, kept
// within 0.4 to 0.8 s.
double tempsannonce(double tempsaffichage);

// Stock stones still there after that many wrong answers: 5, then 1, then none.
int stockapres(int erreurs);

// Counters of a sentence completed after `erreurs` wrong answers: a first-try sentence feeds
// the reading measure (the seconds its groups really were on screen, its `caracteres`) and
// speeds the pace up a little; a later one slows it down a little.
void phrasecomplete(Module11& g, int erreurs, double secondeslues, int caracteres);

// The bounds the pace buttons keep the display time within: a third and three times the base
// time, or half and twice when the groups stay shown.
double tempsminimum(const Module11& g);
double tempsmaximum(const Module11& g);

// Layout, in screen pixels for a design-to-screen factor `facteur`.
struct Zone {
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const Zone&) const = default;
};

// Left edges of the sentence's labels of the given widths (the "..." last): 10 design pixels
// apart, the groups before the "..." centred on x = 305.
std::vector<int> gauchesphrase(const std::vector<int>& largeurs, double facteur);

// The four answer buttons, all the size of the widest and tallest ending plus a margin, in two
// columns either side of x = 320: 0 and 1 on the top row, even indexes on the left.
std::array<Zone, 4> placesboutons(int largeurtexte, int hauteurtexte, double facteur);

// Where the mark of a button goes: left of a left-column button, right of a right-column one,
// centred vertically on it.
Zone placemarque(const Zone& bouton, int indice, int cotemarque, double facteur);

}
