// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing bank DESSINS.LEC: every record read as "Le tableau" reads its drawing.
#include "commun.h"

#include "learner/banquedessins.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    norva::Module11 g;
    norva::initialiser(g);
    g.dossierlogiciel = norva::fuzz::dossier();
    norva::fuzz::ecrire("DESSINS.LEC", norva::fuzz::octets(donnees, taille));
    for (int r = 0; r < norva::nombredessins; ++r) {
        const std::string dessin = norva::liredessin(g, r);
        for (int c = 0; c < norva::largeurdessin; ++c)
            norva::celluledessin(dessin, c);
    }
    return 0;
}
