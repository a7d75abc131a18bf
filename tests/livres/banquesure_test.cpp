// SPDX-License-Identifier: GPL-3.0-or-later
// The bank's files stay whole and agree with one another whatever happens around a write: a
// record cut short, another computer writing meanwhile, a full disk, a huge or damaged file, a
// change left unfinished by a program that stopped.
#include "livres/accesbanque.h"
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

// Builds a full-size record from an index entry, spaces up to taillefiche and a single item. The
// padding comes first because the item is then placed inside a string that already has its final
// length.
std::string fichede(const std::string& code, const std::string& titre)
{
    std::string fiche = enregistrementindex(code, titre, 1, 3) + std::string(taillefiche - tailleindex, ' ');
    placeritem(fiche, 1, "Qui mange la galette ?\\Le loup\\Le chat\\Le chien");
    return fiche;
}

class BanqueSure : public testing::Test {
protected:
    // The fixture is built anew for each test, so each starts with its own folder and with tables
    // that have loaded nothing.
    BanqueSure() { g.dossierlogiciel = d.chemin(); }

    // The number is a request: creerquestionnaire may store the record elsewhere and then changes
    // m.numquestionnaire, which is why tests read it again after the call.
    void creer(Module11& m, int numero, const std::string& code, const std::string& titre = "Un livre")
    {
        m.numquestionnaire = numero;
        m.fichequestionnaire = fichede(code, titre);
        creerquestionnaire(m);
    }

    // Every bank file's bytes, to tell that nothing changed.
    std::map<std::string, std::string> fichiers() const
    {
        std::map<std::string, std::string> tout;
        for (const auto& entree : std::filesystem::directory_iterator(d.chemin()))
            tout[entree.path().filename().string()] = d.lire(entree.path().filename().string());
        // The lock file is no part of the bank's contents and may appear as soon as a write is
        // tried. A journal left behind stays in the map and would show up as a difference.
        tout.erase(".index.liv.verrou");
        return tout;
    }

    tests::DossierTemp d;
    Module11 g;
};

TEST_F(BanqueSure, ALastRecordCutShortIsCompletedOnDiskAsTheTablesLoadedIt)
{
    // 60 + 60 + 50 = 170 bytes: the third entry lacks its last 10.
    d.ecrire("index.liv", enregistrementindex("UN", "Premier", 0, 0) + enregistrementindex("DEUX", "Second", 0, 0) +
                              enregistrementindex("TROIS", "Troisieme", 0, 0).substr(0, 50));
    chargerindex(g);
    // Numbers start at 0, so 2 is the cut entry: it counts as a record, and the next new number is
    // 3.
    ASSERT_EQ(g.dernierindex, 2);
    creer(g, numeronouveau(g), "NEUF");
    ASSERT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.numquestionnaire, 3);

    const std::string index = d.lire("index.liv");
    // Entry 3 belongs at byte 180. Written there with nothing done first, it would leave bytes 170
    // to 179 as a hole that reads as NULs.
    ASSERT_EQ(index.size(), 240u);
    EXPECT_EQ(index.substr(170, 10), std::string(10, ' ')) << "the cut record is padded with spaces, not NUL bytes";
    // A second module loads everything from the disk, to compare it with the tables that g updated
    // in memory while writing.
    Module11 relu;
    relu.dossierlogiciel = d.chemin();
    chargerindex(relu);
    EXPECT_EQ(relu.dernierindex, g.dernierindex);
    EXPECT_EQ(relu.indexcodes, g.indexcodes);
    EXPECT_EQ(relu.indextitres, g.indextitres);
    EXPECT_EQ(relu.indexsuites, g.indexsuites);
}

TEST_F(BanqueSure, ANumberTakenByAnotherComputerMeanwhileIsNotWrittenOver)
{
    creer(g, 0, "UN");
    libererquestionnaire(g, 1);
    // g loads its tables before the other module writes, so they still show number 1 as free when
    // g asks for a number further down.
    chargerindex(g);
    Module11 autre;
    autre.dossierlogiciel = d.chemin();
    chargerindex(autre);
    creer(autre, numeronouveau(autre), "AUTRE");
    ASSERT_EQ(autre.numquestionnaire, 1);

    creer(g, numeronouveau(g), "MIEN", "Le mien");
    ASSERT_EQ(g.codeerreur, 0);
    // Number 1 was taken in the meantime, so the record went to 2 and g was told of it through
    // numquestionnaire.
    EXPECT_EQ(g.numquestionnaire, 2);
    EXPECT_EQ(lirequestionnaire(g, 1).code, "AUTRE");
    const Questionnaire mien = lirequestionnaire(g, 2);
    EXPECT_EQ(mien.code, "MIEN");
    EXPECT_EQ(mien.fiche.substr(0, 8), "MIEN    ");
    EXPECT_EQ(g.indexcodes[2], "MIEN    ");
    EXPECT_EQ(g.indexcodes[1], "AUTRE   ") << "the tables show what the other computer put there";

    // Number 0 is occupied too, but by the same code: this is a correction, and moving it would
    // leave the book in the bank twice.
    creer(g, 0, "UN", "Le meme livre, corrige");
    EXPECT_EQ(g.numquestionnaire, 0) << "a questionnaire of the same code stays where it is";
}

// A full disk, as the kernel reports it to a program whose files may not grow beyond a size: the
// write is tried in a child process, whose exit code is `codeerreur`.
int ecrireauplus(const Module11& modele, int numero, rlim_t octets)
{
    // The size limit applies to a whole process, so it is set in a child and the test program
    // keeps its own.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        // By default this signal ends a process that passes the limit. Ignored, it lets the write
        // return an error, as a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{octets, octets};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        Module11 m;
        m.dossierlogiciel = modele.dossierlogiciel;
        m.numquestionnaire = numero;
        m.fichequestionnaire = fichede("PLEIN", "Sur un disque plein");
        // The child must leave through _exit just after this: returning would have it run the
        // remaining tests as a second test program.
        ecrirequestionnaire(m);
        ::_exit(m.codeerreur);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    // A child ended by a signal gives -1, which cannot be mistaken for a reported error (1) or a
    // success (0).
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

TEST_F(BanqueSure, AWriteFailingOnAFullDiskLeavesTheBankExactlyAsItWas)
{
    creer(g, 0, "UN");
    creer(g, 1, "DEUX");
    const auto avant = fichiers();
    // 4000 bytes stop the journal itself. 100000 let it through, and the index too (151 * 60 =
    // 9060), but not QUESTION.000, where record 150 starts at 150 * 7160 = 1074000.
    for (const rlim_t limite : {rlim_t{4000}, rlim_t{100000}}) {
        SCOPED_TRACE(limite);
        // Questionnaire 150 grows QUESTION.000 to a megabyte; the journal alone takes 7 kB.
        EXPECT_EQ(ecrireauplus(g, 150, limite), 1);
        EXPECT_EQ(fichiers(), avant);
    }
    // The same write succeeds under a limit of 16 MiB, which shows that the size caused the
    // failures above.
    EXPECT_EQ(ecrireauplus(g, 150, 1 << 24), 0);
    EXPECT_EQ(lirequestionnaire(g, 150).code, "PLEIN");
}

TEST_F(BanqueSure, OnlyTheTwentyThousandRecordsOfAHugeIndexAreRead)
{
    std::string index;
    for (int n = 0; n < maxquestionnaires; ++n)
        index += enregistrementindex("L" + std::to_string(n), "Livre", 0, 0);
    d.ecrire("index.liv", index);
    // A record far beyond the bank, and a file of 4 GiB that holds no bytes on the disk.
    const int fd = ::open(d.chemin("index.liv").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string loin = enregistrementindex("LOIN", "Hors de la banque", 0, 0);
    // Byte 1800000, past the 20000 * 60 = 1200000 bytes that count as the bank.
    ASSERT_EQ(::pwrite(fd, loin.data(), loin.size(), 30000L * 60), 60);
    // Extending the file costs no disk space, but reading it whole would take 4 GiB of memory. The
    // L matters: 4 << 30 does not fit in an int.
    ASSERT_EQ(::ftruncate(fd, 4L << 30), 0);
    ::close(fd);

    EXPECT_EQ(chercherlivre(g, "LOIN"), -1);
    // The last number allowed is still found, so the limit does not cut one record too early.
    EXPECT_EQ(chercherlivre(g, "L19999"), 19999);
    EXPECT_EQ(nombrequestionnaires(g), maxquestionnaires);
    chargerindex(g);
    EXPECT_EQ(g.dernierindex, maxquestionnaires - 1);
    // With the 20000 numbers taken, a new code has nowhere to go, and -1 says so.
    EXPECT_EQ(placeimport(g, "NOUVEAU").numero, -1);
}

TEST_F(BanqueSure, AChangeLeftUnfinishedByAProgramThatStoppedIsFinishedBeforeTheBankIsRead)
{
    creer(g, 0, "ANCIEN", "L'ancien titre");
    // What a program stopped after writing its journal leaves: the journal, and maybe a part of
    // its changes.
    Journal journal(cheminjournalbanque(g));
    // A journal entry is a file name, an offset and the bytes to put there. Only the first
    // tailleentete bytes of the index entry are replaced.
    journal.ecrire("index.liv", 0, enregistrementindex("NOUVEAU", "Le nouveau titre", 1, 3).substr(0, tailleentete));
    journal.ecrire("QUESTION.000", 0, fichede("NOUVEAU", "Le nouveau titre"));
    // Written as a plain file, without applying it. The name has to be the one the bank looks for,
    // or the change would never be found.
    d.ecrire(".index.liv.journal", journal.contenu());
    // The index as an interrupted write could leave it: the new code, but half a title and the
    // wrong levels. Finishing the change must write over it.
    d.ecrire("index.liv", enregistrementindex("NOUVEAU", "Le", 0, 0));

    // A simple read is enough to have the pending change finished first.
    const Questionnaire q = lirequestionnaire(g, 0);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(q.code, "NOUVEAU");
    EXPECT_EQ(q.titre, "Le nouveau titre");
    EXPECT_EQ(q.fiche, fichede("NOUVEAU", "Le nouveau titre"));
    // Once applied, the journal must go: kept, it could be applied again over later changes.
    EXPECT_FALSE(d.existe(".index.liv.journal"));
}

TEST_F(BanqueSure, ABankHeldTooLongByAnotherComputerAsksWhetherToWaitAgain)
{
    creer(g, 0, "UN");
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t autre = ::fork();
    if (autre == 0) {
        // The child holds the lock for as long as v lives, and it then sleeps in pause until it is
        // killed.
        const Verrou v = Verrou::prendre(cheminverroubanque(g), 0, 1, std::chrono::seconds(1));
        (void)!::write(tube[1], v.tenu() ? "o" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char pret = 0;
    // This read blocks until the child has answered, so the bank is surely held before the first
    // attempt to write.
    ASSERT_EQ(::read(tube[0], &pret, 1), 1);
    ASSERT_EQ(pret, 'o');

    std::vector<std::string> messages;
    // Plays the user: gives up the first time, agrees to wait the second. The child is killed and
    // waited for before true is returned, so its lock is gone when the new attempt starts.
    g.reessaiverrou = [&](const std::string& message) {
        messages.push_back(message);
        if (messages.size() == 1)
            return false;
        ::kill(autre, SIGKILL);
        ::waitpid(autre, nullptr, 0);
        return true;
    };
    ajouterlecteur(g, 0, 4);
    EXPECT_EQ(g.codeerreur, 1) << "the user gave up: nothing written";
    EXPECT_EQ(lireentete(d.lire("index.liv")).lecteurs, 0);
    ajouterlecteur(g, 0, 4);
    EXPECT_EQ(g.codeerreur, 0) << "the other computer let go while the user was asked";
    // One reader and not two: the attempt given up left no trace.
    EXPECT_EQ(lireentete(d.lire("index.liv")).lecteurs, 1);
    // One question for each of the two calls.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], fichieroccupe("index.liv"));
    ::close(tube[0]);
    ::close(tube[1]);
}

}
}
