// SPDX-License-Identifier: GPL-3.0-or-later
// What the import reads back of a questionnaire record: the file's bytes at that record, with the
// import's own writes not yet stored laid over them.
#include "livres/banqueformat.h"
#include "livres/banqueimport.h"
#include "livres/banquelivres.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// A record whose every byte tells its place: "<n>:" then letters cycling with the offset.
std::string fiche(int n)
{
    std::string octets = std::to_string(n) + ":";
    while (octets.size() < taillefiche)
        octets += static_cast<char>('a' + octets.size() % 26);
    return octets;
}

struct Cas {
    const char* nom;
    int numero;
    std::string enattente; // written through the import before reading, when not empty
    std::size_t nombre;
    std::string attendu;
};

TEST(BanqueImportLecture, TheFirstBytesOfARecordComeFromItsPlaceOverlaidWithTheWritesNotYetStored)
{
    const Cas cas[] = {
        {"first record, as stored", 0, "", 12, fiche(0).substr(0, 12)},
        {"a record inside the file", 3, "", 45, fiche(3).substr(0, 45)},
        {"a record of the second file", fichesparfichier + 1, "", 20, fiche(fichesparfichier + 1).substr(0, 20)},
        {"a shorter write comes first, the file after it", 3, "TITRE", 12, "TITRE" + fiche(3).substr(5, 7)},
        {"a write as long as the read is all of it", 3, "ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
        {"beyond the end of the file: spaces", 5, "", 8, std::string(8, ' ')},
        {"a new record's write, spaces after it", 5, "NEUF", 8, "NEUF    "},
        {"never more than a record", 3, "", taillefiche + 10, fiche(3)},
    };
    tests::DossierTemp d;
    Module11 g;
    g.dossierlogiciel = d.chemin();
    for (int n : {0, 1, 2, 3, fichesparfichier, fichesparfichier + 1}) {
        g.numquestionnaire = n;
        g.fichequestionnaire = fiche(n);
        ecrirequestionnaire(g);
        ASSERT_EQ(g.codeerreur, 0);
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BanqueImport banque(g);
        ASSERT_TRUE(banque.lue());
        if (!c.enattente.empty())
            banque.ecrirequestion(c.numero, c.enattente);
        EXPECT_EQ(banque.lirequestion(c.numero, c.nombre), c.attendu);
    }
}

}
}
