// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/feuille20disposition.h"

#include "platform/arrondi.h"

#include <algorithm>

namespace norva {
namespace {

// Design pixels.
constexpr int largeurecran = 640;
constexpr int hautquestion = 98;
constexpr int ecartlabels = 16;
// The first choice starts 16 + 28 = 44 below the question, which leaves room for the column
// captions: their top is 2 + 32 = 34 above that choice, so 10 below the question.
constexpr int ecartreponses = 28;
// Keeps space for what follows the texts: below 12 points, a text ending at 400 puts the column
// bottom at 410, the frame's at 420 and that of "Continuer" at 470, within the 480.
constexpr int limitebas = 400;
constexpr int largeurmaxquestion = 560;
// The widest answer leaves room, within the 640, for both columns with their captions and the
// frame around them: 416 + 2 x (16 + 40 + 39 + 14) = 634.
constexpr int largeurmaxreponse = 416;
constexpr int largeurcolonne = 32;
constexpr int largeurbouton = 20;
constexpr int largeurtitre = 110;
constexpr int margeforme = 14;

struct Echelle {
    double e;
    // A positive size never rounds away: at scale 0.4 the 1-pixel separator would give 0 and is
    // kept at 1.
    int operator()(double valeur) const { return std::max(valeur > 0 ? 1 : 0, arrondi(valeur * e)); }
};

// The texts stacked at `points`; false when one ends below the limit.
bool empiler(DispositionQuestion& d, const QuestionMelangee& question, const Echelle& px, const MesureTexte& mesurer,
             std::vector<TailleTexte>& tailles)
{
    const int k = static_cast<int>(question.choix.size());
    tailles.assign(k + 1, {});
    tailles[0] = mesurer(0, question.question, d.points, px(largeurmaxquestion));
    for (int i = 1; i <= k; ++i)
        tailles[i] = mesurer(i, question.choix[i - 1], d.points, px(largeurmaxreponse));

    int largeurreponses = 0;
    for (int i = 1; i <= k; ++i)
        largeurreponses = std::max(largeurreponses, tailles[i].largeur);
    const int largeur = px(largeurecran);
    const int gauchereponses = (largeur - largeurreponses) / 2;

    d.etiquettes.assign(k + 1, {});
    d.etiquettes[0] = {(largeur - tailles[0].largeur) / 2, px(hautquestion), tailles[0].largeur, tailles[0].hauteur};
    int y = d.etiquettes[0].bas() + px(ecartlabels + ecartreponses);
    for (int i = 1; i <= k; ++i) {
        d.etiquettes[i] = {gauchereponses, y, tailles[i].largeur, tailles[i].hauteur};
        y = d.etiquettes[i].bas() + px(ecartlabels);
    }
    // Even when this is false, the positions and sizes stay filled in for the caller.
    return std::all_of(d.etiquettes.begin(), d.etiquettes.end(),
                       [&](const Cadre& c) { return c.bas() <= px(limitebas); });
}

}

DispositionQuestion disposerquestion(const QuestionMelangee& question, double echelle, const MesureTexte& mesurer)
{
    const Echelle px{echelle};
    DispositionQuestion d;
    std::vector<TailleTexte> tailles;
    // When even 8 points overflow the limit, the loop ends with that layout and it is used as it
    // stands.
    for (double points : {12.0, 10.0, 8.0}) {
        d.points = points;
        if (empiler(d, question, px, mesurer, tailles))
            break;
    }

    const int k = static_cast<int>(question.choix.size());
    // The question must have at least one choice, since index 0 is the question itself.
    const Cadre& premiere = d.etiquettes[1];
    int largeurreponses = 0;
    for (int i = 1; i <= k; ++i)
        largeurreponses = std::max(largeurreponses, d.etiquettes[i].largeur);
    // At scale 1 with a widest choice of 300, the choices start at 170 and the columns at 170 - 40
    // - 16 = 114 and 470 + 8 + 16 = 494.
    const int dehors = largeurreponses < px(450) ? px(16) : 0;
    const int haut = premiere.y - px(2);
    const int bas = d.etiquettes[k].bas() + px(d.points < 12 ? 10 : 5);
    d.colonnes[0] = {premiere.x - px(40) - dehors, haut, px(largeurcolonne), bas - haut};
    d.colonnes[1] = {premiere.x + largeurreponses + px(8) + dehors, haut, px(largeurcolonne), bas - haut};
    d.tailleboutons = px(largeurbouton);
    // Each button faces the first line of its choice.
    for (int i = 1; i <= k; ++i)
        d.boutons.push_back(d.etiquettes[i].y - haut + (tailles[i].ligne - d.tailleboutons) / 2);
    // A caption is wider than its column and centred on it, so it overhangs by (110 - 32) / 2 = 39
    // on each side.
    for (int c = 0; c < 2; ++c)
        d.titres[c] = {d.colonnes[c].x + (d.colonnes[c].largeur - px(largeurtitre)) / 2, haut - px(32),
                       px(largeurtitre), px(22)};

    const int gaucheligne = d.colonnes[0].x;
    const int droiteligne = d.colonnes[1].droite();
    // A single choice gets no separator.
    for (int i = 1; i < k; ++i) {
        const int y = (d.etiquettes[i].bas() + d.etiquettes[i + 1].y) / 2;
        d.lignes.push_back({gaucheligne, y, droiteligne - gaucheligne, px(1)});
    }

    const Cadre& q = d.etiquettes[0];
    // The question can be wider than the columns and captions, so the frame takes the outermost
    // edge of them all.
    const int gaucheforme = std::min({q.x, gaucheligne, d.titres[0].x}) - px(margeforme);
    const int droiteforme = std::max({q.droite(), droiteligne, d.titres[1].droite()}) + px(margeforme);
    const int hautforme = q.y - px(12);
    d.forme = {gaucheforme, hautforme, droiteforme - gaucheforme, bas + px(10) - hautforme};
    d.rappel = {px(24), d.forme.bas() + px(8), px(420), px(44)};
    d.continuer = {px(466), d.forme.bas() + px(10), px(150), px(40)};
    return d;
}

}
