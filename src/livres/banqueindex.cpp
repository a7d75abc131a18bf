// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banqueindex.h"

#include "livres/accesbanque.h"
#include "livres/banquefichiers.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva {
namespace {

// Fills the manager's tables from index.liv, then answers from them the caption text and the
// number for a new questionnaire. Loading cuts one buffer into three parallel tables, where
// position n is record n, and adds a short last record separately. It also turns NUL codes into
// the free code, which the count and the search for a free number rely on, as they compare with
// that code alone.
void ajouterenregistrement(Module11& g, std::string_view enregistrement)
{
    g.indexcodes.push_back(enregistrement.substr(0, taillecode));
    g.indextitres.push_back(enregistrement.substr(debuttitre, tailletitre));
    g.indexsuites.push_back(enregistrement.substr(debutniveaux, taillesuite));
}

// A count as the caption writes it: a leading space, and from five digits on a space before
// the last three.
std::string textecompte(int compte)
{
    std::string chiffres = std::to_string(compte);
    // 1234 gives " 1234" and 12345 gives " 12 345".
    if (chiffres.size() >= 5)
        chiffres.insert(chiffres.size() - 3, " ");
    return " " + chiffres;
}

}

void chargerindex(Module11& g)
{
    g.codeerreur = 0;
    // One read of the records that can be loaded, then each one taken where it lies.
    std::string octets;
    const AccesBanque acces(g, AccesBanque::Mode::lecture);
    // Without the lock the file is not read and `octets` stays empty, so no record is loaded.
    if (!acces.tenu() ||
        lireplage(cheminindex(g), 0, static_cast<std::size_t>(maxquestionnaires) * tailleindex, octets) ==
            Lecture::echec)
        g.codeerreur = 1;
    const std::size_t entiers = octets.size() / tailleindex;
    g.indexcodes.charger(octets, 0, tailleindex, entiers);
    g.indextitres.charger(octets, debuttitre, tailleindex, entiers);
    g.indexsuites.charger(octets, debutniveaux, tailleindex, entiers);
    // `entiers` leaves out a record cut short; one long enough is padded first, because the three
    // fields are cut at fixed positions.
    if (octets.size() % tailleindex >= tailleindexminimale)
        ajouterenregistrement(g, ajuster(std::string_view(octets).substr(entiers * tailleindex), tailleindex));
    for (std::size_t n = 0; n < g.indexcodes.size(); ++n)
        if (g.indexcodes[n].front() == '\0' && codeestlibre(g.indexcodes[n]))
            g.indexcodes.placer(n, codelibre);
    // An empty bank gives -1, so that `numeronouveau` starts at 0.
    g.dernierindex = static_cast<int>(g.indexcodes.size()) - 1;
}

std::string textebanque(const Module11& g)
{
    int compte = 0;
    for (std::size_t n = 0; n < g.indexcodes.size(); ++n)
        if (g.indexcodes[n] != codelibre && g.indexcodes[n].find_first_not_of(' ') != std::string_view::npos)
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
