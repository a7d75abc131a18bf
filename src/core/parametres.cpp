// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parametres.h"

#include "platform/fichiers.h"
#include "platform/lecteurtexte.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace norva {
namespace {

const char cr = '\r';

// The two groups hold a folder path (at most a few hundred characters in practice, 4096 on any
// system here) and 12 integers of at most 7 characters with their breaks; a longer file is
// damaged and not read.
constexpr std::size_t taillemaximale = 8192;
const char* const finligne = "\r\n";

// A damaged folder fails the reading as a missing field does, so the backup is tried and no
// learner's file is ever looked for in a folder that is not the one the teacher gave.
bool liredossier(LecteurTexte& lecteur, std::string& dossier)
{
    std::string lu;
    if (!lecteur.champtexte(lu) || !dossierutilisable(lu))
        return false;
    dossier = std::move(lu);
    return true;
}

bool lirechamps(Module11& g, LecteurTexte& lecteur)
{
    std::string reserve;
    int reserveentier = 0;
    return liredossier(lecteur, g.dossiereleves)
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

bool dossierutilisable(const std::string& dossier)
{
    return std::none_of(dossier.begin(), dossier.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet < 0x20 || octet == 0x7F;
    });
}

std::string dossierabsolu(const std::string& dossier, const std::string& base)
{
    if (dossier.empty())
        return dossier;
    // Paths are program text with "/" between levels; the bytes are taken as they are.
    const std::string separateur = base.empty() || base.back() == '/' ? "" : "/";
    const std::string complet = dossier.front() == '/' ? dossier : base + separateur + dossier;
    std::string normal = std::filesystem::path(complet).lexically_normal().string();
    if (normal.empty() || normal.back() != '/')
        normal += '/';
    return normal;
}

void lireparametres(Module11& g, const std::string& chemin)
{
    auto contenu = fichiers::lire(chemin, taillemaximale);
    if (!contenu || contenu->size() > taillemaximale) {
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
    g.codeerreur = fichiers::ecrireatomique(chemin, texteparametres(g)) ? 0 : 1;
}

void chargerparametres(Module11& g)
{
    parametrespardefaut(g);
    lireparametres(g, g.dossierlogiciel + "defaut");
    if (g.codeerreur != 0) {
        lireparametres(g, g.dossierlogiciel + "defaut1");
        if (g.codeerreur == 0)
            ecrireparametres(g, g.dossierlogiciel + "defaut");
    }
    // A relative folder written by an older version meant the program folder, where the
    // program started; later changes of the current folder must not move the learners' files.
    g.dossiereleves = dossierabsolu(g.dossiereleves, g.dossierlogiciel);
}

}
