// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/choixpolice.h"

#include <array>

namespace norva {
namespace {

// Sets the lesson font and its six sizes from a list in order of preference, each name carrying
// its own sizes.
struct Candidat {
    const char* nom;
    std::array<double, 6> tailles;
};

const std::array<Candidat, 4> candidats = {{
    {"AvantGarde Md Bt", {24, 22, 17, 15, 15, 12}},
    {"AvantGarde Bk Bt", {24, 22, 17, 15, 15, 12}},
    {"Arial", {34, 28, 19, 17, 15, 12}},
    {"MS Sans Serif", {30, 24, 19, 17, 13.5, 13.5}},
}};

}

void choisirpolice(Module11& g, const std::function<bool(const std::string&)>& disponible)
{
    for (const Candidat& c : candidats) {
        // Comparing addresses works because c is a reference into candidats, not a copy.
        const bool dernier = &c == &candidats.back();
        if (dernier || disponible(c.nom)) {
            g.policeactivites = c.nom;
            g.taillespolice = c.tailles;
            return;
        }
    }
}

}
