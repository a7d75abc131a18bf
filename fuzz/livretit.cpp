// SPDX-License-Identifier: GPL-3.0-or-later
// A Paginote book list (LIVRETIT.TXT, livres.*): each record as the import turns it into an
// index record.
#include "commun.h"

#include "livres/banqueformat.h"
#include "livres/echangelivretit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    for (const std::string& livre : enregistrementslivretit(fuzz::octets(donnees, taille)))
        lireentete(indexdepuislivretit(livre));
    return 0;
}
