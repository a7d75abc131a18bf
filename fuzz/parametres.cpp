// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter file "defaut", read at start-up, then written back as the program writes it.
#include "commun.h"

#include "core/parametres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string chemin = norva::fuzz::ecrire("defaut", norva::fuzz::octets(donnees, taille));
    norva::Module11 g;
    norva::initialiser(g);
    norva::parametrespardefaut(g);
    norva::lireparametres(g, chemin);
    norva::texteparametres(g);
    return 0;
}
