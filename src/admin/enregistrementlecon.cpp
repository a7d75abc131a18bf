// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/enregistrementlecon.h"

#include "admin/creerexerciceregles.h"
#include "learner/banquelecons.h"
#include "platform/fichiers.h"

namespace norva {

// Saves the current lesson in a loop that ends on a write, a busy bank or a refusal. Once the
// teacher accepts to write over another computer's change, pardessus stays true for later tries,
// including those after a failure. An empty demander counts as a refusal. ouverte changes only
// after a write, ready for the next save's comparison.
bool enregistrerleconouverte(Module11& g, std::string& ouverte, const std::function<bool(const std::string&)>& demander)
{
    const std::string banque =
        fichiers::trouvernom(g.dossierlogiciel, "LECONS.LEC").value_or(g.dossierlogiciel + "LECONS.LEC");
    bool pardessus = false;
    for (;;) {
        switch (ecrireleconouverte(g, ouverte, pardessus)) {
        case EcritureFichier::ecrite:
            ouverte = enregistrementlecon(g);
            return true;
        case EcritureFichier::occupee:
            return false;
        case EcritureFichier::changee:
            if (!demander || !demander(leconchangee(g.numlecon, g.finligne)))
                return false;
            pardessus = true;
            break;
        case EcritureFichier::echec:
            if (!demander || !demander(echecenregistrement(g.numlecon, banque, g.finligne)))
                return false;
            break;
        }
    }
}

}
