// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"

#include <QString>

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace norva {

// The name of a screen, which is also its object name, and its code: the `formeactive` it sets
// when it opens, which tells the "&Aide" menu and the lesson runner which screen is at work (0
// for the screens that have none of their own). Only the constants below and the catalogue's
// activities make one, so a misspelt name fails to compile instead of leaving a menu entry
// silently disabled.
class NomEcran {
public:
    constexpr const char* nom() const { return nom_; }
    constexpr int code() const { return code_; }
    QString qnom() const { return QString::fromLatin1(nom_); }
    std::string texte() const { return nom_; }

    friend constexpr bool operator==(NomEcran a, NomEcran b) { return std::string_view(a.nom_) == b.nom_; }
    friend constexpr auto operator<=>(NomEcran a, NomEcran b) { return std::string_view(a.nom_) <=> b.nom_; }

private:
    friend struct ecrans;
    friend constexpr NomEcran ecranactivite(const FicheActivite& activite);
    constexpr NomEcran(const char* nom, int code = 0) : nom_(nom), code_(code) {}

    const char* nom_;
    int code_;
};

// The screen of an activity of the catalogue.
constexpr NomEcran ecranactivite(const FicheActivite& activite) { return NomEcran(activite.ecran, activite.code); }

// `formeactive` while no screen of its own is at work (between two lessons, at start).
inline constexpr int aucunecode = 0;

// The other screens of the program.
struct ecrans {
    static constexpr NomEcran depart{"depart"};
    static constexpr NomEcran identification{"Feuille1", 1};
    static constexpr NomEcran choixlecons{"Feuille3", 3};
    static constexpr NomEcran felicite{"felicite"};
    static constexpr NomEcran resultat{"resultat"};
    static constexpr NomEcran banqueicones{"banqueicones"};
    static constexpr NomEcran gestionlivres{"Feuille13", 13};
    static constexpr NomEcran questionnaire{"feuille20", 20};
    static constexpr NomEcran inscription{"inscription", 40};
    static constexpr NomEcran parametre{"parametre"};
    static constexpr NomEcran creerexercice{"creerexercice"};
    static constexpr NomEcran sequence{"sequence", 30};
    static constexpr NomEcran motpasse{"motpasse"};
    static constexpr NomEcran document{"document"};
    static constexpr NomEcran classe{"classe"};

    static constexpr std::array<NomEcran, 15> tous = {
        depart,    identification, choixlecons, felicite, resultat,      banqueicones, gestionlivres,
        questionnaire, inscription, parametre, creerexercice, sequence, motpasse,     document,
        classe};
};

}
