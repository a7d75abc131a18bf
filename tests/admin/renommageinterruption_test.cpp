// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while a teacher gives a learner a new name leaves him in one
// file, under his old name or his new one, never in two and never in none.
#include "admin/inscriptionregles.h"

#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/fichiers.h"

#include "support/dossiertemp.h"
#include "support/interruptions.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Two learners are registered, then one function renames Marie back and forth without end while
// tests::interrompre cuts it short, and a second function judges the folder left behind. Both look
// her up in the folder afresh through the same lambda, so nothing held in memory can hide a lost
// or doubled file. A last uninterrupted rename must then succeed and leave no temporary file.
constexpr int interruptions = 300;

// Declines every retry, so a failed write returns at once.
const DemandeReessai personne = [](const std::string&) { return false; };

TEST(RenommageInterrompu, AKilledRenameLeavesTheLearnerInOneFile)
{
    tests::DossierTemp d;
    Module11 g;
    g.dossierlogiciel = d.chemin();
    g.dossiereleves = d.chemin("eleves/");
    g.dossiergroupe = *dossierdugroupe(g.dossiereleves, 3);
    fichiers::creerdossier(g.dossiereleves);
    fichiers::creerdossier(g.dossiergroupe);
    d.ecrire("SEQUENCE.LEC", std::string(26600, ' '));
    ASSERT_EQ(inscrire(g, Carte{"Paul", "Roy", 0, 0, 0}, personne), Issue::ecrite);
    ASSERT_EQ(inscrire(g, Carte{"Marie", "Dupont", 0, 0, 0}, personne), Issue::ecrite);
    const auto marie = [&] {
        Module11 groupe = g;
        liregroupe(groupe);
        std::vector<std::string> siens;
        // Whatever is not Paul's file counts as Marie's. An intact folder gives 2 and one path, a
        // doubled Marie 3 and two paths, a lost one 1 and none.
        for (const std::string& fichier : groupe.listefichiers)
            if (fichier != groupe.dossiergroupe + nomfichiereleve("Paul", "Roy"))
                siens.push_back(fichier);
        return std::pair{groupe.listefichiers.size(), siens};
    };

    const int abimes = tests::interrompre(
        interruptions,
        [&] {
            for (;;) {
                Module11 m = g;
                const auto [nombre, siens] = marie();
                if (siens.size() != 1 || !lireinscrit(m, siens.front()))
                    return;
                // Switching names makes each pass a real rename.
                const Carte carte{"Marie", m.nomeleve == "Dupont" ? "Tremblay" : "Dupont", m.numsequence,
                                  m.motsrestent, m.avecquilles};
                if (modifier(m, carte, m.numsequence, personne) != Issue::ecrite)
                    return;
            }
        },
        [&] {
            const auto [nombre, siens] = marie();
            Module11 lu;
            // The size is tested before front(), which must not be called on an empty list.
            return nombre == 2 && siens.size() == 1 && lireinscrit(lu, siens.front()) && lu.prenomeleve == "Marie"
                   && (lu.nomeleve == "Dupont" || lu.nomeleve == "Tremblay");
        });
    RecordProperty("eleves_doubles_ou_perdus", abimes);
    EXPECT_EQ(abimes, 0);

    // Leftovers are only counted here; the next rename has to clear them.
    RecordProperty("temporaires_laisses", tests::vieillirtemporaires(g.dossiergroupe));
    Module11 m = g;
    ASSERT_TRUE(lireinscrit(m, marie().second.front()));
    EXPECT_EQ(modifier(m, Carte{"Marie", "Gagnon", m.numsequence, m.motsrestent, m.avecquilles}, m.numsequence,
                       personne),
              Issue::ecrite);
    EXPECT_EQ(tests::temporaires(g.dossiergroupe), 0);
    EXPECT_EQ(marie().first, 2u);
}

}
}
