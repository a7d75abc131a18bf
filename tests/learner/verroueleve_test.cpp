// A learner's file used by several programs at once, as the computers of a school sharing the
// learners' folder: one at a time, every update kept, the file always whole.
#include "learner/verroueleve.h"

#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "platform/fichiers.h"

#include "support/dossiertemp.h"
#include "support/processus.h"

#include <gtest/gtest.h>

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
    const auto attendreencore = [](const std::string&) { return true; };
    EXPECT_TRUE(tests::enparallele(programmes, [&](int) {
        for (int i = 0; i < questionnaires; ++i) {
            const Verrou v = verrouillereleve(chemin, attendreencore);
            Module11 m;
            lirefiche(m, chemin, false);
            if (!v.tenu() || m.codeerreur != 0)
                return false;
            ++m.nbquestionnaires;
            ecrirefiche(m, chemin, nullptr);
            if (m.codeerreur != 0)
                return false;
        }
        return true;
    }));
    Module11 lu;
    lirefiche(lu, chemin, false);
    ASSERT_EQ(lu.codeerreur, 0);
    EXPECT_EQ(lu.nbquestionnaires, programmes * questionnaires);
}

}
}
