// A learner's file used by several programs at once, as the computers of a school sharing the
// learners' folder: one at a time, every update kept, the file always whole.
#include "learner/verroueleve.h"

#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/fichiers.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

using namespace std::chrono_literals;

TEST(VerrouEleve, EverySpellingOfOneFileTakesTheSameByte)
{
    EXPECT_EQ(octetverroueleve("MARCYDUP.EGL"), octetverroueleve("marcydup.egl"));
    EXPECT_NE(octetverroueleve("MARCYDUP.EGL"), octetverroueleve("PAULYROY.EGL"));
}

TEST(VerrouEleve, TwoLearnersOfAGroupDoNotWaitForEachOther)
{
    tests::DossierTemp d;
    const Verrou marie = verrouillereleve(d.chemin("MARCYDUP.EGL"), {});
    ASSERT_TRUE(marie.tenu());
    EXPECT_TRUE(Verrou::prendre(d.chemin(".verrou"), octetverroueleve("PAULYROY.EGL"), 1, 0ms).tenu());
    EXPECT_FALSE(Verrou::prendre(d.chemin(".verrou"), octetverroueleve("MARCYDUP.EGL"), 1, 0ms).tenu());
}

TEST(VerrouEleve, AGroupFolderWhereNoLockCanBeMadeIsSaidSo)
{
    tests::DossierTemp d;
    const Verrou v = verrouillereleve(d.chemin("absent/MARCYDUP.EGL"), {});
    EXPECT_FALSE(v.tenu());
    EXPECT_TRUE(v.impossible());
}

TEST(VerrouEleve, ProgramsUpdatingOneLearnerTogetherLoseNoUpdate)
{
    tests::DossierTemp d;
    const std::string chemin = d.chemin(nomfichiereleve("MARIE", "DUPONT"));
    Module11 e;
    e.prenomeleve = "MARIE";
    e.nomeleve = "DUPONT";
    ecrirefiche(e, chemin, nullptr);
    ASSERT_EQ(e.codeerreur, 0);

    constexpr int programmes = 4;
    constexpr int questionnaires = 25;
    int depart[2];
    ASSERT_EQ(::pipe(depart), 0);
    std::vector<pid_t> enfants;
    for (int k = 0; k < programmes; ++k) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            ::close(depart[1]);
            char c;
            (void)!::read(depart[0], &c, 1);
            const auto attendreencore = [](const std::string&) { return true; };
            for (int i = 0; i < questionnaires; ++i) {
                const Verrou v = verrouillereleve(chemin, attendreencore);
                Module11 m;
                lirefiche(m, chemin, false);
                if (!v.tenu() || m.codeerreur != 0)
                    ::_exit(1);
                ++m.nbquestionnaires;
                ecrirefiche(m, chemin, nullptr);
                if (m.codeerreur != 0)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        enfants.push_back(enfant);
    }
    ::close(depart[0]);
    ::close(depart[1]);
    for (const pid_t enfant : enfants) {
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
    Module11 lu;
    lirefiche(lu, chemin, false);
    ASSERT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.nbquestionnaires, programmes * questionnaires);
}

}
}
