// SPDX-License-Identifier: GPL-3.0-or-later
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

// Every program of the school, whatever its version, must lock the same byte for one file: the
// byte is FNV-1a (32 bits) of the name with ASCII letters in capitals, modulo 2^24.
TEST(VerrouEleve, TheByteOfAFileIsTheOneEveryProgramOfTheSchoolTakes)
{
    const struct {
        const char* nom;
        long octet;
    } cas[] = {
        {"MARCYDUP.EGL", 7536662},
        {"marcydup.egl", 7536662},
        {"PAULYROY.EGL", 8428766},
        {"MARCYDUP.EG", 976158},
        {"MARCYDUP.EGL ", 611586},
        {"A", 784076},
        {"", 1875397},
        {"\xC9LODIE.EGL", 10922499},
        {"\xE9lodie.egl", 15501027}, // letters beyond ASCII are taken as they are
    };
    for (const auto& c : cas)
        EXPECT_EQ(octetverroueleve(c.nom), c.octet) << c.nom;
}

// The lock is that one byte of the group folder's ".verrou": a second program is kept off that byte
// alone, and it goes with its holder.
TEST(VerrouEleve, TheLockHoldsItsByteOfTheGroupsLockFileOnly)
{
    tests::DossierTemp d;
    const long octet = octetverroueleve("MARCYDUP.EGL");
    {
        const Verrou marie = verrouillereleve(d.chemin("marcydup.egl"), {});
        ASSERT_TRUE(marie.tenu());
        EXPECT_TRUE(d.existe(".verrou"));
        EXPECT_FALSE(d.existe("marcydup.egl")) << "the learner's own file is never created by its lock";
        EXPECT_FALSE(Verrou::prendre(d.chemin(".verrou"), octet, 1, 0ms).tenu());
        EXPECT_FALSE(Verrou::prendre(d.chemin(".verrou"), octet, 1, 0ms, Verrou::Mode::partage).tenu());
        EXPECT_TRUE(Verrou::prendre(d.chemin(".verrou"), octet - 1, 1, 0ms).tenu());
        EXPECT_TRUE(Verrou::prendre(d.chemin(".verrou"), octet + 1, 1, 0ms).tenu());
    }
    EXPECT_TRUE(Verrou::prendre(d.chemin(".verrou"), octet, 1, 0ms).tenu());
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
