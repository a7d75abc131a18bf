// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/fichiereleve.h"

#include "learner/champsfiche.h"
#include "platform/fichiers.h"
#include "platform/lecteurtexte.h"

#include <utility>

namespace norva {
namespace {

// "Impossible d'écrire sur le disque."
const std::string messageecriture = "Impossible d'\xE9" "crire sur le disque.";

// The largest file the layout holds, line by line with its CR LF: the two names (24 each), 25
// integers of 16 bits ("-32768 "), 2 of 32 bits ("-2147483648 "), the run (400 lessons), the
// status string, the three quoted lines (10 books of 54, 500 codes of 8, a retry of 53 and its
// number), the history (15) and the pictures placed (12).
constexpr std::size_t taillelayout = 2 * 24 + 25 * 7 + 2 * 12 + 800 + longueuretat + (540 + 2) + (4000 + 2)
                                     + (53 + 6 + 2) + 15 + 12 + 2 * nombrechamps;
// Beyond it, room for files written by hand or by other versions (longer status strings,
// reserved lines holding text); a file longer still is damaged.
constexpr std::size_t taillemaximale = 4 * taillelayout;
// The names end well within the first bytes; reading only the names reads no more.
constexpr std::size_t tailleentete = 1024;

std::string textefiche(const Module11& g)
{
    std::string octets;
    for (const auto& champ : champsfiche())
        octets += textechamp(champ, g) + "\r\n";
    return octets;
}

// Reads the first `combien` fields in order, up to the first one missing or damaged; the
// globals read before it keep their new values.
bool lirechamps(Module11& g, LecteurTexte& l, std::size_t combien)
{
    for (std::size_t i = 0; i < combien; ++i)
        if (!lirechamp(champsfiche()[i], l, g))
            return false;
    return true;
}

// A damaged file or one written by hand may hold any number: the learner's values are brought
// within what the program can have written, so that no screen indexes or waits with them.
// The state of an interrupted lesson is bounded by its activity screen, which knows its own.
void bornerfiche(Module11& g)
{
    for (const auto& champ : champsfiche())
        bornerchamp(champ, g);
}

// Whether the first two lines end within `octets` (a CR, LF or CR LF ending each).
bool deuxlignes(const std::string& octets)
{
    const auto premiere = octets.find_first_of("\r\n");
    if (premiere == std::string::npos)
        return false;
    const auto suite = octets.compare(premiere, 2, "\r\n") == 0 ? premiere + 2 : premiere + 1;
    return octets.find_first_of("\r\n", suite) != std::string::npos;
}

}

void lirefiche(Module11& g, const std::string& chemin, bool entete)
{
    g.codeerreur = 1;
    const std::size_t maximum = entete ? tailleentete : taillemaximale;
    auto contenu = fichiers::lire(chemin, maximum);
    if (!contenu)
        return;
    g.codeerreur = 2;
    const bool troplong = !entete && contenu->size() > maximum;
    const bool nomstroplongs = contenu->size() > tailleentete && !deuxlignes(contenu->substr(0, tailleentete));
    if (troplong || nomstroplongs)
        return;
    LecteurTexte lecteur(std::move(*contenu));
    if (lirechamps(g, lecteur, entete ? champsentete : nombrechamps))
        g.codeerreur = 0;
    if (!entete)
        bornerfiche(g);
}

void ecrirefiche(Module11& g, const std::string& chemin, const DemandeReessai& demander)
{
    // The caller's question runs between two attempts, so each turn tests the path and names again
    // and rebuilds the text from the current globals.
    for (;;) {
        if (chemin.empty() || g.prenomeleve.empty() || g.nomeleve.empty())
            return;
        g.codeerreur = 0;
        if (fichiers::ecrireatomique(chemin, textefiche(g)))
            return;
        // An empty function counts as a refusal, which keeps the loop from retrying without end
        // when no one can answer.
        if (!demander || !demander(messageecriture)) {
            g.codeerreur = 1;
            return;
        }
    }
}

bool renommerfiche(const std::string& ancien, const std::string& nouveau)
{
    if (!fichiers::renommer(ancien, nouveau))
        return false;
    fichiers::synchroniserdossier(nouveau);
    return true;
}

void supprimerfichier(Module11& g, const std::string& chemin)
{
    g.codeerreur = fichiers::supprimer(chemin) ? 0 : 1;
}

}
