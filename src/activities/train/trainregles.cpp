// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/trainregles.h"

#include "platform/arrondi.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>

namespace norva::train {
namespace {

constexpr int echanges = 10;
// An extra is the number in the four characters after its "(".
constexpr std::size_t longueurextra = 4;
constexpr int pasvagon = 74;
constexpr int pasbouton = 88;

// The lower bound also turns away the -1 that numero returns.
bool dansstock(int dessin) { return dessin >= 0 && dessin <= dernieredessin; }

// A term's picture: its leading numeric value to the nearest whole number; -1 for a value no
// picture can have (an exponent can make one huge).
int numero(std::string_view terme)
{
    const double valeur = valeurnumerique(terme);
    // Written as a negation so that a NaN, for which every comparison is false, is refused too.
    if (!(std::abs(valeur) < 1e6))
        return -1;
    return arrondi(valeur);
}

bool contient(const std::vector<int>& liste, int n) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }

}

// Reads the terms between spaces in one pass. "5 12 5 (30)" gives wagons 5, 12, 5 and buttons 5,
// 12, 30. A single picture outside the stock refuses the whole item.
std::optional<Item> lireitem(std::string_view texte)
{
    Item item;
    std::vector<int> differents;
    std::size_t i = 0;
    for (;;) {
        const std::size_t debut = texte.find_first_not_of(' ', i);
        if (debut == std::string_view::npos)
            break;
        // For the last term find returns npos, the largest value, so the minimum becomes the end
        // of the text.
        const std::size_t fin = std::min(texte.find(' ', debut), texte.size());
        const std::string_view terme = texte.substr(debut, fin - debut);
        i = fin;
        const bool extra = terme.front() == '(';
        const int n = extra ? numero(terme.substr(1, longueurextra)) : numero(terme);
        if (!dansstock(n))
            return std::nullopt;
        // Plain terms after the fourth add no wagon, but their number still counts among the
        // different ones below.
        if (!extra && item.sequence.size() < maxwagons)
            item.sequence.push_back(n);
        if (!contient(differents, n))
            differents.push_back(n);
    }
    if (item.sequence.size() < 2)
        return std::nullopt;
    item.boutons.assign(differents.begin(), differents.begin() + std::min<std::size_t>(differents.size(), maxboutons));
    // Early extras can push a wagon's picture out of the four buttons: "1 (9) (8) (7) 2" keeps 1,
    // 9, 8, 7 and is refused because 2 has none.
    for (int wagon : item.sequence)
        if (!contient(item.boutons, wagon))
            return std::nullopt;
    return item;
}

std::optional<Item> choisiritem(const Items& items, int& itemcourant)
{
    // Without this check the loop below would never end when no item is playable.
    if (std::none_of(items.begin(), items.end(), [](const std::string& t) { return lireitem(t).has_value(); }))
        return std::nullopt;
    if (itemcourant < 0)
        itemcourant = 0;
    for (;;) {
        // With itemcourant at 7 this reads index 2, item 3, and leaves 8. Items passed over
        // advance the count as well.
        std::optional<Item> item = lireitem(items[itemcourant % nbitems]);
        ++itemcourant;
        if (item)
            return item;
    }
}

bool alenvers(int itemcourant) { return itemcourant % 10 >= 5; }

void melanger(std::vector<int>& boutons, SourceHasard& hasard)
{
    const int nombre = static_cast<int>(boutons.size());
    for (int n = 0; n < echanges; ++n) {
        const int a = hasard.entier(nombre);
        const int b = hasard.entier(nombre);
        if (a != b)
            std::swap(boutons[a], boutons[b]);
    }
}

std::optional<Item> preparertrain(const Items& items, int& itemcourant, SourceHasard& hasard)
{
    std::optional<Item> train = choisiritem(items, itemcourant);
    if (!train)
        return std::nullopt;
    // The turn is judged on the count after choisiritem has advanced it: a train chosen at 4
    // leaves 5 and runs backwards.
    if (alenvers(itemcourant))
        std::reverse(train->sequence.begin(), train->sequence.end());
    melanger(train->boutons, hasard);
    return train;
}

Gabarit gabarit(int wagons)
{
    // Width of the train shown (locomotive and wagons) and left of its first wagon's picture,
    // for 2, 3 and 4 wagons; the train picture is 490 wide.
    constexpr std::array<int, 3> visible = {318, 390, 465};
    constexpr std::array<int, 3> premier = {281, 245, 209};
    constexpr int largeurtrain = 490;
    // The clamp keeps the index within the tables. Two wagons give a shift of 86 and a band 404
    // wide, with the pictures at 281 and 355.
    const int i = std::clamp(wagons, 2, maxwagons) - 2;
    const int decalage = (largeurtrain - visible[i]) / 2;
    return {visible[i] + decalage, decalage, premier[i]};
}

int gauchewagon(const Gabarit& gabarit, int wagon) { return gabarit.premierwagon + pasvagon * wagon; }

// Each button fewer moves the row right by half a step: four start at 144, 232, 320 and 408, two
// at 232 and 320.
int gauchebouton(int bouton, int nombre) { return 276 + pasbouton * bouton - 44 * (nombre - 1); }

int gauchemarque(int bouton, int nombre) { return gauchebouton(bouton, nombre) + 21; }

// Compares picture numbers, not places, so one button can fill several wagons. A wrong press
// leaves the wagon waiting.
Verdict Remplissage::juger(int bouton)
{
    const int wagons = static_cast<int>(train_.sequence.size());
    if (wagon_ >= wagons || bouton < 0 || bouton >= static_cast<int>(train_.boutons.size()))
        return Verdict::horsjeu;
    if (train_.boutons[bouton] == train_.sequence[wagon_])
        return ++wagon_ == wagons ? Verdict::complet : Verdict::juste;
    // The first fault leaves 3, the second 0, and further ones stay at 0.
    stock_ = stock_ == stockplein ? stockapresfaute : 0;
    ++erreurs_;
    return Verdict::faux;
}

int Remplissage::penalite() const { return std::min(erreurs_, 2); }

// Rows go upwards from the bottom: position 0 is at (154, 409), position 10 just above it at (154,
// 377).
Point placeposition(int position) { return {154 + 32 * (position % 10), 409 - 32 * (position / 10)}; }

Point placejeton(int jeton)
{
    // Six tokens form two rows of three; the seventh sits alone on top, above the middle column.
    if (jeton == stockplein - 1)
        return {538, 324};
    return {504 + 34 * (jeton % 3), 392 - 34 * (jeton / 3)};
}

int piecesjusqua(int progreslecon)
{
    const std::string_view debut = carte.substr(0, std::clamp(progreslecon, 0, positions));
    return static_cast<int>(std::count_if(debut.begin(), debut.end(), [](char c) { return c > '0'; }));
}

// From 14 with 13 pieces shown, it passes the gaps at 14 and 15, returns piece 13 with picture 0
// at position 16, and leaves progreslecon at 17.
std::optional<Piece> posersuivante(int& progreslecon, int montres)
{
    progreslecon = std::max(progreslecon, 0);
    while (progreslecon < positions) {
        const int position = progreslecon++;
        const char c = carte[position];
        if (c >= '1' && c <= '4' && montres < piecescarte)
            return Piece{montres, c - '1', position};
    }
    progreslecon = positions;
    return std::nullopt;
}

bool voiecomplete(int progreslecon) { return progreslecon >= positions; }

}
