// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/reduction.h"

#include "core/parametres.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "platform/fichiers.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the yearly halving of the reader and point counters in the book index: when it falls due,
// what it does to one record's five counter bytes, how it runs through the index file, and how the
// year is noted. The file tests point g.dossierlogiciel at a temporary folder, and the functions
// find their files from it.
TEST(Reduction, DueAtTheFirstOpeningAfterJulyOfANewYear)
{
    const struct {
        int annee, courante, mois;
        Reduction due;
    } cas[] = {
        {0, 2026, 3, Reduction::initialiser}, {2025, 2026, 6, Reduction::aucune}, {2025, 2026, 7, Reduction::demander},
        {2025, 2026, 12, Reduction::demander}, {2026, 2026, 9, Reduction::aucune}, {2027, 2026, 9, Reduction::aucune},
    };
    for (const auto& c : cas)
        EXPECT_EQ(reductiondue(c.annee, c.courante, c.mois), c.due) << c.annee << " " << c.mois;
}

TEST(Reduction, HalvesReadersAndPointsUnlessAHalfIsBelowOne)
{
    // Halves drop the fraction: 5 and 17 become 2 and 8. If either half would be 0, or the
    // counters are blank, nullopt means the record stays as it is.
    EXPECT_EQ(compteursreduits(ecrirelecteurs(5) + ecrirepoints(17)), ecrirelecteurs(2) + ecrirepoints(8));
    EXPECT_EQ(compteursreduits(ecrirelecteurs(1) + ecrirepoints(5)), std::nullopt);
    EXPECT_EQ(compteursreduits(ecrirelecteurs(4) + ecrirepoints(1)), std::nullopt);
    EXPECT_EQ(compteursreduits("     "), std::nullopt);
    EXPECT_EQ(compteursreduits(ecrirelecteurs(441) + ecrirepoints(2000)), ecrirelecteurs(220) + ecrirepoints(1000));
}

TEST(Reduction, EveryRecordOfTheIndexInPlace)
{
    tests::DossierTemp dossier;
    Module11 g;
    g.dossierlogiciel = dossier.chemin();
    std::string index;
    const std::pair<int, long> compteurs[] = {{5, 17}, {1, 4}, {0, 0}, {10, 50}};
    for (std::size_t n = 0; n < std::size(compteurs); ++n) {
        std::string e = enregistrementindex("C" + std::to_string(n), "Titre", 1, 2);
        if (compteurs[n].first > 0)
            e.replace(debutlecteurs, 5, ecrirelecteurs(compteurs[n].first) + ecrirepoints(compteurs[n].second));
        index += e;
    }
    // Free records bring the index to 120, enough for the progress calls at 50 and 100, with none
    // at the end.
    for (int n = 4; n < 120; ++n)
        index += indexlibre();
    ASSERT_TRUE(fichiers::ecrireatomique(cheminindex(g), index));

    std::vector<int> avancements;
    reduireindex(g, [&](int n) { avancements.push_back(n); });
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(avancements, (std::vector<int>{50, 100}));
    const auto lu = fichiers::lire(cheminindex(g));
    ASSERT_TRUE(lu);
    ASSERT_EQ(lu->size(), index.size());
    const std::pair<int, long> attendus[] = {{2, 8}, {1, 4}, {0, 0}, {5, 25}};
    for (std::size_t n = 0; n < std::size(attendus); ++n) {
        const Entete e = lireentete(lu->substr(n * tailleindex, tailleindex));
        EXPECT_EQ(e.lecteurs, attendus[n].first) << n;
        EXPECT_EQ(e.points, attendus[n].second) << n;
        // The bytes ahead of the counters must come through unchanged.
        EXPECT_EQ(lu->substr(n * tailleindex, debutlecteurs), index.substr(n * tailleindex, debutlecteurs));
    }
    EXPECT_EQ(lu->substr(4 * tailleindex), index.substr(4 * tailleindex));
}

TEST(Reduction, TheYearIsWrittenWithTheBackup)
{
    tests::DossierTemp dossier;
    Module11 g;
    g.dossierlogiciel = dossier.chemin();
    noterannee(g, 2026);
    for (const char* nom : {"defaut", "defaut1"}) {
        // A fresh Module11 for each file, so the year found can come from nowhere but the file
        // just read.
        Module11 relu;
        lireparametres(relu, dossier.chemin(nom));
        EXPECT_EQ(relu.codeerreur, 0) << nom;
        EXPECT_EQ(relu.anneemiseajour, 2026) << nom;
    }
}

}
}
