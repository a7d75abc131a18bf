// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's index.liv: loaded by the manager screen and searched by every criterion, read by
// the start-up import to place questionnaires, and halved by the yearly reduction.
#include "commun.h"

#include "livres/banqueformat.h"
#include "livres/banqueimport.h"
#include "livres/banqueindex.h"
#include "livres/recherche.h"
#include "livres/reduction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    const std::string_view octets = fuzz::octets(donnees, taille);
    Module11 g;
    initialiser(g);
    g.dossierlogiciel = fuzz::dossier();
    fuzz::ecrire(std::string(nomindex), octets);

    chargerindex(g);
    textebanque(g);
    numeronouveau(g);
    for (int critere = partitre; critere <= nonlus; ++critere)
        rechercher(g, lirerecherche(critere, "A", "Z", critere >= parniveau && critere <= parappreciation ? "3" : "E"));

    const BanqueImport banque(g);
    if (banque.lue()) {
        for (int n = 0; n < banque.nombre(); ++n)
            banque.placer(banque.code(n));
        banque.placer("NOUVEAU");
    }

    for (std::size_t debut = 0; debut + tailleindex <= octets.size(); debut += tailleindex)
        compteursreduits(octets.substr(debut + debutlecteurs, tailleindex - debutlecteurs));
    return 0;
}
