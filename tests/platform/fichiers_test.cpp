// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fichiers.h"

#include "platform/verrou.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace norva {
namespace {

namespace fs = std::filesystem;
using tests::DossierTemp;

// Exercises the file layer on temporary folders: whole and partial reads and writes, replacement
// through a temporary file, removal of abandoned temporaries, name search without regard to case,
// and operations on folders. The DossierTemp helpers prepare and inspect the disk, so that the
// fichiers:: calls are judged from outside. The atomic-write tests share a hook, called with the
// temporary's path once its bytes are written and before the rename; EcritureAtomique clears it
// after each test.
std::string tousoctets()
{
    std::string octets;
    for (int i = 0; i < 256; ++i)
        octets += static_cast<char>(i);
    return octets + "\r\n\r\n";
}

// Names present in a folder, to see that nothing was left behind.
std::vector<std::string> contenu(const DossierTemp& d)
{
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(d.chemin()))
        noms.push_back(entree.path().filename().string());
    // Directory iteration has no set order, and the lists compared are sorted by byte.
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Runs a test inside another current folder and goes back afterwards.
class DansDossier {
public:
    // The old folder is saved before the change and restored by the destructor, even when an
    // ASSERT leaves the test early. Declare it after the DossierTemp, so that the process has left
    // the folder before the DossierTemp is destroyed.
    explicit DansDossier(const std::string& dossier) : avant_(fs::current_path()) { fs::current_path(dossier); }
    ~DansDossier() { fs::current_path(avant_); }

private:
    fs::path avant_;
};

TEST(Fichiers, ExistenceReadingAndLengthOfWholeFiles)
{
    DossierTemp d;
    d.ecrire("plein", tousoctets());
    d.ecrire("vide", "");
    fs::create_directory(d.chemin("dossier"));

    EXPECT_TRUE(fichiers::existe(d.chemin("plein")));
    EXPECT_TRUE(fichiers::existe(d.chemin("vide")));
    EXPECT_FALSE(fichiers::existe(d.chemin("absent")));
    EXPECT_FALSE(fichiers::existe(d.chemin("dossier")));

    EXPECT_EQ(fichiers::lire(d.chemin("plein")), tousoctets());
    // An empty file gives an empty string, unlike a missing file or a folder, which give no value.
    EXPECT_EQ(fichiers::lire(d.chemin("vide")), std::string());
    EXPECT_FALSE(fichiers::lire(d.chemin("absent")));
    EXPECT_FALSE(fichiers::lire(d.chemin("dossier")));

    EXPECT_EQ(fichiers::longueur(d.chemin("plein")), 260);
    EXPECT_EQ(fichiers::longueur(d.chemin("vide")), 0);
    EXPECT_FALSE(fichiers::longueur(d.chemin("absent")));
}

TEST(Fichiers, ReadsBytesAtAPositionCountedFromOne)
{
    DossierTemp d;
    d.ecrire("banque", "ABCDEFGHIJ");
    struct Cas {
        long position;
        std::size_t nombre;
        bool reussi;
        std::string attendu;
    };
    // With 10 bytes, 3 from position 8 end exactly on the last one, while 3 from position 9 would
    // need an 11th: the read fails as a whole instead of returning IJ.
    const Cas cas[] = {
        {1, 3, true, "ABC"},  {8, 3, true, "HIJ"},  {10, 1, true, "J"}, {4, 0, true, ""},
        {9, 3, false, ""},    {11, 1, false, ""},   {0, 2, false, ""},  {-5, 2, false, ""},
    };
    for (const auto& c : cas) {
        // Filled beforehand to show that a failed read empties it, so no old bytes can pass for a
        // result.
        std::string octets = "ancien";
        EXPECT_EQ(fichiers::lireoctets(d.chemin("banque"), c.position, c.nombre, octets), c.reussi)
            << c.position << "," << c.nombre;
        EXPECT_EQ(octets, c.attendu) << c.position << "," << c.nombre;
    }
    std::string octets;
    EXPECT_FALSE(fichiers::lireoctets(d.chemin("absent"), 1, 1, octets));
}

TEST(Fichiers, WritesBytesInPlaceAndOnlyThose)
{
    DossierTemp d;
    d.ecrire("banque", "ABCDEFGHIJ");
    EXPECT_TRUE(fichiers::ecrireoctets(d.chemin("banque"), 4, "xy"));
    EXPECT_EQ(d.lire("banque"), "ABCxyFGHIJ");
    // The length is given because the NUL would otherwise end the literal at once.
    EXPECT_TRUE(fichiers::ecrireoctets(d.chemin("banque"), 1, std::string("\0\xFF", 2)));
    // The literal is cut before C, a hex digit that \xFF would take in.
    EXPECT_EQ(d.lire("banque"), std::string("\0\xFF" "CxyFGHIJ", 10));
    // Past the end the file grows; a gap reads as NUL bytes.
    EXPECT_TRUE(fichiers::ecrireoctets(d.chemin("banque"), 11, "K"));
    // The file has 11 bytes by now, so writing at 14 leaves positions 12 and 13 as NUL.
    EXPECT_TRUE(fichiers::ecrireoctets(d.chemin("banque"), 14, "N"));
    EXPECT_EQ(d.lire("banque"), std::string("\0\xFF" "CxyFGHIJK\0\0N", 14));
    EXPECT_FALSE(fichiers::ecrireoctets(d.chemin("banque"), 0, "z"));
    EXPECT_EQ(fichiers::longueur(d.chemin("banque")), 14);
}

TEST(Fichiers, ByteWritesCreateAMissingFileOnlyWhenAsked)
{
    DossierTemp d;
    EXPECT_FALSE(fichiers::ecrireoctets(d.chemin("QUESTION.000"), 1, "abc"));
    EXPECT_FALSE(d.existe("QUESTION.000"));

    // Starting at position 4 of a new file puts three NUL bytes in front, as a gap does in an
    // existing one.
    EXPECT_TRUE(fichiers::ecrireoctets(d.chemin("QUESTION.000"), 4, "abc", fichiers::SiAbsent::creer));
    EXPECT_EQ(d.lire("QUESTION.000"), std::string("\0\0\0abc", 6));

    fs::create_directory(d.chemin("dossier"));
    EXPECT_FALSE(fichiers::ecrireoctets(d.chemin("dossier"), 1, "abc", fichiers::SiAbsent::creer));
    // SiAbsent::creer makes the file but not the folder it should lie in.
    EXPECT_FALSE(fichiers::ecrireoctets(d.chemin("manque/QUESTION.000"), 1, "abc", fichiers::SiAbsent::creer));
}

class EcritureAtomique : public ::testing::Test {
protected:
    // The hook outlives a test, and the tests' lambdas refer to their local variables: left in
    // place, it would run in a later write with references to variables that are gone.
    void TearDown() override { fichiers::essais::interrompreecriture({}); }
    DossierTemp d;
};

TEST_F(EcritureAtomique, ReplacesTheWholeFileAndLeavesNothingElse)
{
    // Longer than its replacement, so a write over the old bytes would leave a tail to be seen.
    d.ecrire("defaut", "un contenu bien plus long que le nouveau");
    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("defaut"), "court\r\n"));
    EXPECT_EQ(d.lire("defaut"), "court\r\n");
    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("nouveau"), tousoctets()));
    EXPECT_EQ(d.lire("nouveau"), tousoctets());
    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("vide"), ""));
    EXPECT_EQ(d.lire("vide"), "");
    EXPECT_EQ(contenu(d), (std::vector<std::string>{"defaut", "nouveau", "vide"}));
}

TEST_F(EcritureAtomique, AFailureBeforeTheRenameKeepsTheOldFileWhole)
{
    d.ecrire("MARCYDUP.EGL", "ancienne fiche\r\n");
    std::string temporaire;
    std::string contenutemporaire;
    // Returning false from the hook gives up the write just before the rename, as a failure at
    // that point would.
    fichiers::essais::interrompreecriture([&](const std::string& chemin) {
        temporaire = chemin;
        contenutemporaire = fichiers::lire(chemin).value_or("<absent>");
        return false;
    });

    EXPECT_FALSE(fichiers::ecrireatomique(d.chemin("MARCYDUP.EGL"), "nouvelle fiche\r\n"));

    // The new bytes were complete on disk, beside the old file, before the rename was due.
    EXPECT_EQ(fs::path(temporaire).parent_path(), fs::path(d.chemin("x")).parent_path());
    EXPECT_EQ(contenutemporaire, "nouvelle fiche\r\n");
    EXPECT_EQ(d.lire("MARCYDUP.EGL"), "ancienne fiche\r\n");
    EXPECT_EQ(contenu(d), std::vector<std::string>{"MARCYDUP.EGL"});
}

TEST_F(EcritureAtomique, FailsCleanlyWhenTheTargetCannotBeReplaced)
{
    EXPECT_FALSE(fichiers::ecrireatomique(d.chemin("manque/defaut"), "x"));
    // The target is a folder holding a file, so it cannot be replaced; the last check shows that
    // no temporary stays behind after such a failure.
    fs::create_directory(d.chemin("NORV#07"));
    d.ecrire("NORV#07/fiche", "garde");
    EXPECT_FALSE(fichiers::ecrireatomique(d.chemin("NORV#07"), "x"));
    EXPECT_EQ(d.lire("NORV#07/fiche"), "garde");
    EXPECT_EQ(contenu(d), std::vector<std::string>{"NORV#07"});
}

// A program killed in the middle of a write leaves its temporary behind; the next write into the
// folder removes the ones no program is writing any more.
class TemporairesAbandonnes : public EcritureAtomique {
protected:
    // A temporary as a write leaves it, last touched `age` ago.
    void laisser(const std::string& nom, std::chrono::seconds age)
    {
        d.ecrire(nom, "fiche interrompue\r\n");
        // Age is one of the things the clean-up looks at, so the time is set back by hand rather
        // than waited for.
        fs::last_write_time(d.chemin(nom), fs::file_time_type::clock::now() - age);
    }
};

TEST_F(TemporairesAbandonnes, TheNextWriteIntoTheFolderRemovesThem)
{
    const std::chrono::minutes vieux(5);
    // A temporary is named by a dot, its target's name, a dot, two numbers joined by a hyphen and
    // .tmp. None of these targets is the file written below: the clean-up covers the folder, not
    // one name.
    laisser(".MARCYDUP.EGL.4242-0.tmp", vieux);
    laisser(".PAUROY.ABC.17-99.tmp", vieux);
    laisser(".defaut.1-1.tmp", vieux);
    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("ELOC8COT.CLJ"), "nouvelle\r\n"));
    EXPECT_EQ(contenu(d), std::vector<std::string>{"ELOC8COT.CLJ"});
}

TEST_F(TemporairesAbandonnes, OnlyTheProgramsOwnOldAndUnlockedTemporariesGo)
{
    const std::chrono::minutes vieux(5);
    laisser(".MARCYDUP.EGL.4242-0.tmp", std::chrono::seconds(0)); // its writer may not lock
    laisser(".PAUROY.ABC.17-0.tmp", vieux);                      // a live writer holds it
    // The lock lasts as long as ecrivain, up to the end of the test and thus through the write
    // below. By its name and age alone this temporary would be removed.
    const Verrou ecrivain = Verrou::prendre(d.chemin(".PAUROY.ABC.17-0.tmp"), 0, 0, std::chrono::milliseconds(0));
    ASSERT_TRUE(ecrivain.tenu());
    // Each misses one part of the pattern: .tmp, the numbers, a number before the hyphen, the
    // leading dot, a number after the hyphen. Old and unlocked, they are spared by their names
    // alone.
    for (const char* autre : {".verrou", ".notes.tmp", ".a.b-1.tmp", "MARCYDUP.EGL.1-0.tmp", ".x.1-.tmp"})
        laisser(autre, vieux);

    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("ELOC8COT.CLJ"), "nouvelle\r\n"));
    EXPECT_EQ(contenu(d), (std::vector<std::string>{".MARCYDUP.EGL.4242-0.tmp", ".PAUROY.ABC.17-0.tmp", ".a.b-1.tmp",
                                                    ".notes.tmp", ".verrou", ".x.1-.tmp", "ELOC8COT.CLJ",
                                                    "MARCYDUP.EGL.1-0.tmp"}));
}

TEST_F(TemporairesAbandonnes, AWriterHoldsItsTemporaryUntilTheRename)
{
    bool tenuparecrivain = false;
    bool imbrique = false;
    fichiers::essais::interrompreecriture([&](const std::string& temporaire) {
        // The write to autre below calls this same hook again; without the flag it would nest
        // without end.
        if (imbrique)
            return true;
        imbrique = true;
        // Made old, so that the lock is what protects it from the clean-up of the inner write.
        fs::last_write_time(fs::path(temporaire), fs::file_time_type::clock::now() - std::chrono::minutes(5));
        // A lock that cannot be taken at once shows that the writer still holds its own.
        tenuparecrivain = !Verrou::prendre(temporaire, 0, 0, std::chrono::milliseconds(0)).tenu();
        // Another program writing meanwhile leaves this temporary alone.
        EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("autre"), "x"));
        // If the inner write had removed the temporary, false would give up the outer write and
        // the test would fail.
        return fichiers::existe(temporaire);
    });
    EXPECT_TRUE(fichiers::ecrireatomique(d.chemin("MARCYDUP.EGL"), "fiche\r\n"));
    EXPECT_TRUE(tenuparecrivain);
    EXPECT_EQ(d.lire("MARCYDUP.EGL"), "fiche\r\n");
}

TEST(Fichiers, FindsTheProgramFilesWithoutRegardToCase)
{
    DossierTemp d;
    d.ecrire("lecons.lec", "");
    d.ecrire("Sequence.Lec", "");
    d.ecrire("defaut", "");
    d.ecrire("DEFAUT", "");
    fs::create_directory(d.chemin("DESSINS.LEC"));

    EXPECT_EQ(fichiers::trouvernom(d.chemin(), "LECONS.LEC"), d.chemin("lecons.lec"));
    EXPECT_EQ(fichiers::trouvernom(d.chemin(), "SEQUENCE.LEC"), d.chemin("Sequence.Lec"));
    // Both spellings exist: an exact match wins, and for Defaut, which matches neither exactly,
    // the answer is DEFAUT, the first in byte order.
    EXPECT_EQ(fichiers::trouvernom(d.chemin(), "defaut"), d.chemin("defaut"));
    EXPECT_EQ(fichiers::trouvernom(d.chemin(), "DEFAUT"), d.chemin("DEFAUT"));
    EXPECT_EQ(fichiers::trouvernom(d.chemin(), "Defaut"), d.chemin("DEFAUT"));
    EXPECT_FALSE(fichiers::trouvernom(d.chemin(), "DESSINS.LEC")); // a folder is not a data file
    EXPECT_FALSE(fichiers::trouvernom(d.chemin(), "LECONS.LE"));

    // chemin() ends with a slash; once it is taken off, trouvernom() has to put the separator in.
    std::string sansbarre = d.chemin();
    sansbarre.pop_back();
    EXPECT_EQ(fichiers::trouvernom(sansbarre, "LECONS.LEC"), d.chemin("lecons.lec"));
    DansDossier ici(d.chemin());
    // An empty folder stands for the current one, and the name comes back without a folder in
    // front.
    EXPECT_EQ(fichiers::trouvernom("", "LECONS.LEC"), "lecons.lec");
}

TEST(Fichiers, WildcardsMatchWithoutRegardToCase)
{
    struct Cas {
        const char* nom;
        const char* motif;
        bool attendu;
    };
    // The dot is an ordinary character: ROVIVIZA does not match ROVIVIZA.*. For *ab? on abcabd the
    // star must pass over the early ab and stretch over abc. A question mark takes one byte, so é
    // written in UTF-8, two bytes, fails where \xE9 passes.
    const Cas cas[] = {
        {"LIVRE1.TXT", "*.TXT", true},      {"livre1.txt", "*.TXT", true},
        {"LIVRE1.TXT.BAK", "*.TXT", false}, {"TXT", "*.TXT", false},
        {".TXT", "*.TXT", true},            {"ROVIVIZA.001", "ROVIVIZA.*", true},
        {"roviviza.", "ROVIVIZA.*", true},  {"ROVIVIZA", "ROVIVIZA.*", false},
        {"livres.999", "livres.*", true},   {"LIVRESX", "LIVRES*", true},
        {"LIVRE", "LIVRES*", false},        {"A1.QST", "A?.QST", true},
        {"A.QST", "A?.QST", false},         {"AB1.QST", "A?.QST", false},
        {"abcabd", "*ab?", true},           {"aaa", "*a*a*a*", true},
        {"aa", "*a*a*a*", false},           {"x", "*", true},
        {"", "*", true},                    {"é.txt", "?.TXT", false},
        {"\xE9.txt", "?.TXT", true},        {"*.TXT", "*.TXT", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(fichiers::correspond(c.nom, c.motif), c.attendu) << c.nom << " ~ " << c.motif;
}

TEST(Fichiers, ListsMatchingFilesInAlphabeticalOrder)
{
    DossierTemp d;
    for (const char* nom : {"b.txt", "A.TXT", "c.Txt", "a.txt.bak", "Livres.1", "LIVRES.2", "note.qst"})
        d.ecrire(nom, "");
    fs::create_directory(d.chemin("dossier.txt"));

    EXPECT_EQ(fichiers::lister(d.chemin(), "*.TXT"), (std::vector<std::string>{"A.TXT", "b.txt", "c.Txt"}));
    // Order sets case aside: plain byte order would put LIVRES.2 before Livres.1.
    EXPECT_EQ(fichiers::lister(d.chemin(), "livres.*"), (std::vector<std::string>{"Livres.1", "LIVRES.2"}));
    EXPECT_EQ(fichiers::lister(d.chemin(), "*.QST"), std::vector<std::string>{"note.qst"});
    EXPECT_TRUE(fichiers::lister(d.chemin(), "ROVIVIZA.*").empty());
    EXPECT_TRUE(fichiers::lister(d.chemin("absent"), "*").empty());
}

TEST(Fichiers, PathsAreProgramTextAndNamesComeBackAsProgramText)
{
    DossierTemp d;
    // On disk the names are UTF-8; the program spells them in Windows-1252.
    fs::create_directory(d.chemin("Élèves"));
    d.ecrire("Élèves/Noël.txt", "fiche");
    d.ecrire("caf\xE9.txt", "x"); // not UTF-8: no Windows-1252 name leads back to it

    const std::string dossier = d.chemin("\xC9l\xE8ves");
    EXPECT_TRUE(fichiers::existe(dossier + "/No\xEBl.txt"));
    // Reading takes the name as spelled; finding it in another case is the work of trouvernom(),
    // as the next check shows.
    EXPECT_EQ(fichiers::lire(dossier + "/NO\xEBL.TXT"), std::nullopt);
    EXPECT_EQ(fichiers::trouvernom(dossier, "NO\xEBL.TXT"), dossier + "/No\xEBl.txt");
    EXPECT_EQ(fichiers::lister(dossier, "*.TXT"), std::vector<std::string>{"No\xEBl.txt"});
    EXPECT_EQ(fichiers::lister(d.chemin(), "*.TXT"), std::vector<std::string>{});

    EXPECT_TRUE(fichiers::creerdossier(d.chemin("Cr\xE9\xE9")));
    EXPECT_TRUE(fs::is_directory(d.chemin("Créé")));
    fs::remove(d.chemin("caf\xE9.txt")); // Qt could not remove it with the folder
}

TEST(Fichiers, FoldersAreCreatedOneLevelAndRemovedWhenEmpty)
{
    DossierTemp d;
    EXPECT_FALSE(fichiers::dossierexiste(d.chemin("NORV#07")));
    EXPECT_TRUE(fichiers::creerdossier(d.chemin("NORV#07")));
    EXPECT_TRUE(fichiers::dossierexiste(d.chemin("NORV#07/")));
    EXPECT_TRUE(fichiers::creerdossier(d.chemin("NORV#07"))); // already there
    EXPECT_TRUE(fichiers::creerdossier(d.chemin("NORV#07/")));
    EXPECT_FALSE(fichiers::creerdossier(d.chemin("ELEVES/CLASSE1"))); // one level only
    d.ecrire("fichier", "x");
    // A file already bearing the name is a failure, unlike a folder already there, and its content
    // stays.
    EXPECT_FALSE(fichiers::creerdossier(d.chemin("fichier")));
    EXPECT_FALSE(fichiers::dossierexiste(d.chemin("fichier")));
    EXPECT_EQ(d.lire("fichier"), "x");

    d.ecrire("NORV#07/MARCYDUP.EGL", "fiche");
    EXPECT_FALSE(fichiers::supprimerdossier(d.chemin("NORV#07")));
    EXPECT_EQ(d.lire("NORV#07/MARCYDUP.EGL"), "fiche");
    EXPECT_FALSE(fichiers::supprimerdossier(d.chemin("fichier")));
    EXPECT_TRUE(d.existe("fichier"));

    EXPECT_TRUE(fichiers::supprimer(d.chemin("NORV#07/MARCYDUP.EGL")));
    EXPECT_TRUE(fichiers::supprimerdossier(d.chemin("NORV#07")));
    EXPECT_FALSE(d.existe("NORV#07"));
    EXPECT_FALSE(fichiers::supprimerdossier(d.chemin("NORV#07")));
}

TEST(Fichiers, DeletesFilesButNeverFolders)
{
    DossierTemp d;
    d.ecrire("fiche", "x");
    fs::create_directory(d.chemin("vide"));
    EXPECT_TRUE(fichiers::supprimer(d.chemin("fiche")));
    EXPECT_FALSE(d.existe("fiche"));
    EXPECT_FALSE(fichiers::supprimer(d.chemin("fiche")));
    EXPECT_FALSE(fichiers::supprimer(d.chemin("vide")));
    EXPECT_TRUE(d.existe("vide"));
}

TEST(Fichiers, RenamingNeverReplacesAnotherFile)
{
    DossierTemp d;
    d.ecrire("livretit.txt", "liste");
    d.ecrire("livres.999", "autre");
    // A plain POSIX rename would replace livres.999 silently; here the call must refuse and leave
    // both files as they were.
    EXPECT_FALSE(fichiers::renommer(d.chemin("livretit.txt"), d.chemin("livres.999")));
    EXPECT_EQ(d.lire("livretit.txt"), "liste");
    EXPECT_EQ(d.lire("livres.999"), "autre");

    EXPECT_TRUE(fichiers::supprimer(d.chemin("livres.999")));
    EXPECT_TRUE(fichiers::renommer(d.chemin("livretit.txt"), d.chemin("livres.999")));
    EXPECT_EQ(d.lire("livres.999"), "liste");
    EXPECT_FALSE(d.existe("livretit.txt"));
    EXPECT_FALSE(fichiers::renommer(d.chemin("livretit.txt"), d.chemin("autre")));
}

TEST(Fichiers, FreeSpaceOfTheDriveHoldingAPath)
{
    DossierTemp d;
    const auto espace = fichiers::espacelibre(d.chemin());
    ASSERT_TRUE(espace);
    EXPECT_GT(*espace, 0u);
    // A folder still to be created is measured on the drive that will hold it.
    const auto avenir = fichiers::espacelibre(d.chemin("EXTRAIT/SOUS"));
    ASSERT_TRUE(avenir);
    EXPECT_NEAR(static_cast<double>(*avenir), static_cast<double>(*espace), 1e9); // others write meanwhile
}

TEST(Fichiers, CurrentFolderEndsWithASlash)
{
    DossierTemp d;
    DansDossier ici(d.chemin());
    const std::string courant = fichiers::dossiercourant();
    // The slash lets a file name be appended directly, as the last check does.
    EXPECT_EQ(courant.back(), '/');
    EXPECT_EQ(fs::path(courant).parent_path(), fs::current_path());
    d.ecrire("defaut", "x");
    EXPECT_TRUE(fichiers::existe(courant + "defaut"));
}

}
}
