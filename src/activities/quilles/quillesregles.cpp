// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quilles/quillesregles.h"

#include "activities/commun/rythme.h"
#include "platform/arrondi.h"

#include <algorithm>
#include <array>
#include <set>

namespace norva::quilles {
namespace {

// Holds the rules of the activity without any widget: it draws a trial's words and decoys, picks
// the next question, counts an answer and gives the places on the board. preparerpartie cuts words
// out of the lesson's items, fills the buttons, then covers some with decoys. questionsuivante
// walks through the items that remain, and reponsejuste updates progress and display time. Chance
// and text widths come in as parameters.
constexpr int itemslecon = 20;
constexpr PasRythme pasquilles{0.005, 0.05};

// Indexed by rank, gives a place: 0 to 9 in the left triangle, 10 to 19 in the right one. Each
// place appears exactly once, or a skittle would never stand up.
constexpr std::array<int, quillesmax> ordrequilles = {0, 3, 11, 12, 1, 2, 10, 13, 5, 14,
                                                      4, 15, 6, 16, 8, 17, 7, 18, 9, 19};
constexpr std::array<int, 10> xquilles = {70, 96, 122, 148, 83, 109, 135, 96, 122, 109};
constexpr int ecarttriangles = 398;

// Codes below '0' and from ':' to '@'; letters and accented characters are not concerned.
bool ponctuation(unsigned char c) { return c < '0' || (c > '9' && c < 'A'); }

bool finvraifaux(std::string_view item)
{
    return item.size() >= 2 && item[item.size() - 2] == '.' && (item.back() == 'v' || item.back() == 'f');
}

// Rounding can reach 21: a fraction of 0.99 gives 20.8. The minimum brings it back to 20, the last
// item.
int tireritem(SourceHasard& hasard) { return std::min(arrondi(1 + itemslecon * hasard.fraction()), itemslecon); }

// A button from 0, drawn as a number 1..n.
int tirerbouton(SourceHasard& hasard, int n) { return std::min(arrondi(1 + n * hasard.fraction()), n) - 1; }

int leurres(int boutons) { return boutons == 6 ? 2 : 3; }

// The words a trial can draw at that level.
std::set<std::string> motspossibles(const LeconCourante& lecon, int niveau, const Mesure& largeur, int largeurmax)
{
    // A set, because two items can end in the same word and a trial needs different ones. Level 2
    // accepts any width; level 3 counts just the words that fit.
    std::set<std::string> mots;
    for (int k = 1; k <= itemslecon; ++k) {
        const std::string m = mot(lecon.itemslecon[k], lecon.numlecon);
        if (utilisable(m, lecon.numlecon) && (niveau == 2 || largeur(m, niveau) <= largeurmax))
            mots.insert(m);
    }
    return mots;
}

bool tenu(const std::vector<Bouton>& boutons, const std::string& m)
{
    return std::any_of(boutons.begin(), boutons.end(), [&m](const Bouton& b) { return b.texte == m; });
}

// Fills the buttons; returns the widest word at that level.
int remplir(Partie& partie, int n, const LeconCourante& lecon, SourceHasard& hasard, const Mesure& largeur,
            int largeurmax)
{
    partie.boutons.clear();
    int laplusgrande = 0;
    // Draws again after an unusable, repeated or, at level 3, too wide word. The loop can end only
    // because preparerpartie has first checked that n different words exist.
    while (static_cast<int>(partie.boutons.size()) < n) {
        const int item = tireritem(hasard);
        const std::string m = mot(lecon.itemslecon[item], lecon.numlecon);
        if (!utilisable(m, lecon.numlecon) || tenu(partie.boutons, m))
            continue;
        const int l = largeur(m, partie.niveau);
        if (partie.niveau == 3 && l > largeurmax)
            continue;
        partie.boutons.push_back({m, item});
        laplusgrande = std::max(laplusgrande, l);
    }
    return laplusgrande;
}

bool leurreen(const std::vector<Bouton>& boutons, int i)
{
    // Places outside the row are not decoys, so callers may ask about the neighbours of the first
    // and last buttons.
    return i >= 0 && i < static_cast<int>(boutons.size()) && boutons[i].item == itemleurre;
}

void cacher(std::vector<Bouton>& boutons, SourceHasard& hasard)
{
    const int n = static_cast<int>(boutons.size());
    // Decoys never get neighbouring numbers. A free place always remains: a decoy rules out at
    // most three, so 3 of 6 are left for the second and 3 of 9 for the third. The covered word is
    // lost and will not be asked.
    for (int fois = 0; fois < leurres(n); ++fois) {
        int b = 0;
        do
            b = tirerbouton(hasard, n);
        while (leurreen(boutons, b - 1) || leurreen(boutons, b) || leurreen(boutons, b + 1));
        boutons[b] = {leurre, itemleurre};
    }
}

}

int nombreboutons(int numlecon)
{
    // Integer divisions: a from 3 to 5 gives 6 buttons, from 6 up gives 9. As a word lesson, 20
    // gives a = 4, so 6; lesson 57 gives a = 6, so 9.
    const int a = numlecon <= derniereleconmots ? numlecon / 19 + 3 : numlecon / 17;
    return std::min(a / 3 * 3 + 3, 9);
}

int decalage(int boutons) { return boutons == 6 ? 30 : 0; }

// 4 for six buttons (4.2) and 6 for nine (6.3).
int poids(int boutons) { return arrondi(boutons * 0.7); }

bool phrases(int numlecon) { return numlecon > derniereleconmots; }

// Reads back from the end to the separator. In word lessons a code up to '?' stops it, so "Le
// petit chat." gives "chat"; in sentence lessons only control characters do, so spaces are kept.
// Codes are compared unsigned, or accented letters would count as negative. An empty item gives an
// empty text.
std::string mot(std::string_view item, int numlecon)
{
    const unsigned char separateur = phrases(numlecon) ? 31 : '?';
    auto code = [item](long i) { return static_cast<unsigned char>(item[static_cast<std::size_t>(i)]); };
    long p = static_cast<long>(item.size()) - 1;
    if (p >= 0 && ponctuation(code(p)))
        --p;
    if (finvraifaux(item))
        --p;
    const long fin = p;
    while (p >= 0 && code(p) > separateur)
        --p;
    return std::string(item.substr(static_cast<std::size_t>(p + 1), static_cast<std::size_t>(fin - p)));
}

bool utilisable(const std::string& mot, int numlecon)
{
    return !mot.empty() && mot.size() <= (phrases(numlecon) ? 23u : 10u);
}

std::optional<Partie> preparerpartie(const LeconCourante& lecon, SourceHasard& hasard, const Mesure& largeur,
                                     int largeurmax)
{
    const int n = nombreboutons(lecon.numlecon);
    Partie partie;
    // At most two passes: if the widest word drawn does not fit, the trial is drawn afresh at
    // level 3, where words that are too wide are refused.
    while (true) {
        if (static_cast<int>(motspossibles(lecon, partie.niveau, largeur, largeurmax).size()) < n)
            return std::nullopt;
        const int laplusgrande = remplir(partie, n, lecon, hasard, largeur, largeurmax);
        cacher(partie.boutons, hasard);
        if (partie.niveau == 3 || laplusgrande <= largeurmax)
            return partie;
        partie.niveau = 3;
    }
}

int questionsuivante(const std::vector<Bouton>& boutons, int& compteur3)
{
    // Questions follow the order of the items, not of the buttons. Once past 20 the counter stays
    // there, so a further call gives -1 again.
    while (++compteur3 <= itemslecon) {
        const auto b = std::find_if(boutons.begin(), boutons.end(),
                                    [compteur3](const Bouton& x) { return x.item == compteur3; });
        if (b != boutons.end())
            return static_cast<int>(b - boutons.begin());
    }
    return -1;
}

int quillesagagner(int fautes) { return std::max(quillesparquestion - fautes, 0); }

int reponsejuste(ProgresLecon& progres, double& tempsquilles, double tempsbase, int boutons, int fautes)
{
    const int w = poids(boutons);
    progres.questionsposees += w;
    // With nine buttons the weight is 6: no fault counts 6 right answers, one fault 4, two 2,
    // three or more 0.
    progres.bonnesreponses += std::max(w - 2 * fautes, 0);
    tempsquilles = tempsapresreponse(tempsquilles, tempsbase, fautes == 0, pasquilles);
    const int avant = std::clamp(progres.progreslecon, 0, quillesmax);
    progres.progreslecon = std::min(avant + quillesagagner(fautes), quillesmax);
    // The skittles really added: from 19 with no fault, progress stops at 20 and 1 is returned,
    // not 3.
    return progres.progreslecon - avant;
}

int quilledurang(int rang) { return ordrequilles[static_cast<std::size_t>(rang)]; }

Point placequille(int k, int v)
{
    // Rows of 4, 3, 2 and 1, each 12 lower. Place 13 has r = 3, so x = 148 + 398 = 546 and y = 261
    // - v.
    const int r = k % 10;
    const int y = r <= 3 ? 261 : r <= 6 ? 273 : r <= 8 ? 285 : 297;
    return {xquilles[static_cast<std::size_t>(r)] + (k >= 10 ? ecarttriangles : 0), y - v};
}

// Rows of three. v is added here but subtracted for skittles, since the shorter board closes in
// from both sides. Button 4 with v = 30 lies at (220, 163).
Point placebouton(int i, int v) { return {(i % 3) * 198 + 22, v + (i / 3) * 65 + 68}; }

double tempsminimum(const LeconCourante& lecon) { return lecon.tempsbase / 3; }

double tempsmaximum(const LeconCourante& lecon) { return lecon.tempsbase * 3; }

}
