// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/fichiereleve.h"

#include "platform/fichiers.h"
#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace norva {
namespace {

using tests::DossierTemp;

// Checks how a learner's globals are saved to a file of 39 CRLF-ended lines, read back and
// deleted. One sample learner and its expected lines serve most tests, which alter a few fields or
// lines and compare the rest through tables of member pointers. The outcome is read from
// codeerreur: 0 for success, 1 for a file that cannot be opened, written or deleted, 2 for a
// damaged one. Failed writes are forced through a hook in fichiers::essais, and the retry
// questions they raise get scripted answers.
const std::string messageecriture = "Impossible d'\xE9" "crire sur le disque.";

std::string etatexemple()
{
    std::string etat(550, '#');
    // A status character is the percent plus 48: 0x94 is 148, 'b' is 98 and '0' is 48. Lessons
    // never done keep '#'.
    etat[0] = '\x94'; // 100 %
    etat[1] = 'b';    // 50 %
    etat[50] = '0';   // 0 %, first lesson of activity B
    return etat;
}

// A learner in the middle of a lesson, every global away from its initial value.
Module11 eleveexemple()
{
    Module11 g;
    // A hex escape swallows every hex digit that follows it. L, S and T are none, so these names
    // need no split literal, while in the message above the c of "crire" would have joined the
    // escape.
    g.prenomeleve = "\xC9LO\xCFSE"; // ÉLOÏSE
    g.nomeleve = "C\xD4T\xC9";      // CÔTÉ
    g.rangliste = 3;
    g.activite = 2;
    // 8453888 in decimal, so this line must take more than a 16-bit number.
    g.couleurfond = 0x80FF00;
    g.listelecons = "AeAfCdEh";
    g.numsequence = 4;
    g.etatlecons = etatexemple();
    g.pointslecon = 7;
    g.avecquilles = -1;
    g.nblivres = 12;
    g.imagefelicite = 2;
    g.tempsquilles = 1.5;
    g.certificatdu = -1;
    g.dernierslivres = "0123 4567";
    g.codeslus = "0123,4567";
    // The inner quotes are deliberate: they are written as they are, neither doubled nor escaped,
    // and reading must still find the end of the text.
    g.reprise = "dit \"oui\"";
    g.imagejumeaux = 1;
    g.historiqueitems = "0459";
    g.itemcourant = 3;
    g.tempsaffichage = 1.23;
    g.bonnesreponses = 5;
    g.progreslecon = 6;
    g.seriecourante = 2;
    g.questionsposees = 8;
    g.imagesplacees = "1\x80\x9B";
    g.caractereslus = 412;
    // Becomes 123450 hundredths, beyond 16 bits, unlike the other two times of the sample.
    g.tempslecture = 1234.5;
    g.motsrestent = -1;
    g.vitesselecture = 57;
    g.vitesseinitiale = 41;
    g.nbquestionnaires = 9;
    return g;
}

// The file of eleveexemple, line by line.
const std::vector<std::string> lignesexemple = {
    "\xC9LO\xCFSE", "C\xD4T\xC9", " 3 ", " 2 ", " 8453888 ", "AeAfCdEh", " 4 ", etatexemple(),
    " 7 ", "-1 ", " 12 ", " 2 ", " 150 ", "-1 ", "\"0123 4567\"", "\"0123,4567\"",
    "\"dit \"oui\"\"", " 1 ", "0459", " 3 ", " 123 ", " 5 ", " 6 ", " 2 ", " 8 ", "1\x80\x9B",
    " 412 ", " 123450 ", "-1 ", " 57 ", " 41 ", "", "", "", " 9 ", " 0 ", " 0 ", " 0 ", " 0 "};

// The last line gets its CRLF too, as the byte-for-byte comparisons expect.
std::string assembler(const std::vector<std::string>& lignes)
{
    std::string octets;
    for (const auto& ligne : lignes)
        octets += ligne + "\r\n";
    return octets;
}

// Every global the file holds, by kind, to compare two learners field by field.
const std::pair<const char*, std::string Module11::*> textes[] = {
    {"prenomeleve", &Module11::prenomeleve}, {"nomeleve", &Module11::nomeleve},
    {"listelecons", &Module11::listelecons}, {"etatlecons", &Module11::etatlecons},
    {"dernierslivres", &Module11::dernierslivres}, {"codeslus", &Module11::codeslus},
    {"reprise", &Module11::reprise}, {"historiqueitems", &Module11::historiqueitems},
    {"imagesplacees", &Module11::imagesplacees}};
// A global added to the file must also be added to one of these tables, or memeeleve will not
// compare it. codeerreur is left out because it reports the outcome of a call and is not stored.
const std::pair<const char*, int Module11::*> entiers[] = {
    {"rangliste", &Module11::rangliste}, {"activite", &Module11::activite},
    {"couleurfond", &Module11::couleurfond}, {"numsequence", &Module11::numsequence},
    {"pointslecon", &Module11::pointslecon}, {"avecquilles", &Module11::avecquilles},
    {"nblivres", &Module11::nblivres}, {"imagefelicite", &Module11::imagefelicite},
    {"certificatdu", &Module11::certificatdu}, {"imagejumeaux", &Module11::imagejumeaux},
    {"itemcourant", &Module11::itemcourant}, {"bonnesreponses", &Module11::bonnesreponses},
    {"progreslecon", &Module11::progreslecon}, {"seriecourante", &Module11::seriecourante},
    {"questionsposees", &Module11::questionsposees}, {"caractereslus", &Module11::caractereslus},
    {"motsrestent", &Module11::motsrestent}, {"vitesselecture", &Module11::vitesselecture},
    {"vitesseinitiale", &Module11::vitesseinitiale}, {"nbquestionnaires", &Module11::nbquestionnaires}};
// Kept apart from the integers because times are compared with EXPECT_DOUBLE_EQ, which tolerates
// the last bits lost when hundredths are divided back.
const std::pair<const char*, double Module11::*> temps[] = {
    {"tempsquilles", &Module11::tempsquilles}, {"tempsaffichage", &Module11::tempsaffichage},
    {"tempslecture", &Module11::tempslecture}};

// Uses EXPECT throughout, so one run names all the globals that differ instead of stopping at the
// first.
void memeeleve(const Module11& lu, const Module11& attendu)
{
    for (const auto& [nom, champ] : textes)
        EXPECT_EQ(lu.*champ, attendu.*champ) << nom;
    for (const auto& [nom, champ] : entiers)
        EXPECT_EQ(lu.*champ, attendu.*champ) << nom;
    for (const auto& [nom, champ] : temps)
        EXPECT_DOUBLE_EQ(lu.*champ, attendu.*champ) << nom;
}

// One global, named as in the tables above.
void memechamp(const Module11& lu, const Module11& attendu, const std::string& nom, const char* contexte)
{
    // A name found in none of the three tables compares nothing, so the caller's spelling must
    // match them exactly.
    for (const auto& [n, champ] : textes) {
        if (nom == n) {
            EXPECT_EQ(lu.*champ, attendu.*champ) << contexte << ": " << nom;
        }
    }
    for (const auto& [n, champ] : entiers) {
        if (nom == n) {
            EXPECT_EQ(lu.*champ, attendu.*champ) << contexte << ": " << nom;
        }
    }
    for (const auto& [n, champ] : temps) {
        if (nom == n) {
            EXPECT_DOUBLE_EQ(lu.*champ, attendu.*champ) << contexte << ": " << nom;
        }
    }
}

// Records each question and answers with the next scripted answer (Cancel when none is left).
struct Questions {
    // The returned callback keeps a pointer to this object, which must therefore outlive it.
    // Callbacks made by several calls share the same answers and the same record of questions.
    DemandeReessai demande()
    {
        return [this](const std::string& message) {
            posees.push_back(message);
            if (reponses.empty())
                return false;
            // The value has to be copied out before the erase: front() of a vector<bool> gives a
            // proxy to a bit, and erasing shifts the bits under it.
            const bool reessayer = reponses.front();
            reponses.erase(reponses.begin());
            return reessayer;
        };
    }
    std::vector<bool> reponses;
    std::vector<std::string> posees;
};

// Google Test builds a new fixture for each test, so the folder object, the scripted answers and
// the recorded questions are not carried from one test to the next.
class FicheEleve : public ::testing::Test {
protected:
    // The hook outlives the fixture, and some tests install one that refers to their local
    // counter. Clearing it here, even after a failed assertion, keeps it from acting on a later
    // test's writes.
    void TearDown() override { fichiers::essais::interrompreecriture({}); }

    // Lists what the folder really holds, so that a stray temporary or a file created by mistake
    // shows up. Directory order is unspecified; a caller expecting several names would have to
    // sort them.
    std::vector<std::string> contenudossier() const
    {
        std::vector<std::string> noms;
        for (const auto& entree : std::filesystem::directory_iterator(d.chemin()))
            noms.push_back(entree.path().filename().string());
        return noms;
    }

    DossierTemp d;
    Questions questions;
};

TEST_F(FicheEleve, WritesThe39LinesByteForByte)
{
    Module11 g = eleveexemple();
    // Starting from 1 shows that a successful write resets the code and does not merely leave it
    // alone.
    g.codeerreur = 1;
    ecrirefiche(g, d.chemin("ELOC8COT.CLJ"), questions.demande());
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(d.lire("ELOC8COT.CLJ"), assembler(lignesexemple));
    EXPECT_TRUE(questions.posees.empty());
}

TEST_F(FicheEleve, ReadsEveryLineIntoItsGlobal)
{
    ASSERT_EQ(lignesexemple.size(), 39u);
    d.ecrire("ELOC8COT.CLJ", assembler(lignesexemple));
    Module11 g;
    // The last argument selects the reading: false takes the whole file, true only the two names.
    lirefiche(g, d.chemin("ELOC8COT.CLJ"), false);
    EXPECT_EQ(g.codeerreur, 0);
    memeeleve(g, eleveexemple());
}

TEST_F(FicheEleve, RoundTripKeepsEveryGlobal)
{
    Module11 nouveau;
    // Both names are needed, since ecrirefiche writes nothing without them.
    nouveau.prenomeleve = "AL";
    nouveau.nomeleve = "ROY";
    Module11 limites = eleveexemple();
    // These values sit on the edge of what their lines hold: 32767 and -32768 for 16 bits, and
    // 21474836.47, which is 2147483647 hundredths, for 32 bits. One step further would be clamped
    // or refused.
    limites.rangliste = 32767;
    limites.numsequence = -32768;
    limites.couleurfond = 0xFFFFFF;
    limites.tempslecture = 21474836.47;
    limites.tempsaffichage = 4.5; // the longest display time a lesson leads to
    limites.tempsquilles = 0.01;
    limites.listelecons = std::string(800, 'A');

    for (const Module11& eleve : {eleveexemple(), nouveau, limites}) {
        // ecrirefiche changes codeerreur in the learner it is given, so it works on a copy and the
        // original stays as the reference.
        Module11 ecrit = eleve;
        ecrirefiche(ecrit, d.chemin("fiche"), questions.demande());
        // Stops here on failure; otherwise the read below could pick up the previous learner,
        // saved under the same name.
        ASSERT_EQ(ecrit.codeerreur, 0);
        Module11 lu;
        lirefiche(lu, d.chemin("fiche"), false);
        EXPECT_EQ(lu.codeerreur, 0) << eleve.prenomeleve;
        memeeleve(lu, eleve);
    }
}

TEST_F(FicheEleve, TimesAreStoredInRoundedHundredths)
{
    struct Cas {
        double tempsquilles, tempsaffichage, tempslecture;
        const char *ligne13, *ligne21, *ligne28;
        double relu13, relu21, relu28;
    };
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // up to 38. Rounding halves upwards would give 13 for the first.
    const Cas cas[] = {
        {1.234, 1.234, 1.234, " 123 ", " 123 ", " 123 ", 1.23, 1.23, 1.23},
        // Exact halves go to the even hundredth.
        {0.125, 0.375, 0.125, " 12 ", " 38 ", " 12 ", 0.12, 0.38, 0.12},
        {0.0, 2.0, 987.654, " 0 ", " 200 ", " 98765 ", 0.0, 2.0, 987.65},
    };
    for (const auto& c : cas) {
        Module11 g = eleveexemple();
        g.tempsquilles = c.tempsquilles;
        g.tempsaffichage = c.tempsaffichage;
        g.tempslecture = c.tempslecture;
        ecrirefiche(g, d.chemin("fiche"), questions.demande());
        std::vector<std::string> lignes = lignesexemple;
        lignes[12] = c.ligne13;
        lignes[20] = c.ligne21;
        lignes[27] = c.ligne28;
        EXPECT_EQ(d.lire("fiche"), assembler(lignes)) << c.tempsaffichage;

        Module11 lu;
        lirefiche(lu, d.chemin("fiche"), false);
        EXPECT_DOUBLE_EQ(lu.tempsquilles, c.relu13);
        EXPECT_DOUBLE_EQ(lu.tempsaffichage, c.relu21);
        EXPECT_DOUBLE_EQ(lu.tempslecture, c.relu28);
    }
}

TEST_F(FicheEleve, QuotedLinesKeepEverythingBetweenTheFirstAndLastCharacter)
{
    struct Cas {
        std::string ligne;
        std::string lu;
    };
    // The first and last characters go whatever they are, quotes or not: "  12 " loses one space
    // at each end and becomes " 12". A line of one character or none gives an empty text, not an
    // error.
    const Cas cas[] = {
        {"\"\"", ""},
        {"\"", ""},
        {"", ""},
        {"\"a\"b\"", "a\"b"},
        {"\"\"\"\"", "\"\""},
        {"\"x, y\"", "x, y"},
        {"  12 ", " 12"},
    };
    for (const auto& c : cas) {
        std::vector<std::string> lignes = lignesexemple;
        lignes[14] = c.ligne;
        lignes[15] = c.ligne;
        lignes[16] = c.ligne;
        d.ecrire("fiche", assembler(lignes));
        Module11 g = eleveexemple();
        // A text already in place shows that an empty result was really stored and not just
        // skipped.
        g.dernierslivres = g.codeslus = g.reprise = "avant";
        lirefiche(g, d.chemin("fiche"), false);
        EXPECT_EQ(g.codeerreur, 0) << c.ligne;
        EXPECT_EQ(g.dernierslivres, c.lu) << c.ligne;
        EXPECT_EQ(g.codeslus, c.lu) << c.ligne;
        EXPECT_EQ(g.reprise, c.lu) << c.ligne;
        EXPECT_EQ(g.imagejumeaux, 1) << "the next line is read as line 18";
    }
}

TEST_F(FicheEleve, MissingFileGivesOneAndChangesNothing)
{
    Module11 g = eleveexemple();
    lirefiche(g, d.chemin("ABSENT.AAA"), false);
    EXPECT_EQ(g.codeerreur, 1);
    // The learner in memory must survive a failed opening, so that a wrong path does not wipe him.
    memeeleve(g, eleveexemple());
    lirefiche(g, d.chemin("ABSENT.AAA"), true);
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(FicheEleve, ShortOrDamagedFileGivesTwoAndKeepsWhatWasRead)
{
    // Reading starts over a learner with the initial values (and other names).
    Module11 avant;
    // Names unlike those of the sample, so that the case of the empty file can tell a kept name
    // from a read one.
    avant.prenomeleve = "AL";
    avant.nomeleve = "ROY";
    const Module11 exemple = eleveexemple();

    struct Cas {
        const char* quoi;
        // Damages a copy of the sample lines before they are written.
        std::function<void(std::vector<std::string>&)> abimer;
        std::size_t lus; // globals, in file order, that take the file's value
    };
    const Cas cas[] = {
        {"empty file", [](auto& l) { l.clear(); }, 0},
        {"only the names", [](auto& l) { l.resize(2); }, 2},
        {"cut after line 10", [](auto& l) { l.resize(10); }, 10},
        {"cut inside the quoted lines", [](auto& l) { l.resize(15); }, 15},
        {"last line missing", [](auto& l) { l.resize(38); }, 32},
        {"letters for a number", [](auto& l) { l[8] = "sept"; }, 8},
        {"number beyond 16 bits", [](auto& l) { l[2] = " 40000 "; }, 2},
        {"time beyond 32 bits", [](auto& l) { l[27] = " 2147483648 "; }, 27},
    };
    // The globals in file order (the reserved lines hold none).
    const std::vector<std::string> ordre = {
        "prenomeleve", "nomeleve", "rangliste", "activite", "couleurfond", "listelecons",
        "numsequence", "etatlecons", "pointslecon", "avecquilles", "nblivres", "imagefelicite",
        "tempsquilles", "certificatdu", "dernierslivres", "codeslus", "reprise", "imagejumeaux",
        "historiqueitems", "itemcourant", "tempsaffichage", "bonnesreponses", "progreslecon",
        "seriecourante", "questionsposees", "imagesplacees", "caractereslus", "tempslecture",
        "motsrestent", "vitesselecture", "vitesseinitiale", "nbquestionnaires"};

    for (const auto& c : cas) {
        std::vector<std::string> lignes = lignesexemple;
        c.abimer(lignes);
        d.ecrire("fiche", assembler(lignes));
        Module11 g = avant;
        lirefiche(g, d.chemin("fiche"), false);
        EXPECT_EQ(g.codeerreur, 2) << c.quoi;

        for (std::size_t k = 0; k < ordre.size(); ++k) {
            // Globals before the damage come from the file, while the others must keep the value
            // they had before the call, not fall back to zero or empty.
            const Module11& attendu = k < c.lus ? exemple : avant;
            memechamp(g, attendu, ordre[k], c.quoi);
        }
    }
}

// A child must not lose his results over a status line of another length: the line is read as
// it is, the lessons it does not reach count as never done, and the rest of the file is read.
TEST_F(FicheEleve, AStatusLineOfAnotherLengthIsReadAsItIs)
{
    struct Cas {
        const char* quoi;
        std::string ligne;
        std::string attendu;
    };
    const std::string etat = etatexemple();
    // A short line is filled with '#' up to 550 characters. Cutting at 51 keeps slots 0 to 50, the
    // last of which is activity B's first lesson, and the sample has only '#' beyond it. A longer
    // line is not cut: 551 characters stay 551.
    const Cas cas[] = {
        {"one character short", etat.substr(0, 549), etat},
        {"cut after activity B's first lesson", etat.substr(0, 51), etat},
        {"empty", "", std::string(550, '#')},
        {"one character more", etat + "#", etat + "#"},
    };
    for (const auto& c : cas) {
        std::vector<std::string> lignes = lignesexemple;
        lignes[7] = c.ligne;
        d.ecrire("fiche", assembler(lignes));
        Module11 g;
        lirefiche(g, d.chemin("fiche"), false);
        EXPECT_EQ(g.codeerreur, 0) << c.quoi;
        EXPECT_EQ(g.etatlecons, c.attendu) << c.quoi;
        EXPECT_EQ(g.nbquestionnaires, 9) << c.quoi;
    }
}

TEST_F(FicheEleve, HeaderReadTakesOnlyTheNames)
{
    d.ecrire("complet", assembler(lignesexemple));
    d.ecrire("deuxlignes", "MARIE\r\nDUPONT\r\n");
    d.ecrire("unenom", "MARIE\r\n");

    // The same learner goes through the three reads in turn, and the last one relies on what the
    // second left in him.
    Module11 g;
    lirefiche(g, d.chemin("complet"), true);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.prenomeleve, "\xC9LO\xCFSE");
    EXPECT_EQ(g.nomeleve, "C\xD4T\xC9");
    // The file says 3 here; a header reading must leave the initial 0.
    EXPECT_EQ(g.rangliste, 0);
    EXPECT_EQ(g.etatlecons, std::string(550, '#'));

    lirefiche(g, d.chemin("deuxlignes"), true);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.nomeleve, "DUPONT");

    lirefiche(g, d.chemin("unenom"), true);
    EXPECT_EQ(g.codeerreur, 2);
    EXPECT_EQ(g.prenomeleve, "MARIE");
    // Still the name from the read before: the file ended after the first name, so only that one
    // was replaced.
    EXPECT_EQ(g.nomeleve, "DUPONT");
}

TEST_F(FicheEleve, NeverWrittenWithoutBothNamesOrWithoutAPath)
{
    d.ecrire("ancien", "ancienne fiche\r\n");
    struct Cas {
        const char* prenom;
        const char* nom;
        const char* fichier;
    };
    // Tried over an existing file and over a new name, because the refusal must neither overwrite
    // the one nor create the other.
    const Cas cas[] = {{"", "DUPONT", "ancien"}, {"MARIE", "", "ancien"}, {"", "", "ancien"},
                       {"", "DUPONT", "nouveau"}, {"MARIE", "", "nouveau"}};
    for (const auto& c : cas) {
        Module11 g = eleveexemple();
        g.prenomeleve = c.prenom;
        g.nomeleve = c.nom;
        // 7 is no code that these functions give in these tests, so finding it again shows that
        // the call returned without reporting anything, neither success nor failure.
        g.codeerreur = 7;
        ecrirefiche(g, d.chemin(c.fichier), questions.demande());
        EXPECT_EQ(g.codeerreur, 7) << c.prenom << "/" << c.nom;
    }
    Module11 g = eleveexemple();
    g.codeerreur = 7;
    ecrirefiche(g, "", questions.demande());
    EXPECT_EQ(g.codeerreur, 7);

    EXPECT_EQ(d.lire("ancien"), "ancienne fiche\r\n");
    // Neither "nouveau" nor a temporary may have appeared.
    EXPECT_EQ(contenudossier(), std::vector<std::string>{"ancien"});
    EXPECT_TRUE(questions.posees.empty());
}

TEST_F(FicheEleve, InterruptedWriteLeavesTheOldFileWhole)
{
    d.ecrire("ELOC8COT.CLJ", assembler(lignesexemple));
    int tentatives = 0;
    // Returning false makes the write fail, and the hook runs once per attempt, which is what the
    // counter relies on.
    fichiers::essais::interrompreecriture([&](const std::string&) {
        ++tentatives;
        return false;
    });
    Module11 g = eleveexemple();
    // The learner must differ from the one on disk, or a write that went through would look the
    // same as none.
    g.rangliste = 4;
    g.etatlecons[2] = 'l';

    questions.reponses = {true, false}; // Retry once, then Cancel.
    ecrirefiche(g, d.chemin("ELOC8COT.CLJ"), questions.demande());

    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(tentatives, 2);
    // The extra parentheses are needed: braces do not protect the comma between the two messages
    // from the preprocessor, which would split the macro's arguments.
    EXPECT_EQ(questions.posees, (std::vector<std::string>{messageecriture, messageecriture}));
    EXPECT_EQ(d.lire("ELOC8COT.CLJ"), assembler(lignesexemple));
    // A failed attempt must remove its temporary as well as spare the old file.
    EXPECT_EQ(contenudossier(), std::vector<std::string>{"ELOC8COT.CLJ"});
}

TEST_F(FicheEleve, RetryWritesOnTheSecondAttempt)
{
    d.ecrire("ELOC8COT.CLJ", "ancienne fiche\r\n");
    int tentatives = 0;
    // The first call counts 1 and fails, the second counts 2 and lets the write through.
    fichiers::essais::interrompreecriture([&](const std::string&) { return ++tentatives > 1; });
    Module11 g = eleveexemple();
    g.codeerreur = 1;

    questions.reponses = {true};
    ecrirefiche(g, d.chemin("ELOC8COT.CLJ"), questions.demande());

    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(tentatives, 2);
    // One failure, one question: the attempt that succeeds asks nothing.
    EXPECT_EQ(questions.posees, std::vector<std::string>{messageecriture});
    EXPECT_EQ(d.lire("ELOC8COT.CLJ"), assembler(lignesexemple));
    EXPECT_EQ(contenudossier(), std::vector<std::string>{"ELOC8COT.CLJ"});
}

TEST_F(FicheEleve, AFolderThatDoesNotExistIsAFailureToReport)
{
    Module11 g = eleveexemple();
    ecrirefiche(g, d.chemin("NORV#07/ELOC8COT.CLJ"), questions.demande());
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_EQ(questions.posees, std::vector<std::string>{messageecriture});
    // Saving does not create the missing folder.
    EXPECT_FALSE(d.existe("NORV#07"));

    // With no one to ask, the failure is a give-up.
    g.codeerreur = 0;
    // An empty callback must not be called; the write ends with code 1 just as after a Cancel.
    ecrirefiche(g, d.chemin("NORV#07/ELOC8COT.CLJ"), DemandeReessai{});
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(FicheEleve, NumbersBeyondTheirRangeStayReadable)
{
    Module11 g = eleveexemple();
    g.caractereslus = 40000;
    g.vitesselecture = -40000;
    g.tempsquilles = 400.0;
    ecrirefiche(g, d.chemin("fiche"), questions.demande());

    std::vector<std::string> lignes = lignesexemple;
    lignes[12] = " 32767 ";
    lignes[26] = " 32767 ";
    lignes[29] = "-32768 ";
    EXPECT_EQ(d.lire("fiche"), assembler(lignes));
    Module11 lu;
    lirefiche(lu, d.chemin("fiche"), false);
    // Only the code is checked, because reading applies its own ranges: a speed of -32768, for
    // instance, comes back as 0.
    EXPECT_EQ(lu.codeerreur, 0);
}

// Values no version of the program writes come back within their ranges, so that no screen
// indexes, divides or waits with them; the rest of the file is read as usual.
TEST_F(FicheEleve, ValuesOutsideTheirRangesAreBroughtWithinThem)
{
    struct Cas {
        std::size_t ligne; // counted from 0
        std::string lu;
        std::function<void(const Module11&)> verifier;
    };
    const Cas cas[] = {
        {2, "-5 ", [](const Module11& g) { EXPECT_EQ(g.rangliste, 0); }},
        {3, " 9 ", [](const Module11& g) { EXPECT_EQ(g.activite, 0); }},
        {3, "-32768 ", [](const Module11& g) { EXPECT_EQ(g.activite, 0); }},
        {12, "-100 ", [](const Module11& g) { EXPECT_EQ(g.tempsquilles, 0.0) << "not set: the base time"; }},
        {12, " 32767 ", [](const Module11& g) { EXPECT_EQ(g.tempsquilles, 10.0); }},
        {20, " 32767 ", [](const Module11& g) { EXPECT_EQ(g.tempsaffichage, 4.5); }},
        {20, "-32768 ", [](const Module11& g) { EXPECT_EQ(g.tempsaffichage, 0.0); }},
        {11, " 3 ", [](const Module11& g) { EXPECT_EQ(g.imagefelicite, 0); }},
        {17, "-1 ", [](const Module11& g) { EXPECT_EQ(g.imagejumeaux, 0); }},
        {29, "-32768 ", [](const Module11& g) { EXPECT_EQ(g.vitesselecture, 0); }},
        {30, "-7 ", [](const Module11& g) { EXPECT_EQ(g.vitesseinitiale, 0); }},
        {10, "-3 ", [](const Module11& g) { EXPECT_EQ(g.nblivres, 0); }},
        {34, "-1 ", [](const Module11& g) { EXPECT_EQ(g.nbquestionnaires, 0); }},
        {14, '"' + std::string(600, 'L') + '"', [](const Module11& g) { EXPECT_EQ(g.dernierslivres, std::string(540, 'L')); }},
        {15, '"' + std::string(4100, 'C') + '"', [](const Module11& g) { EXPECT_EQ(g.codeslus, std::string(4000, 'C')); }},
    };
    for (const auto& c : cas) {
        // Only the start of the line is shown, since two of the cases run to hundreds or thousands
        // of characters.
        SCOPED_TRACE(testing::Message() << "line " << c.ligne + 1 << ": " << c.lu.substr(0, 12));
        std::vector<std::string> lignes = lignesexemple;
        lignes[c.ligne] = c.lu;
        d.ecrire("fiche", assembler(lignes));
        Module11 g;
        lirefiche(g, d.chemin("fiche"), false);
        EXPECT_EQ(g.codeerreur, 0);
        c.verifier(g);
        EXPECT_EQ(g.nbquestionnaires, c.ligne == 34 ? 0 : 9);
    }
}

// A learner file grown far beyond its layout (300 MiB, sparse, so nothing is allocated) is damaged
// and read no further than the layout allows; the names alone are still found at its start.
TEST_F(FicheEleve, AFileFarBeyondItsLayoutIsDamagedWithoutBeingReadWhole)
{
    d.ecrire("fiche", assembler(lignesexemple));
    // resize_file extends the file with zero bytes after the 39 intact lines, so the size alone
    // makes it damaged.
    std::filesystem::resize_file(d.chemin("fiche"), 300u << 20);
    Module11 g;
    lirefiche(g, d.chemin("fiche"), false);
    EXPECT_EQ(g.codeerreur, 2);
    // Unlike a file cut short, which keeps the globals read before the cut, this one is refused
    // before anything is stored.
    EXPECT_EQ(g.etatlecons, std::string(550, '#')) << "nothing of it is taken";

    Module11 noms;
    lirefiche(noms, d.chemin("fiche"), true);
    EXPECT_EQ(noms.codeerreur, 0);
    EXPECT_EQ(noms.prenomeleve, "\xC9LO\xCFSE");
    EXPECT_EQ(noms.nomeleve, "C\xD4T\xC9");
}

// A first name that runs on for hundreds of megabytes is no name: both readings report the file
// damaged, the names included.
TEST_F(FicheEleve, ANameBeyondItsLineIsDamagedForBothReadings)
{
    // Both sizes leave "MARIE" followed by zero bytes without a line end. The 5000-byte file is
    // small, so it shows that the limit on a name holds by itself and not only through the size of
    // the file.
    for (const std::size_t taille : {std::size_t(300) << 20, std::size_t(5000)}) {
        SCOPED_TRACE(taille);
        d.ecrire("fiche", "MARIE");
        std::filesystem::resize_file(d.chemin("fiche"), taille);
        for (bool entete : {true, false}) {
            Module11 g;
            lirefiche(g, d.chemin("fiche"), entete);
            EXPECT_EQ(g.codeerreur, 2) << entete;
            // The five readable letters must not be taken as the name.
            EXPECT_EQ(g.prenomeleve, "") << entete;
        }
    }
}

// What other versions may leave in the reserved lines is no damage.
TEST_F(FicheEleve, TextInTheReservedLinesIsStillRead)
{
    std::vector<std::string> lignes = lignesexemple;
    lignes[31] = std::string(8000, 'R');
    d.ecrire("fiche", assembler(lignes));
    Module11 g;
    lirefiche(g, d.chemin("fiche"), false);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.nbquestionnaires, 9);
}

TEST_F(FicheEleve, DeletesALearnerFile)
{
    d.ecrire("MARCYDUP.EGL", assembler(lignesexemple));
    Module11 g;
    // Set to 1 so that the 0 below can only come from the deletion.
    g.codeerreur = 1;
    supprimerfichier(g, d.chemin("MARCYDUP.EGL"));
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_FALSE(d.existe("MARCYDUP.EGL"));

    // The file is gone by now, so a second deletion reports 1 instead of passing for a success.
    supprimerfichier(g, d.chemin("MARCYDUP.EGL"));
    EXPECT_EQ(g.codeerreur, 1);
}

}
}
