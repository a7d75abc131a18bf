// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it saves a learner leaves his file whole, either as it was
// or as it was being written; the temporaries the kills leave behind go at the next save.
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

constexpr int interruptions = 200;

Module11 marie(int livres)
{
    Module11 e;
    e.prenomeleve = "MARIE";
    e.nomeleve = "DUPONT";
    e.nblivres = livres;
    e.codeslus = std::string(static_cast<std::size_t>(livres % 40), 'L');
    return e;
}

std::vector<std::filesystem::path> temporaires(const std::string& dossier)
{
    std::vector<std::filesystem::path> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.path().extension() == ".tmp")
            noms.push_back(entree.path());
    return noms;
}

TEST(FicheInterrompue, AProgramKilledWhileSavingNeverLeavesALearnerFileTorn)
{
    tests::DossierTemp d;
    const std::string chemin = d.chemin(nomfichiereleve("MARIE", "DUPONT"));
    Module11 premiere = marie(0);
    ecrirefiche(premiere, chemin, nullptr);
    std::mt19937 hasard(20270104);
    std::uniform_int_distribution<int> delai(0, 3000);
    int abimes = 0;
    for (int essai = 0; essai < interruptions; ++essai) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0)
            for (int livres = 1;; ++livres) {
                Module11 e = marie(livres);
                ecrirefiche(e, chemin, nullptr);
            }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + delai(hasard)));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);

        Module11 lu;
        lirefiche(lu, chemin, false);
        if (lu.codeerreur != 0 || lu.codeslus != std::string(static_cast<std::size_t>(lu.nblivres % 40), 'L')) {
            ++abimes;
            ADD_FAILURE() << "after kill " << essai << ": codeerreur " << lu.codeerreur;
        }
    }
    EXPECT_EQ(abimes, 0);

    // Temporaries left by the kills are taken for abandoned once they are old enough.
    const auto laisses = temporaires(d.chemin());
    RecordProperty("temporaires_laisses", static_cast<int>(laisses.size()));
    const timespec autrefois[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const auto& t : laisses)
        ::utimensat(AT_FDCWD, t.c_str(), autrefois, 0);
    Module11 suivante = marie(7);
    ecrirefiche(suivante, chemin, nullptr);
    EXPECT_EQ(suivante.codeerreur, 0);
    EXPECT_TRUE(temporaires(d.chemin()).empty());
}

}
}
