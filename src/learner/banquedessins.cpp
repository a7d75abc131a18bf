// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/banquedessins.h"

#include "platform/fichiers.h"

namespace norva {

// Fetches one fixed-width record of the bank and tests its cells, a failed read giving a blank
// board that celluledessin finds empty throughout.
std::string liredessin(Module11& g, int r)
{
    g.codeerreur = 1;
    std::string dessin;
    const auto chemin = fichiers::trouvernom(g.dossierlogiciel, "DESSINS.LEC");
    // The path is tested before it is dereferenced.
    if (r < 0 || r >= nombredessins || !chemin
        || !fichiers::lireoctets(*chemin, static_cast<long>(largeurdessin) * r + 1, largeurdessin, dessin))
        return std::string(largeurdessin, ' ');
    g.codeerreur = 0;
    return dessin;
}

bool celluledessin(const std::string& dessin, int c)
{
    // A cell outside the string counts as empty.
    return c >= 0 && static_cast<std::size_t>(c) < dessin.size()
           && dessin[static_cast<std::size_t>(c)] == '1';
}

}
