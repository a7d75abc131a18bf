// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/echangeextraction.h"

#include "livres/banqueformat.h"
#include "platform/fichiers.h"

#include <algorithm>

namespace norva {
namespace {

// Positions 56 to 158 of an extracted record: no readers, no points, and the spare area.
constexpr std::size_t debutsansstatistiques = 55;
// The end is exclusive: bytes 55 to 157 are blanked, 103 in all, and the marker's bytes 139 to 150
// lie among them.
constexpr std::size_t finsansstatistiques = 158;

}

std::string nomextraction(int numero)
{
    const std::string chiffres = "000" + std::to_string(numero);
    // Keeps the last three characters: 7 gives "0007", then "007". 1000 would come out as "000",
    // so callers must stay within 0 to 999.
    return "ROVIVIZA." + chiffres.substr(chiffres.size() - 3);
}

std::string ficheextraction(std::string_view fiche, bool premiere)
{
    std::string resultat = ajuster(fiche, taillefiche);
    resultat.replace(debutsansstatistiques, finsansstatistiques - debutsansstatistiques,
                     finsansstatistiques - debutsansstatistiques, ' ');
    // The marker goes in after the blanking, which would otherwise erase it.
    if (premiere)
        resultat.replace(decalagemarque, marqueextraction.size(), marqueextraction);
    return resultat;
}

bool estextraction(std::string_view octets)
{
    return octets.size() >= decalagemarque + marqueextraction.size() &&
           octets.substr(decalagemarque, marqueextraction.size()) == marqueextraction;
}

std::vector<std::string> fichesextraction(std::string_view octets)
{
    std::vector<std::string> fiches;
    // The bound tests the end of a record, so 14 400 bytes give two records and the last 80 bytes
    // are dropped.
    for (std::size_t debut = 0; debut + taillefiche <= octets.size(); debut += taillefiche)
        fiches.emplace_back(octets.substr(debut, taillefiche));
    return fiches;
}

int prochaineextraction(const std::string& dossier, int depuis)
{
    // A negative start counts as 0, and a start above 999 gives -1 without looking in the folder.
    for (int numero = std::max(depuis, 0); numero <= maxnumeroextraction; ++numero)
        if (!fichiers::trouvernom(dossier, nomextraction(numero)))
            return numero;
    return -1;
}

}
