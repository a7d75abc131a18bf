// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/inscriptionregles.h"

#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"
#include "learner/sequences.h"
#include "learner/verroueleve.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace norva {
namespace {

// Registers, modifies, lists and deletes learners in a temporary folder, then compares the files
// on disk and the state in g with what is expected. Inscriptions prepares the folders and the
// sequence file; Modifications adds two learners and reloads one, so that g agrees with her file
// before a card is compared with it. A card goes in through inscrire or modifier and an Issue
// comes out; relu then reads the file into a fresh Module11, so that values left in g cannot hide
// a bad write. Accented texts are UTF-8 here and cp1252 in the code under test, hence w going in
// and versutf8 coming out.
std::string w(const char* utf8) { return cp1252(reinterpret_cast<const char8_t*>(utf8)); }

// Answers no to the offer to try again, so a write that fails ends the call at once instead of
// looping.
const DemandeReessai personne = [](const std::string&) { return false; };

// A learners' folder with group 7 opened, and a sequence file whose sequence 2 is "B1 B2".
class Inscriptions : public ::testing::Test {
protected:
    // The order matters: the group's path is derived from dossiereleves, and the parent folder has
    // to exist before the group's own. Group 7 is the folder NORV#07 that the tests write into by
    // name.
    Inscriptions()
    {
        g.dossierlogiciel = dossier.chemin();
        g.dossiereleves = dossier.chemin("eleves/");
        g.dossiergroupe = *dossierdugroupe(g.dossiereleves, 7);
        fichiers::creerdossier(g.dossiereleves);
        fichiers::creerdossier(g.dossiergroupe);
        // Blank everywhere means no title and no lessons, so sequence 1 exists in the file but has
        // an empty list. Titles take 25 characters each, which puts that of sequence 2 at offset
        // 25; positionsequence counts from 1, hence the - 1 for a string offset.
        std::string sequences(taillesequences, ' ');
        sequences.replace(25, 7, "Lecture");
        sequences.replace(positionsequence(2) - 1, 4, "BeBf");
        dossier.ecrire("SEQUENCE.LEC", sequences);
    }

    // The two last values of the card are motsrestent = 0 and avecquilles = -1. Tests that change
    // an option rely on these starting values to make a card that differs.
    Issue inscrit(const char* prenom, const char* nom, int sequence = 2)
    {
        return inscrire(g, Carte{w(prenom), w(nom), sequence, 0, -1}, personne);
    }

    // The error code is checked without stopping the test, so the fields returned after a failed
    // read are those of whatever lirefiche left; the path in the message tells which file it was.
    Module11 relu(const std::string& chemin) const
    {
        Module11 fiche;
        lirefiche(fiche, chemin, false);
        EXPECT_EQ(fiche.codeerreur, 0) << chemin;
        return fiche;
    }

    // Declared before g because the constructor fills g with paths inside this folder.
    tests::DossierTemp dossier;
    Module11 g;
};

TEST(CasesDeLaFiche, EachBoxHasItsCheckAndItsMessage)
{
    // The sequence numbers offered to the teacher, with a gap after 2: 20 is accepted because it
    // is in the list, 3 is refused though it is smaller.
    const std::vector<int> valides = {0, 1, 2, 20};
    struct Cas {
        Case quelle;
        const char* texte;
        bool remplie;
        const char* message;
    };
    // Blanks around a name do not count and two characters are needed: "  Al  " passes, " A " does
    // not. A sequence box has two refusals: text that gives no number gets the same message as an
    // empty box, while a number missing from the list is quoted back as a number, so "07" is
    // reported as 7. The eleven digits of the last case are more than a 32-bit int can hold.
    const Cas cas[] = {
        {Case::groupe, "7", true, ""},
        {Case::groupe, "", false, "Écrire le numéro du groupe."},
        {Case::prenom, "  Al  ", true, ""},
        {Case::prenom, " A ", false, "Écrire le prénom de l'élève."},
        {Case::nom, "", false, "Écrire le nom de l'élève."},
        {Case::sequence, "0", true, ""},
        {Case::sequence, "20", true, ""},
        {Case::sequence, "", false, "Écrire  le numéro d'une séquence de leçons."},
        {Case::sequence, "3", false, "Écrire un des numéros ci-dessus.\r\nLa séquence 3 n'existe pas."},
        {Case::sequence, "07", false, "Écrire un des numéros ci-dessus.\r\nLa séquence 7 n'existe pas."},
        // Text that is not a number, typed nowhere but pasted maybe, is refused without a throw.
        {Case::sequence, "1a", false, "Écrire  le numéro d'une séquence de leçons."},
        {Case::groupe, "99999999999", false, "Écrire le numéro du groupe."},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(caseremplie(c.quelle, w(c.texte), valides), c.remplie) << c.texte;
        // A box that is filled has no message to compare, so its entry in the table is left empty.
        if (!c.remplie)
            EXPECT_EQ(versutf8(messagecase(c.quelle, w(c.texte), "\r\n")), c.message) << c.texte;
    }
}

TEST(PanneauDesSequences, ListsBooksOnlyThenEveryTitledSequence)
{
    // 32 titles of 25 characters make 800. Title n starts at (n - 1) * 25, so offsets 0, 50 and
    // 775 are sequences 1, 3 and 32. The replaced lengths must equal the inserted ones or the
    // later titles would shift: "Début du primaire" is 17 bytes once in cp1252, but 18 in UTF-8.
    std::string titres(800, ' ');
    titres.replace(0, 17, w("Début du primaire"));
    titres.replace(50, 3, "Fin");
    // The last title fills its 25 characters, with no blank after it, which checks that the
    // reading goes right up to the end of the text.
    titres.replace(775, 25, std::string(25, 'X'));
    const PanneauSequences panneau = panneausequences(titres);
    EXPECT_EQ(versutf8(panneau.entete), "Choisir le numéro d'une des séquences de leçons ci-dessous.");
    // Numbers are right-aligned on three characters. Sequence 2 is blank and gets no line, yet 3
    // keeps its own number: lines and valides match by index, not by sequence number.
    EXPECT_EQ(panneau.lignes, (std::vector<std::string>{"  0 : NORVA-LIVRES seulement", w("  1 : Début du primaire"),
                                                        "  3 : Fin", " 32 : " + std::string(25, 'X')}));
    EXPECT_EQ(panneau.valides, (std::vector<int>{0, 1, 3, 32}));

    // A sequence file that cannot be read leaves the books only.
    EXPECT_EQ(panneausequences(std::string(800, ' ')).valides, std::vector<int>{0});
    // A text shorter than 800 characters, here an empty one, must not be read past its end; the
    // line for the books is still there.
    EXPECT_EQ(panneausequences("").lignes.size(), 1u);
}

TEST_F(Inscriptions, EmptyGroupFoldersAreRemovedAndNotListed)
{
    // With group 7 from the fixture there are four empty folders. Files then go into 3 and 99,
    // which leaves 7 and 12 to be removed.
    for (int groupe : {3, 12, 99})
        fichiers::creerdossier(*dossierdugroupe(g.dossiereleves, groupe));
    dossier.ecrire("eleves/NORV#03/MARCYDUP.EGL", "x");
    dossier.ecrire("eleves/NORV#99/MARCYDUP.EGL", "x");
    dossier.ecrire("eleves/NORV#05", "a file, not a group");
    // Listing has a side effect: groupescrees deletes the empty group folders as it goes, so this
    // call has to come before the checks on folders 7 and 12.
    EXPECT_EQ(groupescrees(g.dossiereleves), (std::vector<int>{3, 99}));
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(g.dossiereleves, 7)));
    EXPECT_FALSE(fichiers::dossierexiste(*dossierdugroupe(g.dossiereleves, 12)));
    // A plain file bearing a group's name is neither listed nor deleted.
    EXPECT_TRUE(dossier.existe("eleves/NORV#05"));
    EXPECT_EQ(groupescrees(dossier.chemin("nulle part/")), std::vector<int>{});
}

TEST_F(Inscriptions, AGroupListsItsLearnersFilesOnly)
{
    ASSERT_EQ(inscrit("Marie", "Dupont"), Issue::ecrite);
    ASSERT_EQ(inscrit("Zoé", "Arsenault"), Issue::ecrite);
    dossier.ecrire("eleves/NORV#07/.cache", "Cachee\r\nPas\r\n");
    dossier.ecrire("eleves/NORV#07/SANSNOM.AAA", "\r\n\r\n");
    // Damaged after its names: listed, the report tells what it holds.
    dossier.ecrire("eleves/NORV#07/ABIME.AAA", "Paul\r\nRoy\r\n 3 ");
    // A name left from another group: liregroupe must replace the lists, not add to them.
    g.listenoms = {"ANCIEN"};
    liregroupe(g);
    // The order is that of the file names, not of the learners' names: ABIME, then MARCYDUP, then
    // Zoé's file. Both lists share their indexes, so entry i of one belongs to entry i of the
    // other. The file starting with a dot and the one whose two names are empty are left out.
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"Roy Paul", "Dupont Marie", w("Arsenault Zoé")}));
    EXPECT_EQ(g.listefichiers, (std::vector<std::string>{g.dossiergroupe + "ABIME.AAA", g.dossiergroupe + "MARCYDUP.EGL",
                                                         g.dossiergroupe + nomfichiereleve(w("Zoé"), "Arsenault")}));
}

TEST_F(Inscriptions, AtMost51FilesAreRead)
{
    // Two files more than the limit, so that stopping at 51 cannot be confused with having read
    // them all.
    for (int i = 0; i < 53; ++i)
        dossier.ecrire("eleves/NORV#07/F" + std::to_string(100 + i), "Prenom\r\nNom" + std::to_string(i) + "\r\n");
    liregroupe(g);
    EXPECT_EQ(g.listenoms.size(), 51u);
}

TEST_F(Inscriptions, ANewLearnerStartsHisSequenceWithNothingElse)
{
    // What the learner registered before him left in the globals.
    g.etatlecons.assign(550, 'x');
    g.nblivres = 4;
    g.dernierslivres = "LIVRE";
    g.vitesselecture = 90;
    g.tempsaffichage = 2.5;
    g.rangliste = 3;
    g.listelecons = "AeAf";
    g.couleurfond = 0xFF;
    // The options are the reverse of those inscrit gives, -1 then 0, so the values found in the
    // file below can come from this card alone.
    ASSERT_EQ(inscrire(g, Carte{"Marie", "Dupont", 2, -1, 0}, personne), Issue::ecrite);
    EXPECT_EQ(g.fichiereleve, g.dossiergroupe + "MARCYDUP.EGL");
    const Module11 fiche = relu(g.fichiereleve);
    EXPECT_EQ(fiche.prenomeleve, "Marie");
    EXPECT_EQ(fiche.nomeleve, "Dupont");
    // All 550 lesson states are back to '#', though g held 'x' in each of them.
    EXPECT_EQ(fiche.etatlecons, std::string(550, '#'));
    // The list comes from sequence 2 of the file, without the blanks that follow it, and replaces
    // the "AeAf" left in g.
    EXPECT_EQ(fiche.listelecons, "BeBf");
    EXPECT_EQ(fiche.numsequence, 2);
    EXPECT_EQ(fiche.rangliste, 0);
    EXPECT_EQ(fiche.tempsaffichage, 0);
    EXPECT_EQ(fiche.nblivres, 0);
    EXPECT_EQ(fiche.dernierslivres, "");
    EXPECT_EQ(fiche.vitesselecture, 0);
    EXPECT_EQ(fiche.motsrestent, -1);
    EXPECT_EQ(fiche.avecquilles, 0);
    EXPECT_EQ(fiche.couleurfond, 0xC0C000);
    // inscrire updates both lists itself; liregroupe was not called.
    EXPECT_EQ(g.listenoms, std::vector<std::string>{"Dupont Marie"});
    EXPECT_EQ(g.listefichiers, std::vector<std::string>{g.fichiereleve});

    // Books only, and without any sequence file: no run at all, not the one before.
    fichiers::supprimer(dossier.chemin("SEQUENCE.LEC"));
    // g still holds Marie's "BeBf" here, so a list that was not cleared would show up in Paul's
    // file.
    ASSERT_EQ(inscrit("Paul", "Roy", 0), Issue::ecrite);
    EXPECT_EQ(relu(g.fichiereleve).listelecons, "");
    EXPECT_EQ(relu(g.fichiereleve).numsequence, 0);
}

TEST_F(Inscriptions, NamesDifferingByAccentsHyphensOrSpacesClash)
{
    struct Cas {
        const char* premier[2];
        const char* second[2];
    };
    // In each pair the second spelling leads to the same file as the first. The three pairs do not
    // clash with one another, so the group ends with three learners.
    const Cas cas[] = {
        {{"Éloïse", "Côté"}, {"eloïse", "COTE"}},
        {{"Jean-Luc", "Lévesque"}, {"JEAN LUC", "LEVESQUE"}},
        {{"Marie Ève", "St-Onge"}, {"MARIEEVE", "ST ONGE"}},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(inscrit(c.premier[0], c.premier[1]), Issue::ecrite) << c.premier[0];
        // Taken after the first of the pair is written: a refused learner must neither add a file
        // nor remove one.
        const auto avant = fichiers::lister(g.dossiergroupe, "*");
        EXPECT_EQ(inscrit(c.second[0], c.second[1]), Issue::doublon) << c.second[0];
        EXPECT_EQ(fichiers::lister(g.dossiergroupe, "*"), avant);
    }
    EXPECT_EQ(g.listenoms.size(), 3u);
    // A file name in small letters, from another computer, clashes too.
    dossier.ecrire("eleves/NORV#07/ala7roy.cqf", "Al\r\nRoy\r\n");
    EXPECT_EQ(inscrit("AL", "ROY"), Issue::doublon);
}

TEST_F(Inscriptions, AFailedWriteTheTeacherGivesUpLeavesNoLearner)
{
    // The folder does not exist, so the write fails. The answer no is asked for once and ends the
    // attempt, and the learner must not be in the list since he has no file.
    g.dossiergroupe = dossier.chemin("absent/");
    int questions = 0;
    const Issue issue = inscrire(g, Carte{"Marie", "Dupont", 2, 0, 0}, [&](const std::string&) {
        ++questions;
        return false;
    });
    EXPECT_EQ(issue, Issue::abandon);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(g.listenoms.empty());
}

// The learner as the modification card loads him.
class Modifications : public Inscriptions {
protected:
    // Registering Paul last leaves g on his file. lireinscrit brings it back to Marie's before the
    // changes below are written, otherwise they would go into Paul's. EXPECT is used because the
    // ASSERT macros return from the function, which a constructor does not allow.
    Modifications()
    {
        inscrit("Marie", "Dupont");
        inscrit("Paul", "Roy");
        liregroupe(g);
        // Marie has worked: results, a run under way, display times.
        EXPECT_TRUE(lireinscrit(g, g.dossiergroupe + "MARCYDUP.EGL"));
        g.etatlecons[0] = 'x';
        g.rangliste = 1;
        g.tempsaffichage = 1.5;
        g.tempsquilles = 2;
        g.nblivres = 3;
        ecrirefiche(g, g.fichiereleve, personne);
        // Read again after the write, so that g holds what the file holds, as when the teacher
        // opens the card.
        EXPECT_TRUE(lireinscrit(g, g.fichiereleve));
    }

    // A card equal to what g holds. Tests change one or two of its fields, so that any difference
    // modifier finds is theirs.
    Carte carte() const { return Carte{g.prenomeleve, g.nomeleve, g.numsequence, g.motsrestent, g.avecquilles}; }
};

TEST_F(Modifications, AccentsOnlyKeepTheFileAndTakeTheNewNames)
{
    Carte c = carte();
    c.prenom = w("MARIÉ");
    c.nom = w("DÛPONT");
    ASSERT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    // The accents do not change the file name, so the write is made in place: no second file for
    // Marie, and the group's lock file stays beside the learners' files.
    EXPECT_EQ(fichiers::lister(g.dossiergroupe, "*"),
              (std::vector<std::string>{".verrou", "MARCYDUP.EGL", nomfichiereleve("Paul", "Roy")}));
    const Module11 fiche = relu(g.dossiergroupe + "MARCYDUP.EGL");
    EXPECT_EQ(fiche.prenomeleve, w("MARIÉ"));
    EXPECT_EQ(fiche.etatlecons[0], 'x');
    EXPECT_EQ(fiche.rangliste, 1);
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{w("DÛPONT MARIÉ"), "Roy Paul"}));
}

// While the teacher has the card open, the child plays on another computer and his results are
// saved: the card's change is made on the file as it is then, not as it was when opened.
TEST_F(Modifications, WhatTheChildDidSinceTheCardWasOpenedIsKept)
{
    Carte c = carte();
    // A second Module11 plays the other computer. g is deliberately not told of this write and
    // still has nblivres = 3.
    Module11 ailleurs;
    lirefiche(ailleurs, g.fichiereleve, false);
    ailleurs.etatlecons[1] = 'y';
    ailleurs.nblivres = 4;
    ecrirefiche(ailleurs, g.fichiereleve, personne);

    // Without a changed option modifier would find the card unchanged and write nothing.
    c.motsrestent = -1;
    ASSERT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    const Module11 fiche = relu(g.fichiereleve);
    EXPECT_EQ(fiche.motsrestent, -1);
    // The 'x' was there when the card was opened, the 'y' came later. Finding both, and 4 books
    // rather than 3, shows that the card's change was applied to the file read again, not to the
    // copy in g.
    EXPECT_EQ(fiche.etatlecons.substr(0, 2), "xy");
    EXPECT_EQ(fiche.nblivres, 4);
}

TEST_F(Modifications, ALearnerAtWorkOnAnotherComputerIsWaitedForAndTheTeacherMayGiveUp)
{
    // Held in a named object so that the lock lasts through the call to modifier; a temporary
    // would be gone before it.
    const Verrou ailleurs = verrouillereleve(g.fichiereleve, {});
    ASSERT_TRUE(ailleurs.tenu());
    const std::string avant = dossier.lire("eleves/NORV#07/MARCYDUP.EGL");
    std::vector<std::string> messages;
    Carte c = carte();
    c.motsrestent = -1;
    EXPECT_EQ(modifier(g, c, 2, [&](const std::string& m) { messages.push_back(m); return false; }), Issue::abandon);
    // One question was put, and it names the file in use. Answering no gives abandon and leaves
    // the file byte for byte as it was.
    EXPECT_EQ(messages, std::vector<std::string>{fichieroccupe("MARCYDUP.EGL")});
    EXPECT_EQ(dossier.lire("eleves/NORV#07/MARCYDUP.EGL"), avant);
}

// A group's lock file that is a folder cannot be locked: the change is refused rather than made
// without the lock, and nothing is written.
TEST_F(Modifications, AGroupLockThatCannotBeOpenedRefusesTheChange)
{
    // The lock file has to go first, since a folder cannot be created under a name already taken
    // by a file.
    std::filesystem::remove(g.dossiergroupe + ".verrou");
    std::filesystem::create_directory(g.dossiergroupe + ".verrou");
    const std::string avant = dossier.lire("eleves/NORV#07/MARCYDUP.EGL");
    Carte c = carte();
    c.nom = "Tremblay";
    // Issue::sansverrou differs from abandon: it tells that the lock could not be had, not that
    // the teacher gave up.
    EXPECT_EQ(modifier(g, c, 2, personne), Issue::sansverrou);
    EXPECT_EQ(dossier.lire("eleves/NORV#07/MARCYDUP.EGL"), avant);
    EXPECT_FALSE(fichiers::existe(g.dossiergroupe + nomfichiereleve("Marie", "Tremblay")));
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"Dupont Marie", "Roy Paul"}));
}

TEST_F(Modifications, ANewNameRenamesTheFileAndMovesTheEntry)
{
    Carte c = carte();
    c.nom = "Tremblay";
    ASSERT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    const std::string nouveau = g.dossiergroupe + nomfichiereleve("Marie", "Tremblay");
    EXPECT_EQ(g.fichiereleve, nouveau);
    EXPECT_FALSE(fichiers::existe(g.dossiergroupe + "MARCYDUP.EGL"));
    // The results follow the learner into the new file.
    EXPECT_EQ(relu(nouveau).nblivres, 3);
    // Marie goes from index 0 to index 1, and her path must move with her or the lists would no
    // longer match.
    EXPECT_EQ(g.listenoms, (std::vector<std::string>{"Roy Paul", "Tremblay Marie"}));
    EXPECT_EQ(g.listefichiers[1], nouveau);
}

TEST_F(Modifications, TheNameOfAnotherLearnerIsRefusedAndNothingChanges)
{
    const auto avant = dossier.lire("eleves/NORV#07/MARCYDUP.EGL");
    Carte c = carte();
    c.prenom = "PAUL";
    c.nom = "ROY";
    // A second change in the same card: avecquilles staying at -1 shows that a refused card is not
    // applied in part.
    c.avecquilles = 0;
    EXPECT_EQ(modifier(g, c, 2, personne), Issue::doublon);
    EXPECT_EQ(g.prenomeleve, "Marie");
    EXPECT_EQ(g.fichiereleve, g.dossiergroupe + "MARCYDUP.EGL");
    EXPECT_EQ(g.avecquilles, -1);
    EXPECT_EQ(dossier.lire("eleves/NORV#07/MARCYDUP.EGL"), avant);
    EXPECT_EQ(relu(g.dossiergroupe + nomfichiereleve("Paul", "Roy")).prenomeleve, "Paul");
}

TEST_F(Modifications, ANewSequenceResetsTheRunAndTheDisplayTimesOnly)
{
    Carte c = carte();
    c.numsequence = 1;
    ASSERT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    const Module11 fiche = relu(g.fichiereleve);
    // Sequence 1 is blank in the fixture's file, so the new list is empty. The position in the
    // list and the two display times belonged to the old run and return to 0; lesson states and
    // books do not depend on the sequence and stay.
    EXPECT_EQ(fiche.numsequence, 1);
    EXPECT_EQ(fiche.listelecons, "");
    EXPECT_EQ(fiche.rangliste, 0);
    EXPECT_EQ(fiche.tempsaffichage, 0);
    EXPECT_EQ(fiche.tempsquilles, 0);
    EXPECT_EQ(fiche.etatlecons[0], 'x');
    EXPECT_EQ(fiche.nblivres, 3);

    // Options alone keep the run.
    ASSERT_TRUE(lireinscrit(g, g.dossiergroupe + nomfichiereleve("Paul", "Roy")));
    // Paul was registered with a position of 0, which could not be told from a reset, so he is
    // first moved to 1.
    g.rangliste = 1;
    ecrirefiche(g, g.fichiereleve, personne);
    ASSERT_TRUE(lireinscrit(g, g.fichiereleve));
    c = carte();
    c.motsrestent = -1;
    ASSERT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    EXPECT_EQ(relu(g.fichiereleve).motsrestent, -1);
    EXPECT_EQ(relu(g.fichiereleve).rangliste, 1);
}

TEST_F(Modifications, NothingChangedWritesNothing)
{
    // With the file gone, any write would bring it back. The comparison is with g, so a card
    // without change is answered without needing the file.
    fichiers::supprimer(g.fichiereleve);
    EXPECT_EQ(modifier(g, carte(), 2, personne), Issue::inchangee);
    EXPECT_FALSE(fichiers::existe(g.fichiereleve));
}

// A rename that cannot be written leaves the learner as his file holds him, so that trying again
// compares the card with the file and writes the change.
TEST_F(Modifications, AFailedWriteLeavesTheLearnerAsHisFileHoldsHim)
{
    Carte c = carte();
    c.prenom = "Maria";
    int essais = 0;
    // False makes the write fail and true lets it through: the first call gives 1 > 1, false, and
    // the later ones true. The second modifier can therefore succeed with the hook still in place.
    fichiers::essais::interrompreecriture([&](const std::string&) { return ++essais > 1; });
    EXPECT_EQ(modifier(g, c, 2, personne), Issue::abandon);
    EXPECT_EQ(g.prenomeleve, "Marie");
    EXPECT_EQ(g.fichiereleve, g.dossiergroupe + "MARCYDUP.EGL");
    EXPECT_EQ(g.tempsaffichage, 1.5);
    EXPECT_EQ(modifier(g, c, 2, personne), Issue::ecrite);
    // The hook refers to the local essais, so it must be removed before the test ends.
    fichiers::essais::interrompreecriture({});
    EXPECT_EQ(relu(g.fichiereleve).prenomeleve, "Maria");
    EXPECT_FALSE(fichiers::existe(g.dossiergroupe + "MARCYDUP.EGL"));
}

TEST_F(Inscriptions, ChosenLearnersAreDeletedUntilOneResists)
{
    for (const char* prenom : {"Anne", "Bruno", "Chloe", "David"})
        inscrit(prenom, "Martin");
    liregroupe(g);
    // A copy, because supprimerchoisis takes entries out of g.listefichiers and the checks below
    // need the original indexes 0 to 3.
    const std::vector<std::string> fichiersavant = g.listefichiers;
    // Bruno's file went away meanwhile: deleting him fails, Anne is gone, David stays.
    fichiers::supprimer(fichiersavant[1]);
    EXPECT_FALSE(supprimerchoisis(g, {0, 1, 3}));
    EXPECT_FALSE(fichiers::existe(fichiersavant[0]));
    EXPECT_TRUE(fichiers::existe(fichiersavant[3]));
    // Deletion goes in the order given and stops at the first failure. Anne's entry is removed,
    // but Bruno's stays although his file is missing, and index 3 is not reached.
    EXPECT_EQ(g.listefichiers, (std::vector<std::string>{fichiersavant[1], fichiersavant[2], fichiersavant[3]}));

    // The indexes are those of the list as it stands at the call, now Bruno, Chloe, David: 1 and 2
    // are Chloe and David, and removing the first must not shift the second.
    EXPECT_TRUE(supprimerchoisis(g, {1, 2}));
    EXPECT_EQ(g.listefichiers, std::vector<std::string>{fichiersavant[1]});
    EXPECT_FALSE(fichiers::existe(fichiersavant[3]));
}

TEST_F(Inscriptions, AGroupAndAllGroupsAreDeletedWithTheirFolders)
{
    inscrit("Marie", "Dupont");
    // A file that is not a learner's must go too, or the folder could not be removed.
    dossier.ecrire("eleves/NORV#07/.cache", "x");
    const std::string autre = *dossierdugroupe(g.dossiereleves, 12);
    fichiers::creerdossier(autre);
    dossier.ecrire("eleves/NORV#12/PAUB1ROY.CAH", "x");
    dossier.ecrire("eleves/autre.txt", "kept");

    EXPECT_TRUE(supprimergroupe(g.dossiergroupe));
    EXPECT_FALSE(fichiers::dossierexiste(g.dossiergroupe));
    EXPECT_TRUE(fichiers::dossierexiste(autre));

    fichiers::creerdossier(g.dossiergroupe);
    dossier.ecrire("eleves/NORV#07/MARCYDUP.EGL", "x");
    // Group 7 is put back first so that two groups are there to delete; the file beside them
    // belongs to no group and must remain.
    supprimertouslesgroupes(g.dossiereleves);
    EXPECT_EQ(groupescrees(g.dossiereleves), std::vector<int>{});
    EXPECT_FALSE(fichiers::dossierexiste(autre));
    EXPECT_EQ(dossier.lire("eleves/autre.txt"), "kept");
}

TEST(MessagesDesInscriptions, TextsAsTheTeacherReadsThem)
{
    const std::string fl = "\r\n";
    EXPECT_EQ(versutf8(messagedoublon(fl)),
              "Dans ce groupe, un autre élève\r\na le même prénom et le même nom.\r\n\r\n"
              "Ajouter un nombre au prénom ou au nom\r\npour distinguer ces deux élèves.");
    // Plain ASCII has the same bytes in cp1252 and UTF-8, so these two need no conversion.
    EXPECT_EQ(messagecomplet(7, fl), "Le groupe 7 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
    EXPECT_EQ(messagevide(0, fl), "Le groupe 0 est vide.\r\n\r\nChoisir un autre groupe.");
    // The first argument is glued to "un", which gives "un nom" or "une inscription"; the second
    // is the article and the third the ending of "choisi". The last text gets its own paragraph,
    // and when it is empty no blank lines trail.
    EXPECT_EQ(versutf8(aidechoix(" nom", "le", "", "", fl)),
              "Pour choisir un nom, le pointer avec la souris ou le placer dans la fenêtre et appuyer sur la barre "
              "d'espacement.\r\n\r\nPour annuler un nom déjà choisi, le sélectionner une seconde fois.");
    EXPECT_EQ(versutf8(aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.", fl)),
              "Pour choisir une inscription, la pointer avec la souris ou la placer dans la fenêtre et appuyer sur "
              "la barre d'espacement.\r\n\r\nPour annuler une inscription déjà choisie, la sélectionner une seconde "
              "fois.\r\n\r\nOn peut effectuer plusieurs choix.");
    EXPECT_EQ(versutf8(enteteliste(12)), "Noms des 12 élèves");
    // The count is shown for 12 but left out for 0 and 1, where the plural would not fit.
    EXPECT_EQ(versutf8(enteteliste(1)), "Noms des élèves");
    EXPECT_EQ(versutf8(enteteliste(0)), "Noms des élèves");
    EXPECT_EQ(versutf8(nomaffiche(w(" Zoé "), " Arsenault")), "Arsenault Zoé");
}

}
}
