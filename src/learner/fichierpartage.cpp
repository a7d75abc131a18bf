// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/fichierpartage.h"

#include "platform/fichiers.h"
#include "platform/verrou.h"

#include <optional>

namespace norva {

EcritureFichier changerfichierpartage(Module11& g, const std::string& nom,
                                      const std::function<bool(std::string&)>& changer)
{
    // The lock lasts until the function returns, so reading, change and replacement form one step
    // for the other computers that take it.
    const Verrou verrou = attendreverrou(cheminverrou(g.dossierlogiciel, nom), 0, 1, nom, g.reessaiverrou);
    if (!verrou.tenu())
        return verrou.impossible() ? EcritureFichier::echec : EcritureFichier::occupee;
    const auto chemin = fichiers::trouvernom(g.dossierlogiciel, nom);
    std::optional<std::string> octets = chemin ? fichiers::lire(*chemin) : std::nullopt;
    // A name not found and a failed read both end here, so `changer` only ever receives bytes that
    // were read.
    if (!octets)
        return EcritureFichier::echec;
    if (!changer(*octets))
        return EcritureFichier::changee;
    return fichiers::ecrireatomique(*chemin, *octets) ? EcritureFichier::ecrite : EcritureFichier::echec;
}

}
