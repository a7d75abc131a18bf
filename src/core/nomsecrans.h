#pragma once
#include "core/catalogue.h"

#include <QString>

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace norva {

// The name of a screen, which is also its object name. Only the constants below and the
// catalogue's activities make one, so a misspelt name fails to compile instead of leaving a menu
// entry silently disabled.
class NomEcran {
public:
    constexpr const char* nom() const { return nom_; }
    QString qnom() const { return QString::fromLatin1(nom_); }
    std::string texte() const { return nom_; }

    friend constexpr bool operator==(NomEcran a, NomEcran b) { return std::string_view(a.nom_) == b.nom_; }
    friend constexpr auto operator<=>(NomEcran a, NomEcran b) { return std::string_view(a.nom_) <=> b.nom_; }

private:
    friend struct ecrans;
    friend constexpr NomEcran ecranactivite(const FicheActivite& activite);
    constexpr explicit NomEcran(const char* nom) : nom_(nom) {}

    const char* nom_;
};

// The screen of an activity of the catalogue.
constexpr NomEcran ecranactivite(const FicheActivite& activite) { return NomEcran(activite.ecran); }

// The other screens of the program.
struct ecrans {
    static constexpr NomEcran depart{"depart"};
    static constexpr NomEcran identification{"Feuille1"};
    static constexpr NomEcran choixlecons{"Feuille3"};
    static constexpr NomEcran felicite{"felicite"};
    static constexpr NomEcran resultat{"resultat"};
    static constexpr NomEcran banqueicones{"banqueicones"};
    static constexpr NomEcran gestionlivres{"Feuille13"};
    static constexpr NomEcran questionnaire{"feuille20"};
    static constexpr NomEcran inscription{"inscription"};
    static constexpr NomEcran parametre{"parametre"};
    static constexpr NomEcran creerexercice{"creerexercice"};
    static constexpr NomEcran sequence{"sequence"};
    static constexpr NomEcran motpasse{"motpasse"};
    static constexpr NomEcran document{"document"};
    static constexpr NomEcran classe{"classe"};

    static constexpr std::array<NomEcran, 15> tous = {
        depart,    identification, choixlecons, felicite, resultat,      banqueicones, gestionlivres,
        questionnaire, inscription, parametre, creerexercice, sequence, motpasse,     document,
        classe};
};

}
