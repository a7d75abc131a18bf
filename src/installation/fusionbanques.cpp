// SPDX-License-Identifier: GPL-3.0-or-later
#include "installation/fusionbanques.h"

#include "core/catalogue.h"
#include "core/module11.h"
#include "learner/banquelecons.h"

#include <algorithm>
#include <set>
#include <utility>

namespace norva::installation {
namespace {

// The bytes of a run as far as the bank holds them.
std::string_view extrait(const std::string& banque, const Plage& plage)
{
    // substr throws when the start is past the end; a length running past it is merely cut.
    if (plage.debut >= static_cast<long>(banque.size()))
        return {};
    return std::string_view(banque).substr(plage.debut, plage.longueur);
}

bool changee(const std::string& origine, const std::string& ecole, const Unite& unite)
{
    // One differing run is enough for the whole unit: a sequence with only its title changed keeps
    // the school's record too.
    return std::ranges::any_of(unite, [&](const Plage& p) { return extrait(origine, p) != extrait(ecole, p); });
}

void reprendre(std::string& resultat, const std::string& ecole, const Unite& unite)
{
    for (const Plage& plage : unite) {
        const std::string_view octets = extrait(ecole, plage);
        // The new bank may be shorter than the school's. Growing it at least to the run's start
        // matters even when the school holds no bytes there, since replace throws on a position
        // past the end.
        if (resultat.size() < plage.debut + octets.size())
            resultat.resize(plage.debut + octets.size(), ' ');
        resultat.replace(plage.debut, octets.size(), octets);
    }
}

constexpr long titressequences = 25;
constexpr long recordsequence = 800;
constexpr int nbsequences = 32;

}

std::string fusionner(const std::string& origine, const std::string& ecole, const std::string& nouvelle,
                      const std::vector<Unite>& unites)
{
    // Starting from the new bank, bytes that belong to no unit come from the new version.
    std::string resultat = nouvelle;
    for (const Unite& unite : unites)
        if (changee(origine, ecole, unite))
            reprendre(resultat, ecole, unite);
    return resultat;
}

const std::vector<Unite>& uniteslecons()
{
    static const std::vector<Unite> unites = [] {
        // Lessons shared by several activities give the same offset and length, which the set
        // keeps once.
        std::set<std::pair<long, long>> plages;
        for (const FicheActivite& activite : catalogue) {
            for (int n = 1; n <= activite.nblecons; ++n) {
                Module11 g;
                g.activite = activite.index;
                g.numlecon = n;
                placerlecon(g, false);
                // positionlecon counts bytes from 1, a Plage from 0: lesson 1 of F, at byte 21001
                // with 20 items of 55, gives offset 21000 and length 1100.
                plages.emplace(g.positionlecon - 1, static_cast<long>(g.nbitems) * g.largeuritem);
            }
        }
        std::vector<Unite> liste;
        for (const auto& [debut, longueur] : plages)
            liste.push_back({{debut, longueur}});
        return liste;
    }();
    return unites;
}

const std::vector<Unite>& unitessequences()
{
    static const std::vector<Unite> unites = [] {
        std::vector<Unite> liste;
        // Sequence 1 has its title at 0 to 24 and its record at 1000 to 1799; sequence 32 has them
        // at 775 and 25800. Bytes 800 to 999 are in no unit.
        for (long n = 1; n <= nbsequences; ++n)
            liste.push_back({{titressequences * (n - 1), titressequences},
                             {recordsequence * n + 200, recordsequence}});
        return liste;
    }();
    return unites;
}

}
