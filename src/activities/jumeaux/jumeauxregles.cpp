// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/jumeaux/jumeauxregles.h"

#include "platform/arrondi.h"
#include "platform/texte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace norva::jumeaux {
namespace {

constexpr std::size_t longueurterme = 4;
constexpr std::size_t longueurhistorique = 14;
// Upper limit on the draws for one target, so that a history already holding all four positions of
// an item cannot block the lesson.
constexpr int tiragescible = 25;
constexpr int echanges = 10;
constexpr int ticstuile = 5;
constexpr int ticsdernieretuile = 4;

bool dansstock(int dessin) { return dessin >= 0 && dessin <= dernieredessin; }

}

// Reads at most nbtermes words, skipping repeated spaces, and cuts each to four characters: "chat
// maison a" gives "chat", "mais", "a".
std::vector<std::string> termes(std::string_view item)
{
    std::vector<std::string> liste;
    std::size_t i = 0;
    while (liste.size() < nbtermes) {
        const std::size_t debut = item.find_first_not_of(' ', i);
        if (debut == std::string_view::npos)
            break;
        const std::size_t fin = std::min(item.find(' ', debut), item.size());
        liste.emplace_back(item.substr(debut, std::min(fin - debut, longueurterme)));
        // Resumes after the whole word, so the letters cut off do not become a term of their own.
        i = fin;
    }
    return liste;
}

bool itemimages(std::string_view premierterme)
{
    // Compared as unsigned, since an accented letter may be a negative char and would then pass
    // for a digit.
    return !premierterme.empty() && static_cast<unsigned char>(premierterme.front()) <= '9';
}

int numeroimage(std::string_view terme)
{
    // Four characters give at most "9e99": beyond the stock, whatever the rounding.
    const double valeur = valeurnumerique(terme);
    // Written as a negation so that NaN is refused too. The limit also keeps the rounded value
    // within an int.
    if (!(std::abs(valeur) < 1e6))
        return -1;
    return arrondi(valeur);
}

std::optional<Item> lireitem(std::string_view texte)
{
    const std::vector<std::string> liste = termes(texte);
    if (liste.size() < nbtermes)
        return std::nullopt;
    Item item;
    // The first term decides for all four; one number outside the stock then rejects the whole
    // item.
    item.images = itemimages(liste.front());
    for (int i = 0; i < nbtermes; ++i) {
        item.termes[i] = liste[i];
        if (item.images) {
            item.dessins[i] = numeroimage(liste[i]);
            if (!dansstock(item.dessins[i]))
                return std::nullopt;
        }
    }
    return item;
}

bool leconjouable(const Items& items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const std::string& texte) { return lireitem(texte).has_value(); });
}

std::optional<Item> choisiritem(const Items& items, int& itemcourant)
{
    // The loop below ends only because at least one item can be read.
    if (!leconjouable(items))
        return std::nullopt;
    for (;;) {
        if (itemcourant < 1 || itemcourant > nbitems)
            itemcourant = 1;
        std::optional<Item> item = lireitem(items[itemcourant - 1]);
        // Advanced before returning, so the number is one past the item in use: after item 5 it is
        // 6, and the next call starts again at 1.
        ++itemcourant;
        if (item)
            return item;
    }
}

void melanger(Item& item, SourceHasard& hasard)
{
    for (int n = 0; n < echanges; ++n) {
        const int a = hasard.entier(nbtermes);
        const int b = hasard.entier(nbtermes);
        if (a != b) {
            // Term and drawing move together, or a square would no longer match its number.
            std::swap(item.termes[a], item.termes[b]);
            std::swap(item.dessins[a], item.dessins[b]);
        }
    }
}

// One character for each pair of item and position: 2 and 0 give 56, 2 and 3 give 59, 3 and 0 give
// 60. No two pairs collide while p stays below 4.
char codecible(int itemcourant, int p) { return static_cast<char>(48 + 4 * itemcourant + p); }

int tirercible(int itemcourant, std::string& historique, SourceHasard& hasard)
{
    // Cut to 14 before one code is added, so the history never leaves here longer than 15.
    if (historique.size() > longueurhistorique)
        historique.resize(longueurhistorique);
    int p = hasard.entier(nbtermes);
    for (int tirages = 1; tirages < tiragescible && historique.find(codecible(itemcourant, p)) != std::string::npos;
         ++tirages)
        p = hasard.entier(nbtermes);
    historique += codecible(itemcourant, p);
    return p;
}

std::optional<Essai> prepareressai(const Items& items, int& itemcourant, std::string& historique,
                                   SourceHasard& hasard)
{
    std::optional<Item> item = choisiritem(items, itemcourant);
    if (!item)
        return std::nullopt;
    Essai essai{std::move(*item)};
    melanger(essai.item, hasard);
    // Drawn after the shuffle, because the target is a position in the shuffled item.
    essai.cible = tirercible(itemcourant, historique, hasard);
    return essai;
}

bool Reponses::pareil(int carre) const
{
    // Twin terms (an item the editor would refuse) are equally right: the child cannot tell
    // them apart.
    const Item& item = essai_.item;
    return item.images ? item.dessins[carre] == essai_.dessinmodele() : item.termes[carre] == essai_.modele();
}

Verdict Reponses::juger(int carre)
{
    // A square already judged costs nothing more, however often it is clicked.
    if (carre < 0 || carre >= nbtermes || juges_[carre])
        return Verdict::dejajuge;
    juges_[carre] = true;
    if (pareil(carre))
        return Verdict::juste;
    ++erreurs_;
    return Verdict::faux;
}

int Reponses::penalite() const { return std::min(erreurs_, 2); }

bool Tuiles::decouverte(int tuile) const
{
    return decouvertes_.find(static_cast<char>('0' + tuile)) != std::string::npos;
}

int Tuiles::decouvrir(SourceHasard& hasard)
{
    // With every tile taken, the loop below would never end.
    if (toutes())
        throw std::logic_error("every tile is already uncovered");
    int tuile = hasard.entier(nbtuiles);
    while (decouverte(tuile))
        tuile = hasard.entier(nbtuiles);
    decouvertes_ += static_cast<char>('0' + tuile);
    return tuile;
}

bool tuilevisible(int tic) { return tic % 2 == 0; }

bool clignotementfini(int tic, const Tuiles& tuiles)
{
    return tic >= (tuiles.toutes() ? ticsdernieretuile : ticstuile);
}

int imagedelecon(int imagejumeaux)
{
    // Wraps the number that finir has pushed past the last picture.
    return imagejumeaux < 0 || imagejumeaux >= nbimages ? 0 : imagejumeaux;
}

}
