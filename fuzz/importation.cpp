// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up import over a program folder that holds a small bank, a title list and one
// Paginote questionnaire; the input (after its first byte, which chooses) replaces one of these
// files or comes as a book list or an extraction file.
#include "commun.h"

#include "livres/banqueformat.h"
#include "livres/importation.h"

#include <array>

namespace {

using namespace norva;

const std::string paginote = "3,3\r\nQ1\r\na*\r\nb\r\nc\r\nQ2\r\na*\r\nb\r\nc\r\nQ3\r\na*\r\nb\r\nc\r\n";

const std::array<const char*, 7> noms = {"LIVRE.TXT", "LIVRE.QST", "livres.001", "LIVRETIT.TXT",
                                         "ROVIVIZA.000", "liste.liv", "index.liv"};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    fuzz::vider();
    fuzz::ecrire("index.liv", enregistrementindex("AUTRE", "Un autre livre", 1, 3) + indexlibre() +
                                  enregistrementindex("LIVRE", "", 0, 0));
    fuzz::ecrire("liste.liv", ajuster("LIVRE", taillecode) + ajuster("Le livre", tailletitre));
    fuzz::ecrire("LIVRE.TXT", paginote);
    fuzz::ecrire(noms[donnees[0] % noms.size()], fuzz::octets(donnees + 1, taille - 1));

    Module11 g;
    initialiser(g);
    g.dossierlogiciel = fuzz::dossier();
    messageimport(g, importerquestionnaires(g, [](const std::string&) {}));
    return 0;
}
