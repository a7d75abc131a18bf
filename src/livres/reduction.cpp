// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/reduction.h"

#include "core/parametres.h"
#include "livres/accesbanque.h"
#include "livres/banquefichiers.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/fichiers.h"

namespace norva {

// Halves the reader and point counters of the bank's index when a new school year calls for it.
// The stored year decides whether halving is due, and noting the current year stops it from being
// due again. The caller links these steps: codeerreur has to be read before the year is noted, or
// a failed halving would go unnoticed.
Reduction reductiondue(int anneemiseajour, int annee, int mois)
{
    if (anneemiseajour == 0)
        return Reduction::initialiser;
    // With 2023 stored, March 2024 gives aucune and July 2024 gives demander.
    return anneemiseajour < annee && mois >= 7 ? Reduction::demander : Reduction::aucune;
}

std::optional<std::string> compteursreduits(std::string_view statistiques)
{
    // Whole division: 5 readers and 9 points become 2 and 4. A single reader would become 0, so
    // that record keeps its counters.
    const int lecteurs = lirelecteurs(statistiques.substr(0, 2)) / 2;
    const long points = lirepoints(statistiques.substr(2, 3)) / 2;
    if (lecteurs < 1 || points < 1)
        return std::nullopt;
    return ecrirelecteurs(lecteurs) + ecrirepoints(points);
}

void reduireindex(Module11& g, const std::function<void(int)>& avancement)
{
    g.codeerreur = 0;
    const AccesBanque acces(g, AccesBanque::Mode::ecriture);
    const std::string chemin = cheminindex(g);
    // Without an index there is nothing to halve, so this return raises no error.
    if (acces.tenu() && !fichiers::existe(chemin))
        return;
    std::string index;
    if (!acces.tenu() ||
        lireplage(chemin, 0, static_cast<std::size_t>(maxquestionnaires) * tailleindex, index) != Lecture::lu) {
        g.codeerreur = 1;
        return;
    }
    // Every halved record goes into one journal: the bank is halved whole, or not at all.
    Journal journal(cheminjournalbanque(g));
    const std::string nom = nomdansbanque(g, chemin);
    int visites = 0;
    for (std::size_t debut = 0; debut < index.size(); debut += tailleindex) {
        const std::string_view enregistrement = std::string_view(index).substr(debut, tailleindex);
        if (enregistrement.size() >= tailleindex) {
            // Two bytes of readers, then three of points, rewritten at the same offset.
            if (const auto reduits = compteursreduits(enregistrement.substr(debutlecteurs, 5)))
                journal.ecrire(nom, static_cast<long>(debut + debutlecteurs), *reduits);
        }
        // Unchanged records count too, so progress follows the position in the index.
        if (++visites % 50 == 0 && avancement)
            avancement(visites);
    }
    if (!journal.vide() && !journal.valider())
        g.codeerreur = 1;
}

void noterannee(Module11& g, int annee)
{
    g.anneemiseajour = annee;
    ecrireparametres(g, g.dossierlogiciel + "defaut");
    ecrireparametres(g, g.dossierlogiciel + "defaut1");
}

}
