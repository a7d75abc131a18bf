// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson of the bank LECONS.LEC as the runner reads it, then as its activity prepares a
// trial from the items. The input is the activity (first byte), the lesson number (second byte)
// and the lesson's bytes, placed at the lesson's position in a bank of spaces.
#include "commun.h"

#include "activities/avion/avionregles.h"
#include "activities/cachecache/cachecacheregles.h"
#include "activities/forteresse/forteresseregles.h"
#include "activities/jumeaux/jumeauxregles.h"
#include "activities/pecheur/pecheurregles.h"
#include "activities/quilles/quillesregles.h"
#include "activities/tableau/tableauregles.h"
#include "activities/train/trainregles.h"
#include "core/catalogue.h"
#include "learner/banquelecons.h"

#include <algorithm>
#include <exception>

namespace {

using namespace norva;

template <typename Items>
Items cinqitems(const Module11& g)
{
    Items items;
    std::copy(g.itemslecon.begin() + 1, g.itemslecon.begin() + 1 + items.size(), items.begin());
    return items;
}

int largeur(const std::string& texte) { return 8 * static_cast<int>(texte.size()); }

// What each activity's screen does with the items before the learner plays.
void preparer(Module11& g, Hasard& hasard)
{
    switch (g.activite) {
    case 0: {
        std::string historique;
        int item = 1;
        jumeaux::prepareressai(cinqitems<jumeaux::Items>(g), item, historique, hasard);
        break;
    }
    case 1: {
        std::string historique;
        int item = 1;
        cachecache::prepareressai(cinqitems<cachecache::Items>(g), item, historique, hasard);
        break;
    }
    case 2: {
        int item = 1;
        train::preparertrain(cinqitems<train::Items>(g), item, hasard);
        break;
    }
    case 3:
        if (forteresse::choisiritem(g, hasard) != 0) {
            forteresse::phrase(g.itemslecon[g.itemcourant]);
            forteresse::finsproposees(g, hasard);
        }
        break;
    case 4:
        quilles::preparerpartie(g, hasard, [](const std::string& t, int) { return largeur(t); }, 80);
        break;
    case 5:
        if (pecheur::choisiritem(g, hasard) != 0) {
            const auto devinette = pecheur::devinette(g.itemslecon[g.itemcourant]);
            pecheur::masquer(devinette.reponse);
            pecheur::melanger(pecheur::candidats(g), hasard, [](const std::string& t, int) { return largeur(t); });
        }
        break;
    case 6:
        if (tableau::affirmationsutilisables(g) >= 2)
            tableau::tireraffirmations(g, g, hasard);
        break;
    case 7:
        // The activity frame passes over a lesson whose trial cannot be built.
        try {
            avion::Essai essai(g, avion::avanceritem(g, hasard));
        } catch (const std::exception&) {
        }
        break;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 2)
        return 0;
    Module11 g;
    initialiser(g);
    g.dossierlogiciel = fuzz::dossier();
    g.activite = donnees[0] % nbactivites;
    g.numlecon = donnees[1] % fiche(g.activite).nblecons + 1;
    placerlecon(g, true);
    std::string banque(static_cast<std::size_t>(g.positionlecon - 1), ' ');
    banque.append(fuzz::octets(donnees + 2, taille - 2));
    fuzz::ecrire("LECONS.LEC", banque);
    lirelecon(g);
    if (g.codeerreur == 0) {
        Hasard hasard = fuzz::hasardfixe();
        preparer(g, hasard);
    }
    return 0;
}
