// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cachecache/cachecacheregles.h"

#include "platform/arrondi.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace norva::cachecache {
namespace {

// Holds the rules of the game without any drawing, so the screen only passes in design-pixel
// positions and saved progress and shows the result. `prepareressai` turns the lesson's items into
// a trial by choosing an item, shuffling its pictures and drawing a target, and it updates the
// caller's item number and history on the way. A `Placement` then follows that trial's moves and
// drops, with `caseen` deciding the cell for both. `Gagnees` keeps the won pictures as a text that
// can be saved and read back.
constexpr std::size_t longueurterme = 4;
constexpr std::size_t longueurhistorique = 14;
constexpr int tiragescible = 25;
constexpr int echanges = 10;
constexpr int minimumimages = 2;
constexpr int cotedessin = 32;

// The board the pointer is kept on, and the lines that cut it into the cells' areas.
constexpr Point hautgauche{219, 49};
constexpr Point basdroite{417, 251};
// The limits are exclusive: x 306 to 331 and y 138 to 171 belong to no cell, which leaves a band
// where the picture floats.
constexpr int findegauche = 306;  // x below: left column
constexpr int debutdedroite = 331; // x above: right column
constexpr int findehaut = 138;    // y below: top row
constexpr int debutdebas = 171;   // y above: bottom row

constexpr std::array<Point, nbcases> coinscases = {{{224, 56}, {352, 56}, {224, 192}, {352, 192}}};
// A 32-pixel picture in a 65-pixel cell leaves 33 pixels: 17 before it and 16 after.
constexpr Point margedessin{17, 17};

constexpr int battementscycle = 5;
constexpr int compteurmaximum = 10000;
constexpr int dernierticgain = 6;

// The stock picture a term names, -1 when none: four characters give at most "9e99", far
// beyond the stock whatever the rounding.
int numerodessin(std::string_view terme)
{
    const double valeur = valeurnumerique(terme);
    // Written as a negated "less than" so that a NaN is refused too; it also keeps the value
    // within the range of an int before rounding.
    if (!(std::abs(valeur) < 1e6))
        return -1;
    const int numero = arrondi(valeur);
    return numero >= 0 && numero <= dernierdessin ? numero : -1;
}

}

// One bad term refuses the whole item: "12 5 107" gives three pictures, while "12 200" gives
// nothing because 200 is outside the stock.
std::optional<std::vector<int>> lireitem(std::string_view texte)
{
    const std::vector<std::string> liste = termes(texte, nbcases);
    if (liste.size() < minimumimages)
        return std::nullopt;
    std::vector<int> dessins;
    for (const std::string& terme : liste) {
        // The cut comes before the reading, so "00123" is read as "0012" and names picture 12.
        const int numero = numerodessin(std::string_view(terme).substr(0, longueurterme));
        if (numero < 0)
            return std::nullopt;
        dessins.push_back(numero);
    }
    return dessins;
}

std::optional<std::vector<int>> choisiritem(const Items& items, int& itemcourant)
{
    // Checked first so that the loop below is sure to end, and so that `itemcourant` is untouched
    // when nothing can be played.
    const bool jouable = std::any_of(items.begin(), items.end(),
                                     [](const std::string& texte) { return lireitem(texte).has_value(); });
    if (!jouable)
        return std::nullopt;
    for (;;) {
        // Item 5 leaves the number at 6; it goes back to 1 only here, at the next choice, because
        // `codecible` needs the advanced value.
        if (itemcourant < 1 || itemcourant > nbitems)
            itemcourant = 1;
        std::optional<std::vector<int>> dessins = lireitem(items[itemcourant - 1]);
        ++itemcourant;
        if (dessins)
            return dessins;
    }
}

void melanger(std::vector<int>& dessins, SourceHasard& hasard)
{
    const int k = static_cast<int>(dessins.size());
    for (int n = 0; n < echanges; ++n) {
        const int a = hasard.entier(k);
        const int b = hasard.entier(k);
        // A pair drawn with the same cell twice still counts as one of the ten, so fewer real
        // exchanges may take place.
        if (a != b)
            std::swap(dessins[a], dessins[b]);
    }
}

// With t below 4, each item and target pair has its own code: item 1 (number 2) gives 56 to 59,
// item 2 gives 60 to 63, and item 5 ends at 75.
char codecible(int itemcourant, int t) { return static_cast<char>(48 + 4 * itemcourant + t); }

int tirercible(int itemcourant, int nbimages, std::string& historique, SourceHasard& hasard)
{
    // The oldest codes are the ones kept: once 14 are stored, each new code becomes the fifteenth
    // and is cut off at the next draw.
    if (historique.size() > longueurhistorique)
        historique.resize(longueurhistorique);
    int t = hasard.entier(nbimages);
    // The first draw counts as one, so at most 24 more follow. The limit ends the loop when every
    // target of the item is already in the history.
    for (int tirages = 1;
         tirages < tiragescible && historique.find(codecible(itemcourant, t)) != std::string::npos; ++tirages)
        t = hasard.entier(nbimages);
    historique += codecible(itemcourant, t);
    return t;
}

std::optional<Essai> prepareressai(const Items& items, int& itemcourant, std::string& historique,
                                   SourceHasard& hasard)
{
    std::optional<std::vector<int>> dessins = choisiritem(items, itemcourant);
    if (!dessins)
        return std::nullopt;
    Essai essai{std::move(*dessins)};
    melanger(essai.dessins, hasard);
    // Must follow both steps above: the target is an index into the shuffled order, and its code
    // uses the item number already advanced.
    essai.cible = tirercible(itemcourant, essai.nbimages(), historique, hasard);
    return essai;
}

Point coincase(int cellule) { return coinscases.at(cellule); }

Point coindessin(int cellule)
{
    const Point coin = coincase(cellule);
    return {coin.x + margedessin.x, coin.y + margedessin.y};
}

Point borner(Point pointeur)
{
    return {std::clamp(pointeur.x, hautgauche.x, basdroite.x), std::clamp(pointeur.y, hautgauche.y, basdroite.y)};
}

int caseen(Point pointeur, int nbimages)
{
    // A pointer off the board counts as the nearest point of its edge: (500, 20) becomes (417, 49)
    // and falls in cell 1.
    const Point p = borner(pointeur);
    const bool gauche = p.x < findegauche;
    const bool droite = p.x > debutdedroite;
    if (p.y < findehaut)
        return gauche ? 0 : droite ? 1 : -1;
    if (p.y > debutdebas) {
        if (gauche && nbimages >= 3)
            return 2;
        if (droite && nbimages >= 4)
            return 3;
    }
    return -1;
}

Point coinflottant(Point pointeur)
{
    const Point p = borner(pointeur);
    return {p.x - cotedessin / 2, p.y - cotedessin / 2};
}

bool Placement::survoler(Point pointeur)
{
    const int cellule = caseen(pointeur, essai_.nbimages());
    // `caseoccupee_` keeps its value here, so the target stays in the cell or the band it was in.
    if (cellule >= 0 && essayee(cellule))
        return false;
    caseoccupee_ = cellule;
    return true;
}

Depot Placement::deposer(Point pointeur)
{
    const int cellule = caseen(pointeur, essai_.nbimages());
    if (cellule < 0 || essayee(cellule))
        return Depot::rien;
    // The right cell is marked as tried too, so a second drop on it would give `Depot::rien`.
    essayees_[cellule] = '1';
    caseoccupee_ = -1;
    // Twin pictures (an item the editor would refuse) are equally right: the child cannot tell
    // them apart.
    if (essai_.dessins[cellule] == essai_.dessincible())
        return Depot::juste;
    erreur_ = true;
    // Set rather than added to, so further wrong drops leave it at 1.
    penalite_ = 1;
    return Depot::faux;
}

bool imagevisible(int compteur) { return compteur % battementscycle != battementscycle - 1; }

// The value 10000 is used before the return to 0, and both counts show the picture.
int compteursuivant(int compteur) { return compteur + 1 > compteurmaximum ? 0 : compteur + 1; }

bool gainvisible(int tic) { return tic % 2 == 0; }

bool gainfini(int tic) { return tic >= dernierticgain; }

Gagnees Gagnees::depuis(std::string_view imagesplacees)
{
    Gagnees gagnees;
    gagnees.texte_ = imagesplacees.substr(0, nbemplacements);
    return gagnees;
}

int Gagnees::dessin(int emplacement) const
{
    // Read as unsigned because codes go up to 48 + 107 = 155, which a signed char would turn
    // negative.
    const int numero = static_cast<unsigned char>(texte_.at(emplacement)) - 48;
    return numero >= 0 && numero <= dernierdessin ? numero : -1;
}

void Gagnees::ajouter(int dessin)
{
    if (toutes())
        throw std::logic_error("every slot is already filled");
    texte_ += static_cast<char>(48 + dessin);
}

}
