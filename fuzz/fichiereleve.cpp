// A learner file as identification reads it: the two names first, then the whole file.
#include "commun.h"

#include "learner/fichiereleve.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string chemin = norva::fuzz::ecrire("ELEVE", norva::fuzz::octets(donnees, taille));
    norva::Module11 entete;
    norva::initialiser(entete);
    norva::lirefiche(entete, chemin, true);
    norva::Module11 g;
    norva::initialiser(g);
    norva::lirefiche(g, chemin, false);
    return 0;
}
