// SPDX-License-Identifier: GPL-3.0-or-later
// An extraction file ROVIVIZA.nnn of another copy of the program: the marker, then every record
// with the header the import copies into the index.
#include "commun.h"

#include "livres/banqueformat.h"
#include "livres/echangeextraction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const std::string_view octets = fuzz::octets(donnees, taille);
    if (!estextraction(octets))
        return 0;
    for (const std::string& fiche : fichesextraction(octets))
        lireentete(fiche.substr(0, tailleentete));
    return 0;
}
