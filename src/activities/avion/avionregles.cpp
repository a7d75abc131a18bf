// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/avion/avionregles.h"

#include "platform/arrondi.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace norva::avion {
namespace {

// Works out a trial without drawing: items are parsed into sentences and pieces, progress and
// points are tracked, and places are computed. avanceritem picks the starting item, Essai gathers
// the pieces from there, and Panneau lays them out from the widths it is given. Pieces are
// numbered in two orders, gathering and display, and Case::rang leads from the second back to the
// first.
constexpr int nbitems = 20;

// The panel, in design pixels.
constexpr int colonnegauche = 300; // right edge of the left column
constexpr int colonnedroite = 320; // left edge of the right column
constexpr int premiererangee = 142;
constexpr int ecartrangees = 32;
constexpr int hauteurcase = 23;
constexpr int ecartnuagegauche = 28;
constexpr int ecartnuagedroite = 8;

// The sentence line, in design pixels.
constexpr int margephrase = 8;
constexpr int bordphrase = 632;
constexpr int ecartmorceaux = 4;
constexpr int interligne = 30;
constexpr int longueuravion = 96;

}

Devinette lireitem(std::string_view item)
{
    const std::size_t barre = item.rfind('/');
    if (barre == std::string_view::npos)
        throw std::invalid_argument("item of L'avion without \"/\": " + std::string(item));
    std::string texte(item);
    std::replace(texte.begin(), texte.end(), '/', ' ');

    Devinette d;
    d.reponse = texte.substr(barre + 1, longueurreponse);
    const std::string phrase = texte.substr(0, barre);
    // "A dog*says*woof/dog" gives "A dog", then the pieces "says" and "woof". Without a star the
    // whole sentence is the given part; a doubled or trailing star adds no piece.
    std::size_t debut = phrase.find('*');
    d.debut = phrase.substr(0, debut);
    while (debut != std::string::npos) {
        const std::size_t suite = phrase.find('*', debut + 1);
        std::string morceau = phrase.substr(debut + 1, suite == std::string::npos ? std::string::npos : suite - debut - 1);
        if (!morceau.empty())
            d.morceaux.push_back(std::move(morceau));
        debut = suite;
    }
    return d;
}

int itemapres(int k, int i) { return (k - 1 + i) % nbitems + 1; }

int avanceritem(ProgresLecon& progres, SourceHasard& hasard)
{
    int& k = progres.itemcourant;
    if (k == 0)
        k = arrondi(hasard.fraction() * (nbitems - 1));
    k += 5;
    // From 16 the step gives 21, brought back to 2: taking off 19 instead of 20 is what skips item
    // 1.
    if (k > nbitems)
        k -= nbitems - 1;
    if (k < 1 || k > nbitems)
        k = 1;
    return k;
}

void Valeur::monter() { courante = std::min(courante + 2, maximum); }

void Valeur::baisser() { courante = std::max(courante - 3, minimum); }

Valeur valeurdepart(int montres)
{
    Valeur v;
    // With 14 pieces shown the maximum is 10, the minimum 3 and the start (10 + 3) / 2 = 6, both
    // divisions rounding down.
    v.maximum = montres <= 6 ? 20 : montres <= 8 ? 18 : montres <= 10 ? 14 : montres <= 12 ? 12 : 10;
    v.minimum = v.maximum / 3;
    v.courante = (v.maximum + v.minimum) / 2;
    return v;
}

Essai::Essai(const LeconCourante& lecon, int k)
{
    for (int i = 0; i < itemsessai; ++i) {
        Devinette d = lireitem(lecon.itemslecon[static_cast<std::size_t>(itemapres(k, i))]);
        for (const std::string& morceau : d.morceaux)
            if (recueillis_.size() < maxrecueillis)
                recueillis_.push_back(morceau);
        // Recorded even when the cap cut the gathering short: such an item ends at 15, past the 14
        // that can be shown, so jouable rejects it.
        fins_.push_back(static_cast<int>(recueillis_.size()));
        devinettes_.push_back(std::move(d));
    }
    montres_ = std::min(static_cast<int>(recueillis_.size()) / 2 * 2, maxmontres);
    valeur_ = valeurdepart(montres_);
    if (!phrasesuivante())
        throw std::runtime_error("trial of L'avion whose sentences the pieces shown cannot complete");
}

bool Essai::jouable(int phrase) const
{
    const int debut = phrase == 1 ? 0 : fins_[phrase - 2];
    const int fin = fins_[phrase - 1];
    return fin > debut && fin <= montres_;
}

bool Essai::phrasesuivante()
{
    // A sentence with no piece, or with a piece left out of the panel, could never be completed:
    // it is passed over rather than leaving the learner stuck.
    while (++phrase_ <= phrasesessai) {
        if (jouable(phrase_)) {
            trouves_ = phrase_ == 1 ? 0 : fins_[phrase_ - 2];
            erreur_ = false;
            return true;
        }
    }
    // Brought back from 4 to 3, so that devinette() and encours() still index an existing item
    // after the last sentence.
    phrase_ = phrasesessai;
    return false;
}

bool Essai::attendu(std::string_view texte) const
{
    return encours() && texte == recueillis_[static_cast<std::size_t>(trouves_)];
}

void Essai::faute()
{
    valeur_.baisser();
    erreur_ = true;
}

void Essai::trouver()
{
    ++trouves_;
    // erreur_ lasts until phrasesuivante clears it, so one wrong click withholds the raise for the
    // rest of the sentence.
    if (!erreur_)
        valeur_.monter();
}

bool compterbonne(ProgresLecon& progres, int valeur, bool erreur)
{
    ++progres.questionsposees;
    if (!erreur)
        ++progres.bonnesreponses;
    progres.progreslecon = std::min(progres.progreslecon + valeur, pointsfin);
    return progres.progreslecon >= pointsfin;
}

// Returns indices, not widths: 50, 30, 40 gives 1, 2, 0. Equal widths may change places, as 50,
// 50, 30 gives 2, 1, 0, so a stable sort could lay out a different panel.
std::vector<int> ordrelargeurs(const std::vector<int>& largeurs)
{
    std::vector<int> ordre(largeurs.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    for (std::size_t j = 0; j < ordre.size(); ++j)
        for (std::size_t m = j + 1; m < ordre.size(); ++m)
            if (largeurs[ordre[m]] < largeurs[ordre[j]])
                std::swap(ordre[j], ordre[m]);
    return ordre;
}

Panneau::Panneau(const std::vector<std::string>& textes, const std::vector<int>& largeurs, double s) : s_(s)
{
    const std::vector<int> ordre = ordrelargeurs(largeurs);
    rangees_ = static_cast<int>(ordre.size()) / 2;
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        Case c;
        c.rang = ordre[i];
        c.texte = textes[c.rang];
        c.largeur = largeurs[c.rang];
        // The narrower half goes left and the wider right; indices i and i + rangees_ share a row,
        // which touche counts on.
        c.colonne = static_cast<int>(i) < rangees_ ? 0 : 1;
        // The max avoids a modulo by zero when a single piece leaves rangees_ at 0.
        const int rangee = static_cast<int>(i) % std::max(rangees_, 1);
        c.x = c.colonne == 0 ? arrondi(colonnegauche * s) - c.largeur : arrondi(colonnedroite * s);
        c.y = arrondi((premiererangee + ecartrangees * rangee) * s);
        cases_.push_back(std::move(c));
    }
}

int Panneau::ypremiere() const { return arrondi(premiererangee * s_); }

int Panneau::yderniere() const { return arrondi((premiererangee + ecartrangees * std::max(rangees_ - 1, 0)) * s_); }

int Panneau::touche(int x, int y) const
{
    for (int r = 0; r < rangees_; ++r) {
        const Case& gauche = cases_[static_cast<std::size_t>(r)];
        if (y < gauche.y || y > gauche.y + arrondi(hauteurcase * s_))
            continue;
        for (int i : {r, r + rangees_}) {
            // texte is not looked at, so a piece already used is still returned and the caller has
            // to test for it.
            const Case& c = cases_[static_cast<std::size_t>(i)];
            if (x >= c.x && x <= c.x + c.largeur)
                return i;
        }
        return -1;
    }
    return -1;
}

std::pair<int, int> Panneau::placenuage(const Case& c) const
{
    const int x = c.colonne == 0 ? c.x - arrondi(ecartnuagegauche * s_) : c.x + c.largeur + arrondi(ecartnuagedroite * s_);
    return {x, c.y};
}

LignePhrase lignedepart(int bord, double s) { return {bord, arrondi(56 * s)}; }

Depot deposer(LignePhrase& ligne, int largeur, double s)
{
    Depot d;
    d.x = ligne.fin + arrondi(ecartmorceaux * s);
    // At scale 1, with the line ending at 560 and a piece 80 wide, 564 + 80 passes 632: the piece
    // lands at x = 8 one line down, and largage becomes -88.
    if (d.x + largeur > arrondi(bordphrase * s)) {
        ligne.y += arrondi(interligne * s);
        d.x = arrondi(margephrase * s);
    }
    d.y = ligne.y;
    d.largage = d.x - arrondi(longueuravion * s);
    ligne.fin = d.x + largeur;
    return d;
}

// Goes back from cible by one step more than fits: cible 0, width 640 and pas 8 give 648, not 640.
// pas must not be 0.
int departvol(int cible, int largeurecran, int pas) { return cible + pas * ((largeurecran - cible) / pas + 1); }

}
