/*
 * Loads and saves the program's parameters as a fixed sequence of fields. lirechamps and
 * texteparametres must list the fields in the same order, since nothing in the file names them.
 * Results travel through codeerreur, which chargerparametres reads to decide whether to turn to
 * the backup.
 */
#include "core/parametres.h"

#include "platform/fichiers.h"
#include "platform/lecteurtexte.h"

namespace norva {
namespace {

const char cr = '\r';
const char* const finligne = "\r\n";

bool lirechamps(Module11& g, LecteurTexte& lecteur)
{
    std::string reserve;
    int reserveentier = 0;
    // The chain runs left to right and stops at the first failure. Reserved fields are read into
    // throwaway variables just to reach the fields behind them.
    return lecteur.champtexte(g.dossiereleves)
        && lecteur.champentier(g.menulecons)
        && lecteur.champentier(g.inscriptionimmediate)
        && lecteur.champentier(g.criterelivre)
        && lecteur.champentier(g.motsrestentdefaut)
        && lecteur.champentier(g.criterereussite)
        && lecteur.champentier(g.certificatfrequence)
        && lecteur.champentier(g.quillesdefaut)
        && lecteur.champentier(g.anneemiseajour)
        && lecteur.champtexte(reserve)
        && lecteur.champtexte(reserve)
        && lecteur.champtexte(reserve)
        && lecteur.champentier(g.reprisepermise)
        && lecteur.champentier(reserveentier)
        && lecteur.champentier(reserveentier);
}

}

void lireparametres(Module11& g, const std::string& chemin)
{
    // Recorded even when the reading then fails; a file that cannot be read leaves the parameters
    // untouched.
    g.fichierparametres = chemin;
    auto contenu = fichiers::lire(chemin);
    if (!contenu) {
        g.codeerreur = 1;
        return;
    }
    LecteurTexte lecteur(*contenu);
    g.codeerreur = lirechamps(g, lecteur) ? 0 : 1;
}

std::string texteparametres(const Module11& g)
{
    std::string t;
    t += g.dossiereleves + cr;
    for (int valeur : {g.menulecons, g.inscriptionimmediate, g.criterelivre, g.motsrestentdefaut,
                       g.criterereussite, g.certificatfrequence, g.quillesdefaut})
        t += texteentier(valeur) + cr;
    // Ninth field, which closes the first group.
    t += texteentier(g.anneemiseajour) + finligne;
    // Three empty reserved texts; with reprisepermise and the two zeros they make the six fields
    // of the second group. Whatever a file held in reserved places is not kept.
    t += std::string(3, cr);
    t += texteentier(g.reprisepermise) + cr;
    t += texteentier(0) + cr;
    t += texteentier(0) + finligne;
    return t;
}

void ecrireparametres(Module11& g, const std::string& chemin)
{
    g.fichierparametres = chemin;
    g.codeerreur = fichiers::ecrireatomique(chemin, texteparametres(g)) ? 0 : 1;
}

void chargerparametres(Module11& g)
{
    // Must come first, as a failed reading leaves the remaining fields as they were.
    parametrespardefaut(g);
    lireparametres(g, g.dossierlogiciel + "defaut");
    if (g.codeerreur == 0)
        return;
    lireparametres(g, g.dossierlogiciel + "defaut1");
    // After this, codeerreur tells whether the rewriting succeeded, not the reading.
    if (g.codeerreur == 0)
        ecrireparametres(g, g.dossierlogiciel + "defaut");
}

}
