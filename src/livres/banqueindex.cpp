#include "livres/banqueindex.h"

#include "livres/banquefichiers.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva {
namespace {

// Records of which fewer bytes are in the file are not loaded.
constexpr std::size_t minimumcharge = 46;
constexpr std::size_t blocchargement = 530 * tailleindex;

void ajouterenregistrement(Module11& g, std::string_view enregistrement)
{
    const std::string complet = enregistrement.size() < tailleindex ? ajuster(enregistrement, tailleindex) : std::string();
    const std::string_view e = complet.empty() ? enregistrement : std::string_view(complet);
    const std::string_view code = e.substr(0, taillecode);
    g.indexcodes.emplace_back(codeestlibre(code) ? codelibre : code);
    g.indextitres.emplace_back(e.substr(debuttitre, tailletitre));
    g.indexsuites.emplace_back(e.substr(debutniveaux, taillesuite));
}

// A count as the caption writes it: a leading space, and from five digits on a space before
// the last three.
std::string textecompte(int compte)
{
    std::string chiffres = std::to_string(compte);
    if (chiffres.size() >= 5)
        chiffres.insert(chiffres.size() - 3, " ");
    return " " + chiffres;
}

}

void chargerindex(Module11& g)
{
    g.codeerreur = 0;
    g.indexcodes.clear();
    g.indextitres.clear();
    g.indexsuites.clear();

    LecteurBlocs index(cheminindex(g), blocchargement);
    const auto attendus = std::min<long>(index.longueur() / static_cast<long>(tailleindex) + 1, maxquestionnaires);
    g.indexcodes.reserve(static_cast<std::size_t>(attendus));
    g.indextitres.reserve(static_cast<std::size_t>(attendus));
    g.indexsuites.reserve(static_cast<std::size_t>(attendus));
    std::string reste;
    std::string bloc;
    while (g.indexcodes.size() < static_cast<std::size_t>(maxquestionnaires) && index.suivant(bloc)) {
        reste += bloc;
        std::size_t debut = 0;
        for (; reste.size() - debut >= tailleindex && g.indexcodes.size() < static_cast<std::size_t>(maxquestionnaires);
             debut += tailleindex)
            ajouterenregistrement(g, std::string_view(reste).substr(debut, tailleindex));
        reste.erase(0, debut);
    }
    if (index.etat() == Lecture::echec)
        g.codeerreur = 1;
    else if (reste.size() >= minimumcharge && g.indexcodes.size() < static_cast<std::size_t>(maxquestionnaires))
        ajouterenregistrement(g, reste);
    g.dernierindex = static_cast<int>(g.indexcodes.size()) - 1;
}

std::string textebanque(const Module11& g)
{
    int compte = 0;
    for (const auto& code : g.indexcodes)
        if (code != codelibre && !sansespaces(code).empty())
            ++compte;
    if (compte > 1)
        return "NORVA-LIVRES  -- " + textecompte(compte) + " questionnaires";
    return "NORVA-LIVRES";
}

int numeronouveau(const Module11& g)
{
    for (int n = 0; n <= g.dernierindex && n < static_cast<int>(g.indexcodes.size()); ++n)
        if (g.indexcodes[n] == codelibre)
            return n;
    const int suivant = g.dernierindex + 1;
    return suivant < maxquestionnaires ? suivant : -1;
}

}
