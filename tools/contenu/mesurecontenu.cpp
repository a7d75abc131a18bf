// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesurecontenu.h"

#include "core/catalogue.h"
#include "learner/banquelecons.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace norva::contenu {
namespace {

// The lessons E keeps in a block no other activity uses.
constexpr int premierepropree = 11;
constexpr int dernierepropree = 15;

// Expects the folder, activity and lesson number to be set in `g`. A failed read shows only in
// g.codeerreur, which the caller tests before using the measures.
MesureLecon mesurer(Module11& g)
{
    lirelecon(g);
    MesureLecon m{.numero = g.numlecon, .largeur = g.largeuritem, .places = g.nbitems};
    long total = 0;
    // Items are numbered from 1. Empty slots may lie between filled ones and count in neither the
    // mean nor the total: lengths 4, 0 and 8 give 2 filled items and a mean of 6.
    for (int i = 1; i <= g.nbitems; ++i) {
        const int longueur = static_cast<int>(g.itemslecon[i].size());
        if (longueur == 0)
            continue;
        ++m.remplis;
        total += longueur;
        m.maximum = std::max(m.maximum, longueur);
    }
    m.moyenne = m.remplis ? static_cast<double>(total) / m.remplis : 0;
    // The first five slots themselves must be filled; items 1, 2, 3, 4 and 6 do not make a lesson
    // playable.
    m.jouable = std::all_of(g.itemslecon.begin() + 1, g.itemslecon.begin() + 6,
                            [](const std::string& item) { return !item.empty(); });
    return m;
}

// snprintf cuts a line at 119 characters instead of overrunning the buffer. The values pass
// through C varargs, so their types must match the format exactly.
std::string ligne(const char* format, auto... valeurs)
{
    char tampon[120];
    std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return tampon;
}

std::string tableau(const FicheActivite& a, const std::vector<MesureLecon>& lecons)
{
    const auto jouables = std::count_if(lecons.begin(), lecons.end(), [](const auto& m) { return m.jouable; });
    int items = 0;
    for (const auto& m : lecons)
        items += m.remplis;
    // The catalogue's title is converted because the report is UTF-8.
    std::string texte = std::string("Activité ") + a.lettre + ", « " + versutf8(a.titre) + " » : "
                        + std::to_string(jouables) + " leçons jouables sur " + std::to_string(lecons.size())
                        + ", " + std::to_string(items) + " items\n";
    texte += "  leçon  largeur  items  moyenne  maximum\n";
    for (const auto& m : lecons)
        texte += ligne("  %5d  %7d  %2d/%-2d  %7.1f  %7d%s\n", m.numero, m.largeur, m.remplis, m.places,
                       m.moyenne, m.maximum, m.jouable ? "" : "  non jouable");
    return texte;
}

}

std::vector<MesureLecon> mesureractivite(const std::string& dossier, int activite)
{
    std::vector<MesureLecon> lecons;
    for (int n = 1; n <= nombreslecons[activite]; ++n) {
        // A fresh module for each lesson, so that nothing read for one carries over to the next.
        Module11 g;
        g.dossierlogiciel = dossier;
        g.activite = activite;
        g.numlecon = n;
        const MesureLecon m = mesurer(g);
        // One failed read discards the whole activity, since an empty result is how callers learn
        // of the failure.
        if (g.codeerreur != 0)
            return {};
        lecons.push_back(m);
    }
    return lecons;
}

bool leconpropre(int activite, int numero)
{
    if (activite == 4)
        return numero >= premierepropree && numero <= dernierepropree;
    return activite != 7 && numero >= 1 && numero <= nombreslecons[activite];
}

Rapport rapportcontenu(const std::string& dossier)
{
    Rapport rapport;
    for (const FicheActivite& a : catalogue) {
        const auto lecons = mesureractivite(dossier, a.index);
        // The tables already made are dropped, and the error line in `absentes` makes the tool
        // exit with 1.
        if (lecons.empty())
            return {"", {"la banque " + dossier + "/LECONS.LEC ne peut pas être lue"}};
        rapport.texte += (rapport.texte.empty() ? "" : "\n") + tableau(a, lecons);
        for (std::size_t i = 0; i < lecons.size(); ++i) {
            if (lecons[i].jouable || !leconpropre(a.index, lecons[i].numero))
                continue;
            const std::size_t debut = i;
            // Extends the run and leaves `i` on its last lesson, from which the outer loop moves
            // on. With D 12, 13 and 15 unplayable, the entries are "D 12-13" and "D 15".
            while (i + 1 < lecons.size() && !lecons[i + 1].jouable && leconpropre(a.index, lecons[i + 1].numero))
                ++i;
            rapport.absentes.push_back(std::string(1, a.lettre) + " " + std::to_string(lecons[debut].numero)
                                       + (i > debut ? "-" + std::to_string(lecons[i].numero) : ""));
        }
    }
    return rapport;
}

}
