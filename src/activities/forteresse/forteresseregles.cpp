// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteresseregles.h"

#include "activities/commun/rythme.h"

#include "platform/arrondi.h"
#include "platform/hasard.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva::forteresse {

namespace {

// Five characters per stone in building order: row, two-digit column, picture, a space.
constexpr std::string_view plan =
    "0010 0051 0091 0131 0172 0290 0331 0371 0411 0452 1010 1051 1091 1131 1172 1290 1331 1371 "
    "1411 1452 2010 2051 2091 2131 2171 2211 2251 2291 2331 2371 2411 2452 3010 3051 3091 3131 "
    "3171 3211 3251 3291 3331 3371 3411 3452 4010 4051 4092 4163 4233 4303 4370 4411 4452 5010 "
    "5051 5092 5370 5411 5452 6003 6053 6103 6363 6413 6463 ";

// Each sentence completed moves the display time: 0.002 s shorter at the first try, 0.01 s
// longer at a later one.
constexpr PasRythme pasforteresse{0.002, 0.01};

// Valid for '0' to '9' only; nothing is checked, so the plan must keep digits in its four code
// places.
int chiffre(char c) { return c - '0'; }

int arrondifacteur(double valeur, double facteur) { return arrondi(valeur * facteur); }

}

const std::array<Pierre, pierresforteresse>& forteresse()
{
    // Built once, at the first call; later calls return the same array, so the reference stays
    // valid.
    static const std::array<Pierre, pierresforteresse> pierres = [] {
        std::array<Pierre, pierresforteresse> p{};
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::string_view code = plan.substr(5 * i, 4);
            int rangee = chiffre(code[0]);
            int colonne = 10 * chiffre(code[1]) + chiffre(code[2]);
            // A column is 8 pixels and a row 32, counted upwards from the ground. Code "0172"
            // means row 0, column 17, picture 2, hence x = 90 + 136 = 226 and y = 411. The picture
            // comes last in the code but first in Pierre.
            p[i] = {chiffre(code[3]), 90 + 8 * colonne, 411 - 32 * rangee};
        }
        return p;
    }();
    return pierres;
}

std::vector<std::string> groupesitem(std::string_view item)
{
    // The result holds at least one group, even for an empty item, and phrase() and
    // texteboutonfin() rely on this when they take back(). Trimming comes before the "*" test, so
    // "a/ *b " gives "a" and "b".
    std::vector<std::string> groupes;
    std::size_t debut = 0;
    while (true) {
        std::size_t barre = item.find('/', debut);
        std::string groupe = sansespaces(item.substr(debut, barre == std::string_view::npos ? item.npos : barre - debut));
        if (!groupe.empty() && groupe.front() == '*')
            groupe.erase(0, 1);
        groupes.push_back(groupe);
        if (barre == std::string_view::npos)
            return groupes;
        debut = barre + 1;
    }
}

Phrase phrase(std::string_view item)
{
    std::vector<std::string> groupes = groupesitem(item);
    Phrase p;
    p.fin = groupes.back();
    // With 12 groups the row shows the first 9 and the "..."; groups 10 and 11 are neither shown
    // nor counted, and the twelfth is still the ending.
    std::size_t montres = std::min<std::size_t>(groupes.size() - 1, etiquettesphrase - 1);
    p.groupes.assign(groupes.begin(), groupes.begin() + montres);
    for (const std::string& groupe : p.groupes)
        p.caracteres += static_cast<int>(groupe.size());
    return p;
}

std::string texteboutonfin(std::string_view item)
{
    std::string fin = groupesitem(item).back();
    // One mark at most is removed, and the second trim takes the space that may stand before it:
    // "la mer ?" becomes "la mer".
    if (!fin.empty() && (fin.back() == '.' || fin.back() == '?'))
        fin.pop_back();
    return sansespaces(fin);
}

int choisiritem(Module11& g, SourceHasard& hasard)
{
    // Items are numbered from 1, so entry 0 is skipped and itemslecon needs at least 21 entries.
    // Leaving here when all 20 are empty matters: the loop below ends only on an item with text.
    const auto premier = g.itemslecon.begin() + 1;
    if (std::all_of(premier, premier + 20, [](const std::string& item) { return item.empty(); }))
        return 0;
    if (g.itemcourant == 0)
        g.itemcourant = arrondi(hasard.fraction() * 20);
    int videsdesuite = 0;
    while (true) {
        // The step comes before the test, so a drawn start is never itself the first item tried: 0
        // leads to 4. Past the end, 17 goes to 21 and wraps to 2, 19 goes to 23 and wraps to 4,
        // and 20 goes to 24, which restarts at 1.
        g.itemcourant += 4;
        if (g.itemcourant >= 21 && g.itemcourant <= 23)
            g.itemcourant -= 19;
        if (g.itemcourant < 1 || g.itemcourant > 20)
            g.itemcourant = 1;
        if (!g.itemslecon[g.itemcourant].empty())
            return g.itemcourant;
        if (++videsdesuite == 8) {
            g.itemcourant = arrondi(hasard.fraction() * 20);
            videsdesuite = 0;
        }
    }
}

Fins finsproposees(const Module11& g, SourceHasard& hasard)
{
    Fins fins;
    // Needs itemcourant within 1 to 20, as choisiritem() leaves it when it returns an item. For
    // item 19 the endings come from 19, 20, 1 and 2; the right one is put first, which matches the
    // initial value 0 of bonne.
    for (int j = 0; j < 4; ++j)
        fins.textes[j] = texteboutonfin(g.itemslecon[(g.itemcourant - 1 + j) % 20 + 1]);
    // A round that draws the same place twice exchanges nothing but still counts, so ten rounds
    // use up ten pairs of draws and may make fewer than ten exchanges.
    for (int fois = 0; fois < 10; ++fois) {
        int a = tirage(hasard.fraction(), 4);
        int b = tirage(hasard.fraction(), 4);
        if (a == b)
            continue;
        std::swap(fins.textes[a], fins.textes[b]);
        if (fins.bonne == a)
            fins.bonne = b;
        else if (fins.bonne == b)
            fins.bonne = a;
    }
    return fins;
}

// A display time of 0.6 s gives 0.4, 1 s gives 0.5 and 2 s gives 0.8.
double tempsannonce(double tempsaffichage) { return std::clamp(tempsaffichage / 2, 0.4, 0.8); }

int stockapres(int erreurs) { return erreurs == 0 ? pierresstock : erreurs == 1 ? 1 : 0; }

void phrasecomplete(Module11& g, int erreurs, double secondeslues, int caracteres)
{
    ++g.questionsposees;
    // Seconds and characters grow together or not at all, so the reading measure compares the same
    // sentences on both sides.
    if (erreurs == 0) {
        g.tempslecture += secondeslues;
        ++g.bonnesreponses;
        g.caractereslus += caracteres;
    }
    g.tempsaffichage = tempsapresreponse(g.tempsaffichage, g.tempsbase, erreurs == 0, pasforteresse);
}

double tempsminimum(const Module11& g) { return g.tempsbase / (g.motsrestent ? 2 : 3); }

double tempsmaximum(const Module11& g) { return g.tempsbase * (g.motsrestent ? 2 : 3); }

std::vector<int> gauchesphrase(const std::vector<int>& largeurs, double facteur)
{
    // Needs at least one width. At factor 1, widths 100, 50 and 20 start at 0, 110 and 170; the
    // two groups span 0 to 160, their middle is 80, and a shift of 225 gives 225, 335 and 395.
    const int ecart = arrondifacteur(10, facteur);
    std::vector<int> gauches(largeurs.size());
    int x = 0;
    for (std::size_t i = 0; i < largeurs.size(); ++i) {
        gauches[i] = x;
        x += largeurs[i] + ecart;
    }
    // Centred on the groups alone, or on the "..." when there is nothing before it.
    const std::size_t dernier = largeurs.size() >= 2 ? largeurs.size() - 2 : largeurs.size() - 1;
    const int milieu = (gauches[0] + gauches[dernier] + largeurs[dernier]) / 2;
    const int decalage = arrondifacteur(305, facteur) - milieu;
    for (int& gauche : gauches)
        gauche += decalage;
    return gauches;
}

std::array<Zone, 4> placesboutons(int largeurtexte, int hauteurtexte, double facteur)
{
    const int largeur = largeurtexte + arrondifacteur(16, facteur);
    const int hauteur = hauteurtexte + arrondifacteur(16, facteur);
    // The inner edges stay fixed at 315 and 325, so longer endings widen the buttons outwards. At
    // factor 1 a text of 80 x 20 gives buttons of 96 x 36, with columns at 219 and 325 and rows at
    // 84 and 128.
    const int colonnes[2] = {arrondifacteur(315, facteur) - largeur, arrondifacteur(325, facteur)};
    const int haut = arrondifacteur(84, facteur);
    const int rangees[2] = {haut, haut + hauteur + arrondifacteur(8, facteur)};
    std::array<Zone, 4> zones;
    for (int i = 0; i < 4; ++i)
        zones[i] = {colonnes[i % 2], rangees[i / 2], largeur, hauteur};
    return zones;
}

Zone placemarque(const Zone& bouton, int indice, int cotemarque, double facteur)
{
    // The left offset of 37 does not depend on cotemarque: it leaves the same gap of 5 as on the
    // right only when the mark is 32 design pixels wide.
    const int x = indice % 2 == 0 ? bouton.x - arrondifacteur(37, facteur)
                                  : bouton.x + bouton.largeur + arrondifacteur(5, facteur);
    return {x, bouton.y + (bouton.hauteur - cotemarque) / 2, cotemarque, cotemarque};
}

}
