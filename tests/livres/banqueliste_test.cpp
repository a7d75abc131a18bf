// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/listelivres.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the list of books, a run of 53-byte records made of a code of 8 bytes and a title of 45,
// both padded with spaces or cut to fit. The record builder is checked first, since the search and
// loading tests then use it to make their data.
TEST(ListeLivres, EnregistrementDeCinquanteTroisOctets)
{
    const std::string e = enregistrementliste("LOUP", "Le loup et l'agneau");
    ASSERT_EQ(e.size(), 53u);
    EXPECT_EQ(e.substr(0, 8), "LOUP    ");
    EXPECT_EQ(e.substr(8, 19), "Le loup et l'agneau");
    EXPECT_EQ(e.substr(27), std::string(26, ' '));
    EXPECT_EQ(enregistrementliste("TROPLONGCODE", std::string(50, 't')), "TROPLONG" + std::string(45, 't'));
}

TEST(ListeLivres, RechercheDuCodeAuDebutDUnEnregistrement)
{
    // The first title contains CHAT followed by enough spaces to equal a padded code, so a plain
    // text search would stop there; only a match at a multiple of 53 bytes counts.
    const ListeLivres liste(enregistrementliste("AAA", "Le titre cite CHAT     et LOUP") +
                            enregistrementliste("CHAT", "Le chat botté") +
                            enregistrementliste("CHAT", "Un deuxième chat") + enregistrementliste("LOUP", "Le loup") +
                            "LIEVRE  Un enregistrement coupé");
    EXPECT_EQ(liste.taille(), 4u);
    EXPECT_EQ(liste.chercher("CHAT"), enregistrementliste("CHAT", "Le chat botté")) << "the first record wins";
    EXPECT_EQ(liste.chercher("LOUP    "), enregistrementliste("LOUP", "Le loup"));
    EXPECT_FALSE(liste.chercher("chat")) << "letter case matters";
    EXPECT_FALSE(liste.chercher("LIEVRE")) << "a record cut short does not count";
    EXPECT_FALSE(liste.chercher("CITE"));
}

TEST(ListeLivres, ChargerDepuisLeDossier)
{
    tests::DossierTemp dossier;
    // A missing file gives no list at all, which a caller can tell from an empty one.
    EXPECT_FALSE(ListeLivres::charger(dossier.chemin("liste.liv")));
    dossier.ecrire("liste.liv", enregistrementliste("OURS", "Boucle d'or et les trois ours"));
    const auto liste = ListeLivres::charger(dossier.chemin("liste.liv"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->chercher("OURS")->substr(8, 6), "Boucle");
}

}
}
