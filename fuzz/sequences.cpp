// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence file SEQUENCE.LEC: the title table, each sequence's run as a new learner's run is
// loaded, and each record as the sequence editor shows it and saves it again.
#include "commun.h"

#include "learner/sequences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace norva;
    Module11 g;
    initialiser(g);
    g.dossierlogiciel = fuzz::dossier();
    fuzz::ecrire("SEQUENCE.LEC", fuzz::octets(donnees, taille));
    const std::string titres = liresequence(g, 1, largeurtitres);
    for (int n = 1; n <= nombresequences; ++n) {
        titresequence(titres.substr(static_cast<std::size_t>(largeurtitre) * (n - 1), largeurtitre));
        g.numsequence = n;
        chargersequence(g);
        enregistrementsequence(textesequence(liresequence(g, positionsequence(n), largeurenregistrement)));
    }
    return 0;
}
