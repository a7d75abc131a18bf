// SPDX-License-Identifier: GPL-3.0-or-later
// The password file "motpasse": menu rights and the two scrambled passwords, then the access
// levels the menus take from them.
#include "commun.h"

#include "core/accesgestion.h"
#include "core/motpasse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    norva::Module11 g;
    norva::initialiser(g);
    g.fichiermotpasse = norva::fuzz::ecrire("motpasse", norva::fuzz::octets(donnees, taille));
    norva::lirepasse(g);
    for (int entree = 0; entree <= 12; ++entree)
        norva::niveaugestion(g, entree);
    norva::niveauaccorde(g, "A");
    return 0;
}
