// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/module11.h"

#include "platform/fichiers.h"

namespace norva {

// Resets the shared state by copying chosen fields from a freshly built Module11, so the defaults
// stay in the member initialisers alone. Fields not copied, such as the parameters, keep their
// values, which is why a new field must be added by hand wherever it has to be reset.
void initialiser(Module11& g)
{
    const Module11 neuf;
    g.dossierlogiciel = fichiers::dossiercourant();
    g.finligne = neuf.finligne;
    g.titremessage = neuf.titremessage;
    g.couleurfond = neuf.couleurfond;
    g.choixmotslivres = neuf.choixmotslivres;
    g.prenomeleve = neuf.prenomeleve;
    g.nomeleve = neuf.nomeleve;
    g.numsequence = neuf.numsequence;
    g.fichiereleve = neuf.fichiereleve;
    g.enregistrer = neuf.enregistrer;
    g.rangliste = neuf.rangliste;
    g.listelecons = neuf.listelecons;
    g.etatlecons = neuf.etatlecons;
    etatleconfrais(g);
    g.tempsquilles = neuf.tempsquilles;
    // Taken from the current parameter, not from a fresh state.
    g.motsrestent = g.motsrestentdefaut;
    g.vitesselecture = neuf.vitesselecture;
    g.vitesseinitiale = neuf.vitesseinitiale;
    g.bilanouvert = neuf.bilanouvert;
    g.leconsjour = neuf.leconsjour;
    g.pointsjour = neuf.pointsjour;
    g.leconspassees = neuf.leconspassees;
}

void etatleconfrais(Module11& g)
{
    // The assignment goes through the ProgresLecon base, so only that part changes.
    g.progres() = ProgresLecon{};
}

void reinitialiser(Module11& g)
{
    const Module11 neuf;
    g.rangliste = neuf.rangliste;
    g.listelecons = neuf.listelecons;
    g.numlecon = neuf.numlecon;
    g.tempsaffichage = neuf.tempsaffichage;
    g.tempsquilles = neuf.tempsquilles;
    // Only 0 keeps the learner; the initial -1 passes the test too.
    if (g.numsequence != 0) {
        g.enregistrer = neuf.enregistrer;
        g.prenomeleve = neuf.prenomeleve;
        g.nomeleve = neuf.nomeleve;
        g.numsequence = neuf.numsequence;
    }
    g.codeerreur = neuf.codeerreur;
    g.compteurs = neuf.compteurs;
    g.modebilan = neuf.modebilan;
    // Back to the default, so a caller sets its activity after this call.
    g.activite = neuf.activite;
}

void parametrespardefaut(Module11& g)
{
    g.parametres() = Parametres{};
}

}
