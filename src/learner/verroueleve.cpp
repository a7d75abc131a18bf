// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/verroueleve.h"

#include <cstdint>

namespace norva {

// Turns a learner file's path into a one-byte lock in its folder. verrouillereleve splits the path
// at the last "/", and octetverroueleve hashes the name (32-bit FNV-1a, "a" to "z" folded to
// capitals) into an offset below 16777216.
long octetverroueleve(const std::string& nomfichier)
{
    std::uint32_t h = 2166136261u;
    for (const char c : nomfichier) {
        const auto o = static_cast<unsigned char>(c);
        h ^= (o >= 'a' && o <= 'z') ? o - 'a' + 'A' : o;
        h *= 16777619u;
    }
    return static_cast<long>(h % (1u << 24));
}

Verrou verrouillereleve(const std::string& cheminfiche, const std::function<bool(const std::string&)>& reessai)
{
    const std::size_t separation = cheminfiche.rfind('/');
    const std::string dossier = separation == std::string::npos ? "" : cheminfiche.substr(0, separation + 1);
    const std::string nom = cheminfiche.substr(separation == std::string::npos ? 0 : separation + 1);
    return attendreverrou(dossier + ".verrou", octetverroueleve(nom), 1, nom, reessai);
}

}
