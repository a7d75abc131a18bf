// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/verrou.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

using namespace std::chrono_literals;
using tests::DossierTemp;

// Two byte ranges of one file, as start and length, and whether the second must be refused while
// the first is held. A length of 0 reaches to the end of the file and beyond.
struct Zones {
    long debut1, longueur1, debut2, longueur2;
    bool exclues;
};

class VerrouZones : public testing::TestWithParam<Zones> {};

TEST_P(VerrouZones, TwoLocksOfOneProgramExcludeEachOtherOnlyWhereTheyOverlap)
{
    DossierTemp d;
    const std::string chemin = d.chemin("index.liv");
    const Zones z = GetParam();
    Verrou premier = Verrou::prendre(chemin, z.debut1, z.longueur1, 0ms);
    ASSERT_TRUE(premier.tenu());
    // The first lock is still held here. Bytes 0 to 59 leave a range starting at 60 free, while
    // one starting at 59 with length 2 shares byte 59 and is refused.
    Verrou second = Verrou::prendre(chemin, z.debut2, z.longueur2, 20ms);
    EXPECT_EQ(second.tenu(), !z.exclues);
    // In the excluding rows the second lock was never gained, so giving back a lock that is not
    // held must do no harm.
    premier.rendre();
    second.rendre();
    EXPECT_TRUE(Verrou::prendre(chemin, z.debut2, z.longueur2, 0ms).tenu());
}

INSTANTIATE_TEST_SUITE_P(Verrou, VerrouZones,
                         testing::Values(Zones{0, 60, 0, 60, true},          // one record
                                         Zones{0, 60, 60, 60, false},        // the next record
                                         Zones{0, 60, 59, 2, true},          // one byte shared
                                         Zones{1'200'000, 60, 0, 0, true},   // whole file vs. beyond its end
                                         Zones{0, 0, 5'000'000, 1, true}));  // to the end and beyond

TEST(Verrou, AMissingFileIsCreatedEmptyAndAnUnreachableOneHoldsNoLock)
{
    DossierTemp d;
    EXPECT_TRUE(Verrou::prendre(d.chemin("nouveau"), 0, 1, 0ms).tenu());
    EXPECT_TRUE(std::filesystem::exists(d.chemin("nouveau")));
    // The parent folder does not exist, so the file cannot be created; the caller gets a lock that
    // is not held.
    EXPECT_FALSE(Verrou::prendre(d.chemin("absent/verrou"), 0, 1, 0ms).tenu());
}

TEST(Verrou, ALockHeldByAnotherProgramIsWaitedForAndGoesWhenThatProgramIsKilled)
{
    DossierTemp d;
    const std::string chemin = d.chemin("verrou");
    // The child reports through this pipe once it has tried for the lock; without it the parent
    // could get there first.
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    // The child must keep v in scope, hence the pause, and must not fall through into the parent's
    // checks.
    if (enfant == 0) {
        Verrou v = Verrou::prendre(chemin, 0, 1, 1000ms);
        const char pret = v.tenu() ? 'o' : 'n';
        (void)!::write(tube[1], &pret, 1);
        ::pause();
        ::_exit(0);
    }
    char pret = 0;
    ASSERT_EQ(::read(tube[0], &pret, 1), 1);
    ASSERT_EQ(pret, 'o');

    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(Verrou::prendre(chemin, 0, 1, 100ms).tenu());
    EXPECT_GE(std::chrono::steady_clock::now() - debut, 100ms);

    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    // The child has been killed and reaped by now, so the system, not the child's own code, has
    // dropped its lock.
    EXPECT_TRUE(Verrou::prendre(chemin, 0, 1, 1000ms).tenu());
    ::close(tube[0]);
    ::close(tube[1]);
}

}
}
