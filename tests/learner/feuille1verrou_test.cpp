// SPDX-License-Identifier: GPL-3.0-or-later
// The same child identified on two computers at once: the second waits for the first, and the
// teacher or the child may give up waiting.
#include "core/catalogue.h"
#include "core/nomsecrans.h"
#include "learner/nomfiche.h"
#include "learner/verroueleve.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

using namespace std::chrono_literals;

// Checks how identification behaves while another process holds the lock on a learner file. Each
// test creates a learner, has occuper fork a process that takes the lock, queues the answers to
// the message boxes, then identifies. Lock and answers must both be in place before identifier
// runs, since it meets the lock and shows the boxes itself.
class IdentificationOccupee : public tests::ProgrammeTest {
protected:
    ~IdentificationOccupee() override
    {
        // Without this test, the initial -1 would reach kill, which then signals every process the
        // user may signal. waitpid reaps the child.
        if (autre_ > 0) {
            ::kill(autre_, SIGKILL);
            ::waitpid(autre_, nullptr, 0);
        }
    }

    // Another computer at work with MARIE's file for `duree`.
    void occuper(std::chrono::milliseconds duree)
    {
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        autre_ = ::fork();
        if (autre_ == 0) {
            const Verrou v = verrouillereleve(chemineleve(), {});
            (void)!::write(tube[1], v.tenu() ? "o" : "n", 1);
            std::this_thread::sleep_for(duree);
            ::_exit(0);
        }
        // The read blocks until the forked process has tried for the lock, so identifier cannot
        // get there first.
        char pret = 0;
        ASSERT_EQ(::read(tube[0], &pret, 1), 1);
        ASSERT_EQ(pret, 'o');
        ::close(tube[0]);
        ::close(tube[1]);
    }

    QString occupe() const { return versqstring(fichieroccupe(nomfichiereleve("MARIE", "DUPONT"))); }

    pid_t autre_ = -1;
};

TEST_F(IdentificationOccupee, GivingUpWaitingLeavesTheChildOnTheIdentificationScreen)
{
    // Two lessons, 1 and 2 of activity A: the second character is 100 plus the lesson number.
    eleve("AeAf");
    const Module11 avant = fichelue();
    occuper(60s);
    filet.ajouter(Reponse::annuler);
    identifier();
    ASSERT_EQ(filet.boites().size(), 1u);
    EXPECT_EQ(filet.boites()[0].texte, occupe());
    EXPECT_EQ(filet.boites()[0].boutons, Boutons::reessayerannuler);
    QWidget* feuille1 = ecran(ecrans::identification.nom());
    ASSERT_NE(feuille1, nullptr);
    EXPECT_EQ(ecran(ecranactivite(fiche(0)).nom()), nullptr) << "no lesson opened";
    tests::sauverecran(feuille1, "feuille1-eleve-occupe");
    EXPECT_EQ(fichelue().listelecons, avant.listelecons);
    EXPECT_EQ(fichelue().rangliste, avant.rangliste);
}

TEST_F(IdentificationOccupee, WaitingAgainOnceTheOtherComputerLetGoOpensTheChildsWork)
{
    eleve("");
    // The hold must outlast the first attempt but end before the retry does, so that one busy box
    // appears.
    occuper(4000ms);
    filet.ajouter(Reponse::reessayer);
    filet.ajouter(Reponse::ok);
    identifier();
    ASSERT_EQ(filet.boites().size(), 2u);
    EXPECT_EQ(filet.boites()[0].texte, occupe());
    EXPECT_EQ(filet.boites()[1].texte, QString::fromUtf8("Tu as terminé les leçons choisies."));
}

}
}
