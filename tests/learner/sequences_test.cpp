// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/sequences.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks how a lesson sequence passes between the text typed in the editor, the 800-byte record of
// letter and number pairs, and SEQUENCE.LEC on disk. The first tests work on strings alone, with
// code and enregistrement building the expected bytes: A10 is 'A' followed by the byte 110. The
// FichierSequences tests share a file in a temporary folder and a Module11 pointing to it; they
// read titles and records, load a sequence as the current run, and save one while the rest of the
// file must stay as it was.
std::string code(char lettre, int numero) { return std::string(1, lettre) + static_cast<char>(100 + numero); }

// Pads with spaces to a full record. codes must not exceed 800 bytes, because the subtraction is
// unsigned.
std::string enregistrement(const std::string& codes) { return codes + std::string(800 - codes.size(), ' '); }

TEST(EnregistrementSequence, KeepsTheCodesOfTheActivitiesRanges)
{
    struct Cas {
        const char* texte;
        std::string codes;
    };
    // Blanks between digits are skipped, so "A 1 0" is A10. Each range is tried at its upper limit
    // and, for most letters, one past it: A50 stays and A51 goes. Number 0 is dropped while
    // leading zeros are not a fault, so A001 is A1.
    const Cas cas[] = {
        {"A 1 0 B20 Z5 C99 D50", code('A', 10) + code('B', 20) + code('D', 50)},
        {"A10 B20 C18 D50 ", code('A', 10) + code('B', 20) + code('C', 18) + code('D', 50)},
        {"A50 A51 B55 B56 C50 D51 E115 E116 F65 G45 G46 H65 H66",
         code('A', 50) + code('B', 55) + code('C', 50) + code('E', 115) + code('F', 65) + code('G', 45)
             + code('H', 65)},
        {"A0 A00 A001", code('A', 1)},
        // A letter right after a letter, and a number too long for any activity.
        {"AB20 A99999999999 C7", code('B', 20) + code('C', 7)},
        // "I", lower-case letters and digits without a letter count for nothing.
        {"I5 a10 12 h3 H3", code('H', 3)},
        {"", ""},
        {"E1\r\nE2", code('E', 1) + code('E', 2)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(enregistrementsequence(c.texte), enregistrement(c.codes)) << c.texte;
}

TEST(EnregistrementSequence, KeepsTheFirst400Lessons)
{
    std::string texte;
    std::string codes;
    // 450 lessons are typed; the numbers start again at 1 after 115, so that each code is valid
    // and just the limit of 400 can drop one.
    for (int i = 0; i < 450; ++i) {
        const int numero = i % 115 + 1;
        texte += "E" + std::to_string(numero) + " ";
        if (i < 400)
            codes += code('E', numero);
    }
    // No padding is expected: 400 codes of 2 bytes fill the 800.
    EXPECT_EQ(enregistrementsequence(texte), codes);
}

TEST(TexteSequence, ShowsEachCodeAsLetterNumberAndBlank)
{
    EXPECT_EQ(textesequence(enregistrement(code('A', 10) + code('B', 20) + code('C', 18) + code('D', 50))),
              "A10 B20 C18 D50 ");
    EXPECT_EQ(textesequence(std::string(800, ' ')), "");
    // Saved and read back, the blanks between digits are gone.
    EXPECT_EQ(textesequence(enregistrementsequence("A 1 0")), "A10 ");
}

TEST(TitreSequence, IsTrimmedPaddedAndCut)
{
    // The blanks around the title go before the padding: 7 letters and 18 spaces make the 25 bytes
    // of a slot.
    EXPECT_EQ(titresequence("  Lecture  "), "Lecture" + std::string(18, ' '));
    EXPECT_EQ(titresequence(std::string(30, 'x')), std::string(25, 'x'));
    EXPECT_EQ(titresequence(""), std::string(25, ' '));
}

// A sequence file of spaces with sequence 2 written.
class FichierSequences : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string octets(taillesequences, ' ');
        // Offset 25 is the slot of sequence 2, after the 25 bytes of the first title.
        octets.replace(25, 10, "Deuxi\xE8me  ");
        // positionsequence counts from 1. The blanks on both sides of the two codes are there to
        // be trimmed on loading.
        octets.replace(positionsequence(2) - 1, 8, "  " + code('A', 1) + code('G', 45) + "  ");
        dossier.ecrire("SEQUENCE.LEC", octets);
        g.dossierlogiciel = dossier.chemin();
    }

    tests::DossierTemp dossier;
    Module11 g;
};

TEST_F(FichierSequences, ReadsAStretchOfTheFile)
{
    EXPECT_EQ(liresequence(g, 26, 7), "Deuxi\xE8m");
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(liresequence(g, 1, 1000).size(), 1000u);
}

TEST_F(FichierSequences, AFailedReadGivesSpaces)
{
    // The stretch would end at byte 26799, past the 26600 of the file: the caller still gets the
    // length asked for, in spaces, and codeerreur tells of the failure.
    EXPECT_EQ(liresequence(g, 26000, 800), std::string(800, ' '));
    EXPECT_EQ(g.codeerreur, 1);
    // Positions start at 1, so 0 is a failed read too.
    EXPECT_EQ(liresequence(g, 0, 5), std::string(5, ' '));

    tests::DossierTemp vide;
    g.dossierlogiciel = vide.chemin();
    EXPECT_EQ(liresequence(g, 1, 1000), std::string(1000, ' '));
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(FichierSequences, ChargerSequenceLoadsTheTrimmedRecordAndResetsTheLesson)
{
    g.numsequence = 2;
    // Each field gets a value other than its reset value, so a field left out of the reset shows.
    g.rangliste = 4;
    g.activite = 3;
    g.pointslecon = 2;
    g.questionsposees = 7;
    g.tempsaffichage = 0.9;
    g.tempsquilles = 2.1;
    g.imagejumeaux = 2;
    g.historiqueitems = "ABC";
    g.itemcourant = 5;
    g.bonnesreponses = 3;
    g.progreslecon = 30;
    g.seriecourante = 1;
    g.imagesplacees = "xy";
    g.caractereslus = 80;
    g.tempslecture = 12.5;
    g.imagefelicite = 4;
    chargersequence(g);
    EXPECT_EQ(g.listelecons, code('A', 1) + code('G', 45));
    EXPECT_EQ(g.rangliste, 0);
    EXPECT_EQ(g.activite, 0);
    // The points start again at 10, not at 0.
    EXPECT_EQ(g.pointslecon, 10);
    EXPECT_EQ(g.questionsposees, 0);
    EXPECT_EQ(g.tempsaffichage, 0);
    EXPECT_EQ(g.tempsquilles, 0);
    EXPECT_EQ(g.imagejumeaux, 0);
    EXPECT_EQ(g.historiqueitems, "");
    EXPECT_EQ(g.itemcourant, 0);
    EXPECT_EQ(g.bonnesreponses, 0);
    EXPECT_EQ(g.progreslecon, 0);
    EXPECT_EQ(g.seriecourante, 0);
    EXPECT_EQ(g.imagesplacees, "");
    EXPECT_EQ(g.caractereslus, 0);
    EXPECT_EQ(g.tempslecture, 0);
    EXPECT_EQ(g.imagefelicite, 0);
}

TEST_F(FichierSequences, BooksOnlyKeepsTheRunButResetsTheLessonState)
{
    // Sequence 0 loads no record: the list already in place stays, and the lesson state is reset
    // all the same.
    g.numsequence = 0;
    g.listelecons = code('C', 3);
    g.tempsaffichage = 0.9;
    g.tempsquilles = 2.1;
    g.pointslecon = 4;
    chargersequence(g);
    EXPECT_EQ(g.listelecons, code('C', 3));
    EXPECT_EQ(g.tempsaffichage, 0);
    EXPECT_EQ(g.tempsquilles, 0);
    EXPECT_EQ(g.pointslecon, 10);
}

TEST_F(FichierSequences, ASequenceNeverWrittenGivesAnEmptyRun)
{
    // 1 and 32 have blank records, while 33 and -1 lie outside the sequences; both kinds must
    // clear the old list.
    for (int n : {1, 32, 33, -1}) {
        g.numsequence = n;
        g.listelecons = "old";
        chargersequence(g);
        EXPECT_EQ(g.listelecons, "") << n;
    }
}

TEST_F(FichierSequences, WritingChangesTheTitleSlotAndTheRecordOnly)
{
    std::string titres = liresequence(g, 1, 1000);
    const std::string avant = dossier.lire("SEQUENCE.LEC");
    // titres is passed along because the call also puts the new title into the table in memory.
    ecriresequence(g, 32, titres,
                   "  Fin d'ann\xE9"
                   "e ",
                   "B3 A 1 0 Z5");
    EXPECT_EQ(g.codeerreur, 0);
    const std::string slot = std::string("Fin d'ann\xE9"
                                         "e")
                             + std::string(14, ' ');
    EXPECT_EQ(titres.substr(775, 25), slot);

    // The expected file is the old one with two stretches replaced, so a change to any other byte
    // fails. "A 1 0" is stored as A10 and Z5 is dropped.
    std::string attendu = avant;
    attendu.replace(775, 25, slot);
    attendu.replace(25801 - 1, 800, enregistrement(code('B', 3) + code('A', 10)));
    EXPECT_EQ(dossier.lire("SEQUENCE.LEC"), attendu);

    g.numsequence = 32;
    chargersequence(g);
    EXPECT_EQ(textesequence(g.listelecons), "B3 A10 ");
}

// The other slots are the disk's, not those of the table read when the editor opened: another
// computer may have saved them since.
TEST_F(FichierSequences, WritingTheTitleTableKeepsTheOtherSlotsOfTheDisk)
{
    std::string titres = liresequence(g, 1, 1000);
    std::string fichier = dossier.lire("SEQUENCE.LEC");
    // After the table was read, slots 37 (offset 900) and 3 (offset 50) change on disk, as if
    // saved elsewhere.
    fichier.replace(900, 5, "extra");
    fichier.replace(50, 7, "Ailleur");
    dossier.ecrire("SEQUENCE.LEC", fichier);
    // Slot 4 differs in memory alone; this stale text must not reach the disk.
    titres.replace(75, 5, "vieux");
    ecriresequence(g, 1, titres, "Un", "");
    fichier = dossier.lire("SEQUENCE.LEC");
    EXPECT_EQ(fichier.substr(0, 25), "Un" + std::string(23, ' '));
    EXPECT_EQ(fichier.substr(25, 25), "Deuxi\xE8me" + std::string(17, ' '));
    EXPECT_EQ(fichier.substr(50, 7), "Ailleur");
    EXPECT_EQ(fichier.substr(75, 5), std::string(5, ' '));
    EXPECT_EQ(fichier.substr(900, 5), "extra");
    EXPECT_EQ(fichier.substr(1000, 800), std::string(800, ' '));
    // The table in memory is brought up to date with the disk, so "vieux" is gone from it as well.
    EXPECT_EQ(titres, fichier.substr(0, 1000));
}

TEST_F(FichierSequences, NothingIsWrittenWithoutAFileOrOutsideTheSequences)
{
    const std::string avant = dossier.lire("SEQUENCE.LEC");
    std::string titres = liresequence(g, 1, 1000);
    // The numbers just outside 1 to 32, and a negative one, set the error and leave the file as it
    // was.
    for (int n : {0, 33, -2}) {
        ecriresequence(g, n, titres, "Titre", "A1");
        EXPECT_EQ(g.codeerreur, 1) << n;
    }
    EXPECT_EQ(dossier.lire("SEQUENCE.LEC"), avant);

    tests::DossierTemp vide;
    g.dossierlogiciel = vide.chemin();
    // A missing file is an error and is not created.
    ecriresequence(g, 3, titres, "Titre", "A1");
    EXPECT_EQ(g.codeerreur, 1);
    EXPECT_FALSE(vide.existe("SEQUENCE.LEC"));
}

}
}
