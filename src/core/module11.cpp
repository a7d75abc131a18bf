#include "core/module11.h"

#include "platform/fichiers.h"

namespace norva {

const std::array<std::string, 8> Module11::nomsactivites = {
    "Les jumeaux", "Le jeu de cache-cache", "Le train", "La forteresse",
    "Les quilles", "Le p\xEA" "cheur", "Le tableau", "L'avion"};

const std::array<int, 9> Module11::debutactivite = {1, 51, 106, 156, 206, 321, 386, 431, 496};

void initialiser(Module11& g)
{
    g.dossierlogiciel = fichiers::dossiercourant();
    g.finligne = "\r\n";
    g.titremessage = "Message";
    g.couleurfond = 0xC0C000;
    g.choixmotslivres = -1;
    g.prenomeleve.clear();
    g.nomeleve.clear();
    g.numsequence = -1;
    g.fichiereleve.clear();
    g.enregistrer = 0;
    g.rangliste = 0;
    g.listelecons.clear();
    g.etatlecons.assign(550, '#');
    etatleconfrais(g);
    g.tempsquilles = 0.0;
    g.motsrestent = g.motsrestentdefaut;
    g.vitesselecture = 0;
    g.vitesseinitiale = 0;
    g.bilanouvert = 0;
    g.leconsjour = 0;
    g.pointsjour = 0;
}

void etatleconfrais(Module11& g)
{
    g.pointslecon = 10;
    g.bonnesreponses = 0;
    g.questionsposees = 0;
    g.caractereslus = 0;
    g.tempslecture = 0.0;
    g.itemcourant = 0;
    g.progreslecon = 0;
    g.historiqueitems.clear();
    g.imagesplacees.clear();
}

void reinitialiser(Module11& g)
{
    g.rangliste = 0;
    g.listelecons.clear();
    g.fichierparametres.clear();
    g.texteprovisoire1.clear();
    g.texteprovisoire2.clear();
    g.numlecon = 0;
    g.tempsaffichage = 0.0;
    g.tempsquilles = 0.0;
    if (g.numsequence != 0) {
        g.enregistrer = 0;
        g.prenomeleve.clear();
        g.nomeleve.clear();
        g.numsequence = -1;
    }
    g.codeerreur = 0;
    g.compteurs.fill(0);
    g.modebilan = 1;
    g.activite = 0;
}

void parametrespardefaut(Module11& g)
{
    g.dossiereleves.clear();
    g.menulecons = -1;
    g.inscriptionimmediate = -1;
    g.criterelivre = 1;
    g.motsrestentdefaut = 0;
    g.criterereussite = 1;
    g.certificatfrequence = 0;
    g.quillesdefaut = -1;
    g.anneemiseajour = 0;
    g.reprisepermise = 0;
}

}
