// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/journal.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

using tests::DossierTemp;

// Two files of a folder: one that exists, one that the change creates past a gap.
class JournalDeuxFichiers : public testing::Test {
protected:
    void SetUp() override { d.ecrire("index.liv", std::string(120, 'a')); }

    Journal changement() const
    {
        Journal j(d.chemin(".journal"));
        j.ecrire("index.liv", 60, std::string(60, 'b'));
        j.ecrire("index.liv", 180, std::string(60, 'c'));
        j.ecrire("QUESTION.001", 10, "nouveau");
        return j;
    }

    void attendrenouveau() const
    {
        EXPECT_EQ(d.lire("index.liv"), std::string(60, 'a') + std::string(60, 'b') + std::string(60, '\0') +
                                           std::string(60, 'c'));
        EXPECT_EQ(d.lire("QUESTION.001"), std::string(10, '\0') + "nouveau");
        EXPECT_FALSE(d.existe(".journal"));
    }

    void attendreancien() const
    {
        EXPECT_EQ(d.lire("index.liv"), std::string(120, 'a'));
        EXPECT_FALSE(d.existe("QUESTION.001"));
        EXPECT_FALSE(d.existe(".journal"));
    }

    DossierTemp d;
};

TEST_F(JournalDeuxFichiers, ValidatingMakesEveryWriteAndRemovesTheJournal)
{
    Journal j = changement();
    ASSERT_TRUE(j.valider());
    attendrenouveau();
    EXPECT_TRUE(j.vide());
}

TEST_F(JournalDeuxFichiers, LaterWritesOfTheSameBytesWin)
{
    Journal j(d.chemin(".journal"));
    j.ecrire("index.liv", 0, "xxxx");
    j.ecrire("index.liv", 2, "yy");
    ASSERT_TRUE(j.valider());
    EXPECT_EQ(d.lire("index.liv"), "xxyy" + std::string(116, 'a'));
}

// A program stopped while writing its journal left it cut at some byte: nothing of it was begun
// on the files, which stay as they were. A program stopped after its journal was whole, at any
// point of the changes, has them finished by the next one.
TEST_F(JournalDeuxFichiers, AJournalCutAtAnyByteIsDroppedAndAWholeOneIsCarriedOut)
{
    const std::string octets = changement().contenu();
    ASSERT_FALSE(octets.empty());
    for (std::size_t coupe = 0; coupe < octets.size(); ++coupe) {
        SCOPED_TRACE(coupe);
        d.ecrire(".journal", octets.substr(0, coupe));
        EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::annulee);
        attendreancien();
    }
    d.ecrire(".journal", octets);
    d.ecrire("index.liv", std::string(60, 'a') + std::string(30, 'b')); // stopped half-way through
    EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::achevee);
    attendrenouveau();
    EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::aucune);
}

TEST_F(JournalDeuxFichiers, ADamagedJournalIsDroppedWithoutTouchingAnyFile)
{
    const std::string octets = changement().contenu();
    for (const std::size_t position : {std::size_t{0}, std::size_t{20}, octets.size() / 2, octets.size() - 1}) {
        std::string abime = octets;
        abime[position] = static_cast<char>(abime[position] ^ 0x40);
        d.ecrire(".journal", abime);
        EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::annulee) << position;
        attendreancien();
    }
}

// Records padded with spaces are journalled as the padding's byte and length, not byte by byte.
TEST(Journal, RunsOfOneByteAreJournalledShortAndWrittenWhole)
{
    DossierTemp d;
    const std::string fiche = "Question ?\\oui\\non" + std::string(7000, ' ') + "fin" + std::string(63, '*') + "x";
    Journal j(d.chemin(".journal"));
    j.ecrire("QUESTION.000", 7160, fiche);
    EXPECT_LT(j.contenu().size(), 400u);
    ASSERT_TRUE(j.valider());
    EXPECT_EQ(d.lire("QUESTION.000"), std::string(7160, '\0') + fiche);
}

TEST(Journal, NamesThatWouldLeaveTheFolderAreRefused)
{
    DossierTemp d;
    for (const std::string nom : {"../evade", "sous/fichier", "..", ".", ""}) {
        Journal j(d.chemin(".journal"));
        j.ecrire(nom, 0, "x");
        EXPECT_TRUE(j.contenu().empty()) << nom;
        EXPECT_FALSE(j.valider()) << nom;
        EXPECT_FALSE(d.existe(".journal"));
    }
}

// A full disk, as the kernel reports it to a program whose files may not grow beyond a size.
// Run in a child process, whose exit code tells what `valider` returned.
int validerauplus(const Journal& modele, rlim_t octets)
{
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{octets, octets};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        Journal j = modele;
        ::_exit(j.valider() ? 0 : 1);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

TEST_F(JournalDeuxFichiers, AFullDiskLeavesEveryFileAsItWas)
{
    // The journal itself does not fit.
    EXPECT_EQ(validerauplus(changement(), 100), 1);
    attendreancien();
    // The journal fits, the growth of index.liv far past its end does not.
    Journal loin = changement();
    loin.ecrire("index.liv", 5000, "loin");
    ASSERT_LT(loin.contenu().size(), 2000u);
    EXPECT_EQ(validerauplus(loin, 2000), 1);
    attendreancien();
    EXPECT_EQ(validerauplus(changement(), 1 << 20), 0);
    attendrenouveau();
}

// A journal left by a program that stopped is finished before the next change is begun; when that
// change then fails, the files go back to what the finished journal made of them.
TEST_F(JournalDeuxFichiers, AJournalLeftBehindIsFinishedBeforeTheNextChangeWhichMayFail)
{
    d.ecrire(".journal", changement().contenu());
    Journal loin(d.chemin(".journal"));
    loin.ecrire("index.liv", 5000, "loin");
    EXPECT_EQ(validerauplus(loin, 2000), 1);
    attendrenouveau();
}

// A whole journal stays until its changes are all made: a file it names that cannot be opened
// leaves it in place, files as they are, for a later try to finish.
TEST_F(JournalDeuxFichiers, AWholeJournalWhoseFileCannotBeOpenedStaysUntilItIsFinished)
{
    d.ecrire(".journal", changement().contenu());
    // The program that stopped had made the first write only.
    d.ecrire("index.liv", std::string(60, 'a') + std::string(60, 'b'));
    std::filesystem::create_directory(d.chemin("QUESTION.001"));
    for (int essai = 0; essai < 2; ++essai) {
        EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::echec);
        EXPECT_TRUE(d.existe(".journal"));
        EXPECT_EQ(d.lire("index.liv"), std::string(60, 'a') + std::string(60, 'b'));
    }
    Journal suivant(d.chemin(".journal"));
    suivant.ecrire("index.liv", 0, "z");
    EXPECT_FALSE(suivant.valider());
    EXPECT_TRUE(d.existe(".journal"));

    std::filesystem::remove(d.chemin("QUESTION.001"));
    EXPECT_EQ(reprendrejournal(d.chemin(".journal")), Reprise::achevee);
    attendrenouveau();
}

}
}
