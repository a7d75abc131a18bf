// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/feuille3regles.h"

#include "core/catalogue.h"

namespace norva {
namespace {

constexpr int gauchegrille = 76;
constexpr int pascolonne = 37;
// The short labels sit this much closer to one another than the tall rows.
constexpr int resserrement = 34;

}

Rangees rangees(int nblecons)
{
    // Short labels also stand 15 to a row under the 60 tall ones, so 90 lessons need two short
    // rows, 105 three and 120 four.
    if (nblecons <= 90)
        return {55, 71, 15};
    if (nblecons <= 105)
        return {42, 63, 8};
    return {30, 61, 3};
}

std::vector<CaseLecon> grille(int nblecons)
{
    const Rangees r = rangees(nblecons);
    std::vector<CaseLecon> cases;
    // Lesson 17 has i = 16, hence column 1 and row 1: x = 76 + 37 = 113, picture 16 / 3 = 5.
    for (int i = 0; i < leconshautes && i + 1 <= nblecons; ++i)
        cases.push_back({i + 1, true, gauchegrille + pascolonne * (i % colonnesgrille),
                         r.premiere + r.pas * (i / colonnesgrille), i / leconsparimage});
    // The tall labels take 60 / 15 = 4 rows; with 90 lessons the short ones start at 55 + 4 x 71 =
    // 339.
    const int hautcourtes = r.premiere + 4 * r.pas;
    for (int i = 0; i < leconshautes && leconshautes + i + 1 <= nblecons; ++i)
        cases.push_back({leconshautes + i + 1, false, gauchegrille + pascolonne * (i % colonnesgrille),
                         hautcourtes + (r.pas - resserrement) * (i / colonnesgrille), 0});
    return cases;
}

EtatLecon etatlecon(const std::string& etatlecons, int activite, int lecon, int criterereussite)
{
    const int emplacement = emplacementlecon(fiche(activite), lecon);
    if (emplacement < 0 || emplacement >= static_cast<int>(etatlecons.size()) || etatlecons[emplacement] == '#')
        return EtatLecon::jamaisfinie;
    // The code is the percent plus 48: from 80 percent it passes 127 and, where char is signed,
    // would turn negative and count as failed. With a criterion of 2 the limit is 118, or 70
    // percent.
    const int code = static_cast<unsigned char>(etatlecons[emplacement]);
    return code < 98 + 10 * criterereussite ? EtatLecon::pasreussie : EtatLecon::reussie;
}

ChoixLecons::ChoixLecons(int activite, int nblecons) : activite_(activite), choisies_(nblecons, false) {}

void ChoixLecons::basculer(int lecon)
{
    if (lecon >= 1 && lecon <= static_cast<int>(choisies_.size()))
        choisies_[lecon - 1] = !choisies_[lecon - 1];
}

bool ChoixLecons::choisie(int lecon) const
{
    return lecon >= 1 && lecon <= static_cast<int>(choisies_.size()) && choisies_[lecon - 1];
}

std::string ChoixLecons::parcours() const
{
    std::string codes;
    for (std::size_t k = 1; k <= choisies_.size(); ++k)
        if (choisies_[k - 1]) {
            codes += fiche(activite_).lettre;
            // From lesson 28 the code passes 127, so a reader must go through unsigned char to get
            // the number back.
            codes += static_cast<char>(100 + k);
        }
    return codes;
}

}
