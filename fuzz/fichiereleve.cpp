// SPDX-License-Identifier: GPL-3.0-or-later
// A learner file as identification reads it: the two names first, then the whole file. What
// was read, once written again, reads back the same, field by field.
#include "commun.h"

#include "learner/champsfiche.h"
#include "learner/fichiereleve.h"

#include <cstdlib>

namespace {

using namespace norva;

// Texts as the program makes them (names, codes, histories): a field that holds a comma or a
// line break, or begins with a space or a quote, comes only from a file written by hand (a
// quoted field runs over commas and lines) and reads back otherwise.
bool textesimple(const std::string& t)
{
    return t.find_first_of(",\r\n") == std::string::npos && (t.empty() || (t.front() != ' ' && t.front() != '"'));
}

bool commeleprogramme(const Module11& g)
{
    for (const auto& champ : champsfiche()) {
        const auto* membre = std::get_if<std::string Module11::*>(&champ.membre);
        if (membre && champ.forme != ChampFiche::Forme::guillemets && !textesimple(g.**membre))
            return false;
    }
    return !g.prenomeleve.empty() && !g.nomeleve.empty();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string chemin = fuzz::ecrire("ELEVE", fuzz::octets(donnees, taille));
    Module11 entete;
    initialiser(entete);
    lirefiche(entete, chemin, true);
    Module11 lu;
    initialiser(lu);
    lirefiche(lu, chemin, false);
    if (!commeleprogramme(lu))
        return 0;

    const std::string copie = fuzz::dossier() + "COPIE";
    ecrirefiche(lu, copie, {});
    Module11 relu;
    initialiser(relu);
    lirefiche(relu, copie, false);
    for (const auto& champ : champsfiche())
        if (lu.codeerreur != 0 || relu.codeerreur != 0 || !memechamp(champ, lu, relu))
            std::abort();
    return 0;
}
