// SPDX-License-Identifier: GPL-3.0-or-later
// The DOS code page of the Paginote files, both ways: one byte gives one byte.
#include "commun.h"

#include "livres/codepage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const std::string_view octets = fuzz::octets(donnees, taille);
    if (depuisdos(octets).size() != taille || versdos(octets).size() != taille)
        std::abort();
    return 0;
}
