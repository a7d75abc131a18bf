// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/enregistrementsequence.h"

#include "learner/sequences.h"
#include "platform/cp1252.h"

namespace norva {

// Saves a sequence in at most two tries. The first passes ouverte for comparison with the disk; if
// that reports a change and demander agrees, the second passes a null pointer instead. An empty
// demander counts as a refusal. ouverte is rebuilt after a write, so the next save compares with
// what this one stored. sequencechangee names the buttons «Réessayer» and «Annuler», which
// demander must therefore offer.
std::string sequencechangee(int n, const std::string& finligne)
{
    return cp1252(u8"La séquence ") + std::to_string(n)
           + cp1252(u8" a été modifiée sur un autre ordinateur depuis que vous l'avez ouverte.") + finligne + finligne
           + cp1252(u8"Appuyez sur «Réessayer» pour enregistrer la vôtre à la place de cette modification, "
                    u8"ou sur «Annuler» pour ne pas l'enregistrer.");
}

bool enregistrersequenceouverte(Module11& g, int n, std::string& titres, std::string& ouverte, const std::string& titre,
                                const std::string& lecons, const std::function<bool(const std::string&)>& demander)
{
    EcritureFichier ecriture = ecriresequenceouverte(g, n, titres, titre, lecons, &ouverte);
    if (ecriture == EcritureFichier::changee && demander && demander(sequencechangee(n, g.finligne)))
        ecriture = ecriresequenceouverte(g, n, titres, titre, lecons, nullptr);
    if (ecriture != EcritureFichier::ecrite)
        return false;
    ouverte = titresequence(titre) + enregistrementsequence(lecons);
    return true;
}

}
