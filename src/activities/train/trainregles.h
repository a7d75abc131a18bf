// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/hasard.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of "Le train": how an item becomes a train and its buttons, which item each train
// takes, how the wagons are filled and the stock of track pieces spent, and how the track is
// laid on its map. Positions are in design pixels of the 640 x 443 screen.
namespace norva::train {

inline constexpr int nbitems = 5;
inline constexpr int maxwagons = 4;
inline constexpr int maxboutons = 4;
// Stock pictures an item may name.
inline constexpr int dernieredessin = 107;

// A train as an item describes it: the pictures of its wagons from the locomotive on, and
// the pictures of its buttons (the different numbers of the item in the order met, extras in
// parentheses included).
struct Item {
    std::vector<int> sequence;
    std::vector<int> boutons;
    bool operator==(const Item&) const = default;
};

// The train an item gives, or nothing when it cannot be played: fewer than two wagons, a
// picture outside the stock, or a wagon whose picture has no button (more than four different
// numbers), which no press could ever fill.
std::optional<Item> lireitem(std::string_view texte);

// The lesson items 1 to 5, index 0 for item 1.
using Items = std::array<std::string, nbitems>;

// Step "choose the item": from `itemcourant` (brought back to 0 when negative), takes item
// (itemcourant mod 5) + 1 and advances `itemcourant`, passing over items that cannot be
// played. Nothing, and `itemcourant` unchanged, when no item can be played.
std::optional<Item> choisiritem(const Items& items, int& itemcourant);

// Trains run backwards when `itemcourant` (already advanced) mod 10 is 5 or more: the fifth to
// the ninth train of every ten.
bool alenvers(int itemcourant);

// Ten exchanges of two drawn buttons.
void melanger(std::vector<int>& boutons, SourceHasard& hasard);

// The steps that prepare a train: choose the item, reverse it when its turn says so, shuffle
// its buttons. Nothing when the lesson has no item that can be played.
std::optional<Item> preparertrain(const Items& items, int& itemcourant, SourceHasard& hasard);

// The train band and the train in it, for a train of 2 to 4 wagons: the band is `largeur`
// wide and shows the train picture from `decalage` on, so it clips the train to its
// locomotive and its wagons; the first wagon's picture lies at `premierwagon`.
struct Gabarit {
    int largeur = 0;
    int decalage = 0;
    int premierwagon = 0;
    bool operator==(const Gabarit&) const = default;
};
Gabarit gabarit(int wagons);
// Left of the picture of wagon `wagon`, and of the pointer over it, in the band.
int gauchewagon(const Gabarit& gabarit, int wagon);
inline constexpr int hautwagon = 37;
inline constexpr int hautpointeur = -6;

// The row of buttons, centred whatever their number: left of button `bouton` of `nombre`,
// and left of the wrong mark under it.
int gauchebouton(int bouton, int nombre);
int gauchemarque(int bouton, int nombre);
inline constexpr int hautboutons = 96;
inline constexpr int hautmarques = 171;

enum class Verdict {
    juste,   // the wagon being filled takes the picture; the next wagon waits
    complet, // the last wagon takes the picture: the train is complete
    faux,
    horsjeu, // the train is already complete: nothing happens
};

// Stock of track pieces a train starts with, and what wrong presses leave of it.
inline constexpr int stockplein = 7;
inline constexpr int stockapresfaute = 3;

// The filling of one train: wagons from the locomotive on, each by a press on the button of
// its picture. A wrong press costs stock: 7 pieces become 3, then none; every wrong press
// counts, two at most against the points, counted when the train is complete.
class Remplissage {
public:
    explicit Remplissage(Item train) : train_(std::move(train)) {}

    const Item& train() const { return train_; }
    Verdict juger(int bouton);
    // The wagon being filled, from 0; the number of wagons once the train is complete.
    int wagon() const { return wagon_; }
    int erreurs() const { return erreurs_; }
    int stock() const { return stock_; }
    int penalite() const;

private:
    Item train_;
    int wagon_ = 0;
    int erreurs_ = 0;
    int stock_ = stockplein;
};

// The track map: one character per position of a grid of 10 columns by 4 rows, the bottom row
// first; "1" to "4" name the four piece pictures, "0" leaves a gap.
inline constexpr std::string_view carte = "1222222223401300130440130013041222222223";
inline constexpr int positions = 40;
inline constexpr int piecescarte = 32;

// Where position k (0..39) lies on the screen, and stock token k (0..6).
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
Point placeposition(int position);
Point placejeton(int jeton);

// Pieces of the map at positions 1 to `progreslecon`: what a lesson taken up again lays at once.
int piecesjusqua(int progreslecon);

// A piece laid: the `numero`-th piece shown, picture `image` (0..3) at map position `position`.
struct Piece {
    int numero = 0;
    int image = 0;
    int position = 0;
    bool operator==(const Piece&) const = default;
};

// Lays the next piece of the map after `progreslecon` positions passed, `montres` pieces being
// shown: gaps are passed, the piece's position counted. Nothing when no piece is left to lay
// (the map is at its end, or every piece is already shown): `progreslecon` then ends at 40.
std::optional<Piece> posersuivante(int& progreslecon, int montres);

// Whether the track is complete.
bool voiecomplete(int progreslecon);

}
