// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pecheur/pecheurregles.h"

#include "activities/commun/rythme.h"

#include "platform/arrondi.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva::pecheur {
namespace {

// Turns lesson items into riddles and fishes, places them and scores a trial, without widgets or
// state of its own: what lasts is in the Module11 the caller passes. choisiritem moves
// itemcourant; devinette then gives the riddle, and candidats six answers starting from that same
// item. melanger shuffles and measures them, its widths give placerpoissons the fishes' zones, and
// poissonpointe and hamecon work from those zones. reponsejuste closes the trial with the counters
// and the next display time.
constexpr int largeurrangee = 310;
constexpr int echanges = 10;
constexpr int passesmax = 25;

int versecran(double design, double s) { return arrondi(design * s); }

}

Devinette devinette(std::string_view item)
{
    std::vector<std::string> groupes;
    std::string texte(item);
    // The added slash ends the last piece like the others and guarantees at least one piece, so
    // back() is valid even for an empty item. "ab/c*d/ef" gives the groups "ab" and "cd", the
    // answer "ef" and 4 characters.
    texte += '/';
    std::size_t debut = 0;
    while (groupes.size() < maxgroupes) {
        const std::size_t barre = texte.find('/', debut);
        if (barre == std::string::npos)
            break;
        std::string groupe = sansespaces(std::string_view(texte).substr(debut, barre - debut));
        std::erase(groupe, '*');
        groupes.push_back(std::move(groupe));
        debut = barre + 1;
    }
    Devinette d;
    d.reponse = groupes.back();
    groupes.pop_back();
    for (const std::string& groupe : groupes)
        d.caracteres += static_cast<int>(groupe.size());
    d.groupes = std::move(groupes);
    return d;
}

int choisiritem(Module11& g, SourceHasard& hasard)
{
    const auto premier = g.itemslecon.begin() + 1;
    if (std::all_of(premier, premier + maxgroupes, [](const std::string& item) { return item.empty(); }))
        return 0;
    if (g.itemcourant == 0)
        g.itemcourant = arrondi(hasard.fraction() * 20);
    do {
        // Steps of 7 around 20 items visit every item before repeating, as 7 and 20 share no
        // factor: 1, 8, 15, 2, 9... The loop needs one non-empty item to end.
        g.itemcourant += 7;
        if (g.itemcourant > 20)
            g.itemcourant -= 20;
        // Catches a stored value far out of range: 60 becomes 67, then 47, then 1.
        if (g.itemcourant < 1 || g.itemcourant > 20)
            g.itemcourant = 1;
    } while (g.itemslecon[g.itemcourant].empty());
    return g.itemcourant;
}

std::array<std::string, poissons> candidats(const Module11& g)
{
    std::array<std::string, poissons> reponses;
    for (int j = 0; j < poissons; ++j) {
        // Wraps past item 20: from item 18 the answers come from 18, 19, 20, 1, 2 and 3. An empty
        // item leaves its answer empty.
        const std::string& item = g.itemslecon[(g.itemcourant - 1 + j) % 20 + 1];
        if (!item.empty())
            reponses[j] = devinette(item).reponse;
    }
    return reponses;
}

// Passes 1 to 11 use size 12, 12 to 21 size 10, and the last four size 8.
int taillepasse(int passe) { return passe <= 11 ? 12 : passe <= 21 ? 10 : 8; }

Banc melanger(const std::array<std::string, poissons>& reponses, SourceHasard& hasard, const Mesure& mesure)
{
    Banc banc;
    banc.textes = reponses;
    for (banc.passes = 1; banc.passes <= passesmax; ++banc.passes) {
        for (int fois = 0; fois < echanges; ++fois) {
            const int a = tirage(hasard.fraction(), poissons);
            const int b = tirage(hasard.fraction(), poissons);
            if (a == b)
                continue;
            std::swap(banc.textes[a], banc.textes[b]);
            // The index follows the right answer through each swap, in whichever direction it
            // moves.
            if (banc.bonne == a)
                banc.bonne = b;
            else if (banc.bonne == b)
                banc.bonne = a;
        }
        banc.taille = taillepasse(banc.passes);
        for (int i = 0; i < poissons; ++i)
            banc.largeurs[i] = mesure(banc.textes[i], banc.taille);
        bool tient = true;
        // Neighbours 2r and 2r + 1 share a row: widths 180 and 140 make 320, over 310, and call
        // for another pass.
        for (int r = 0; r < poissons / 2; ++r)
            tient = tient && banc.largeurs[2 * r] + banc.largeurs[2 * r + 1] <= largeurrangee;
        // The last pass is accepted even if a row is too long; leaving here also keeps passes at
        // 25.
        if (tient || banc.passes == passesmax)
            break;
    }
    return banc;
}

std::string masquer(std::string_view texte)
{
    const int longueur = static_cast<int>(texte.size());
    int tete = 1;
    const std::size_t blanc = texte.find(' ', 2);
    if (blanc != std::string_view::npos)
        tete = static_cast<int>(blanc) + 1;
    else if (texte.size() >= 2 && texte[1] == '\'')
        tete = 2;
    const int reste = longueur - tete;
    const int montres = (reste + 1) / 2;
    std::string masque(texte);
    for (int i = tete + montres; i < longueur; ++i)
        masque[i] = '?';
    return masque;
}

std::array<std::string, poissons> textesmontres(const std::array<std::string, poissons>& textes, int numlecon)
{
    std::array<std::string, poissons> montres = textes;
    if (numlecon < premiereleconmasquee)
        return montres;
    for (int i = 0; i < poissons; ++i) {
        const std::string masque = masquer(textes[i]);
        // Two fishes must not look alike: after "chat" shown as "cha?", "chas" would give the same
        // mask and is shown whole.
        const bool dejavu = std::find(montres.begin(), montres.begin() + i, masque) != montres.begin() + i;
        montres[i] = dejavu ? textes[i] : masque;
    }
    return montres;
}

std::vector<Point> placesgroupes(const std::vector<int>& largeurs, double s)
{
    constexpr int marge = 10;
    std::vector<Point> places;
    int x = marge;
    int y = versecran(36, s);
    for (int largeur : largeurs) {
        // At scale 1, widths 300, 300 and 100 go to x = 10 and 316, then to a second row at (10,
        // 64), since 622 + 100 passes 634.
        if (x + largeur > versecran(634, s)) {
            x = marge;
            y += versecran(28, s);
        }
        places.push_back({x, y});
        x += largeur + versecran(6, s);
    }
    return places;
}

Poissons placerpoissons(const std::array<int, poissons>& largeurs, int hauteurpoisson, double s)
{
    Poissons banc;
    std::array<int, poissons> largeurspoissons{};
    for (int i = 0; i < poissons; ++i)
        largeurspoissons[i] = arrondi(s * (247 - arrondi(155 - 1.1 * largeurs[i])));
    for (int r = 0; r < poissons / 2; ++r) {
        const int w0 = largeurspoissons[2 * r];
        const int w1 = largeurspoissons[2 * r + 1];
        // The free width is split into three; two fishes of 202 leave 30 and stand at 45 and 277.
        // Two long answers can make it negative, and the fishes then overlap.
        const int ecart = arrondi(495 * s - w0 - w1) / 3;
        const int y = arrondi(67 * r * s);
        const int xs[2] = {arrondi(15 * s + ecart), arrondi(15 * s + 2 * ecart + w0)};
        for (int c = 0; c < 2; ++c) {
            const int i = 2 * r + c;
            banc.zones[i] = {xs[c], y, largeurspoissons[i], hauteurpoisson};
            banc.etiquettes[i] = {arrondi(xs[c] + 0.1 * largeurs[i] + 28 * s), arrondi((67 * r + 23) * s)};
        }
    }
    return banc;
}

// Every point of the water belongs to some fish; the gap between two goes to the right one.
int poissonpointe(const Poissons& banc, int x, int y, double s)
{
    const int rangee = y <= versecran(67, s) ? 0 : y <= versecran(134, s) ? 1 : 2;
    const int gauche = 2 * rangee;
    return x > banc.zones[gauche].droite() ? gauche + 1 : gauche;
}

// Just ahead of the mouth, as fishes face left: a fish at (45, 67) puts the hook at (38, 95) at
// scale 1.
Point hamecon(const Zone& poisson, double s) { return {poisson.x - versecran(7, s), poisson.y + versecran(28, s)}; }

double tempsflash(double tempsaffichage) { return std::clamp(tempsaffichage / 2, 0.4, 0.8); }

void reponsejuste(Module11& g, bool premieressai, double secondeslues, int caracteres)
{
    ++g.questionsposees;
    // Reading time and characters grow together, and only for first-try answers, so their ratio
    // covers the same riddles.
    if (premieressai) {
        g.tempslecture += secondeslues;
        ++g.bonnesreponses;
        g.caractereslus += caracteres;
    }
    g.tempsaffichage = tempsapresreponse(g.tempsaffichage, g.tempsbase, premieressai, {0.002, 0.01});
}

double tempsminimum(const LeconCourante& lecon) { return lecon.tempsbase / 3; }

double tempsmaximum(const LeconCourante& lecon) { return lecon.tempsbase * 3; }

}
