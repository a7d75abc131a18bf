// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's journal, read by the next program when one stopped while writing. A journal is
// trusted only when its check sum is right, so the input gets a right one: the bytes then reach
// every field of the layout.
#include "commun.h"

#include "platform/journal.h"

namespace {

std::string avecempreinte(std::string_view corps)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : corps) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    std::string octets(corps);
    for (int k = 0; k < 8; ++k)
        octets.push_back(static_cast<char>((h >> (8 * k)) & 0xFF));
    return octets;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const std::string_view octets = fuzz::octets(donnees, taille);
    ContenuJournal contenu;
    lirejournal(octets, contenu);
    lirejournal(avecempreinte(octets), contenu);
    return 0;
}
