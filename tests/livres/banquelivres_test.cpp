// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banquelivres.h"
#include "livres/banqueindex.h"
#include "livres/banqueformat.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace norva {
namespace {

// Runs the bank's operations on real files in a temporary folder, then compares the bytes left in
// index.liv and the QUESTION files, or the values read back, with those expected. A test usually
// puts a number and a record in the shared Module11 and stores them, or writes raw bytes itself to
// set up a damaged or unusual bank. The same object carries the error code and the tables filled
// by chargerindex, which later stores keep in step, so tests about the tables load them before
// changing the bank. The last table tests use their own Module11 instead.
std::string fichede(const std::string& code, const std::string& titre, int bas = 0, int haut = 0)
{
    std::string fiche = enregistrementindex(code, titre, bas, haut) + std::string(7100, ' ');
    placeritem(fiche, 1, "Qui mange la galette?\\Le loup\\Le chat\\Le chien");
    return fiche;
}

// A program folder holding the bank files the test writes.
class Banque : public ::testing::Test {
protected:
    Banque() { g.dossierlogiciel = dossier.chemin(); }

    // Stores through the real writing path, so both the index and the QUESTION file are filled. A
    // failed ASSERT only leaves this helper: the calling test goes on, with the failure recorded.
    void creer(int numero, const std::string& code, const std::string& titre = "", int bas = 0, int haut = 0)
    {
        g.numquestionnaire = numero;
        g.fichequestionnaire = fichede(code, titre, bas, haut);
        ecrirequestionnaire(g);
        ASSERT_EQ(g.codeerreur, 0);
    }

    // index.liv made of the given records, each padded to 60 bytes.
    void ecrireindex(const std::vector<std::string>& enregistrements) const
    {
        // Only the index is written, with no QUESTION file behind it, which is enough for
        // searching and for loading the tables.
        std::string octets;
        for (const auto& e : enregistrements)
            octets += ajuster(e, 60);
        dossier.ecrire("index.liv", octets);
    }

    std::string index() const { return dossier.lire("index.liv"); }
    // substr throws when the record starts beyond the end of the index, so the number asked for
    // must lie within it.
    std::string enregistrement(int numero) const { return index().substr(60 * numero, 60); }

    // The test framework builds a new fixture for each test, so no folder, table or error code
    // passes from one test to the next.
    tests::DossierTemp dossier;
    Module11 g;
};

TEST_F(Banque, Questionnaires199Et200Et19999)
{
    // 199 is the last record of the first file, 200 the first of the second, and 19999 the last of
    // the bank. Each is stored far into a file that may not exist yet, so the gap before it has to
    // be filled.
    creer(199, "DERNIER", "Le dernier du premier fichier");
    creer(200, "PREMIER", "Le premier du deuxième fichier");
    creer(19999, "ULTIME", "Le dernier de la banque");

    const std::string q000 = dossier.lire("QUESTION.000");
    ASSERT_EQ(q000.size(), 1424840u + 7160u);
    EXPECT_EQ(q000.substr(1424840, 8), "DERNIER ");
    EXPECT_EQ(q000.substr(1424840 + 160, 21), "Qui mange la galette?");
    EXPECT_EQ(q000.substr(0, 1424840), std::string(1424840, '\0')) << "records never written read as free";

    const std::string q001 = dossier.lire("QUESTION.001");
    ASSERT_EQ(q001.size(), 7160u);
    EXPECT_EQ(q001.substr(0, 8), "PREMIER ");

    const std::string q099 = dossier.lire("QUESTION.099");
    ASSERT_EQ(q099.size(), 200u * 7160u);
    EXPECT_EQ(q099.substr(199 * 7160, 8), "ULTIME  ");

    // The index is one file for all numbers: storing 19999 brings it to 20000 records, those never
    // stored being NUL bytes.
    ASSERT_EQ(index().size(), 20000u * 60u);
    EXPECT_EQ(enregistrement(199), fichede("DERNIER", "Le dernier du premier fichier").substr(0, 60));
    EXPECT_EQ(enregistrement(5), std::string(60, '\0'));
    for (const int n : {199, 200, 19999}) {
        const Questionnaire q = lirequestionnaire(g, n);
        // The expected record is rebuilt from the code and title that came from the index, so this
        // also shows that the two files agree.
        EXPECT_EQ(q.fiche, fichede(q.code, q.titre)) << n;
    }
    EXPECT_EQ(lirequestionnaire(g, 200).fichier, dossier.chemin("QUESTION.001"));
    EXPECT_EQ(lirequestionnaire(g, 19999).position, 199 * 7160 + 1);
}

TEST_F(Banque, EnteteLuDansLIndexPasDansLaFiche)
{
    creer(3, "LOUP", "Le Petit Chaperon rouge", 1, 12);
    // The header exists twice, in the index and at the start of the record. They are made to
    // differ here so that the source of each field returned can be told.
    std::string fiche = dossier.lire("QUESTION.000");
    fiche.replace(3 * 7160, 60, enregistrementindex("AUTRE", "Un autre titre", 4, 4));
    dossier.ecrire("QUESTION.000", fiche);
    std::string octets = index();
    // Record 3 has its counters at 3 * 60 + 55. With 221 readers and 1000 points the mark is 9.
    octets.replace(3 * 60 + 55, 5, ecrirelecteurs(221) + ecrirepoints(1000));
    dossier.ecrire("index.liv", octets);

    const Questionnaire q = lirequestionnaire(g, 3);
    EXPECT_EQ(q.code, "LOUP");
    EXPECT_EQ(q.titre, "Le Petit Chaperon rouge");
    EXPECT_EQ(q.niveaubas, "1");
    EXPECT_EQ(q.niveauhaut, "12");
    EXPECT_EQ(q.lecteurs, "221");
    EXPECT_EQ(q.cote, "9 / 10");
    EXPECT_EQ(q.fiche.substr(0, 5), "AUTRE") << "the record itself is returned as stored";
    EXPECT_EQ(octets[3 * 60 + 54], '<') << "level 12 is the byte 60";
}

TEST_F(Banque, LivreJamaisLu)
{
    creer(0, "JAMAIS", "Personne ne l'a lu", 2, 3);
    const Questionnaire q = lirequestionnaire(g, 0);
    EXPECT_EQ(q.lecteurs, "0");
    EXPECT_EQ(q.cote, "");
    // A new record leaves its counters as spaces, which read as zero, so nothing needs to be set
    // up before the first reader.
    EXPECT_EQ(enregistrement(0).substr(55), "     ");
}

TEST_F(Banque, QuestionnaireVideQuandLaFicheManque)
{
    // Storing number 5 in an empty bank leaves records 0 to 4 as NUL bytes, in the index as well.
    creer(5, "CINQ");
    std::string partiel = dossier.lire("QUESTION.000");
    struct Cas {
        const char* nom;
        int numero;
    };
    // Records 0 to 4 are NUL bytes; 6 lies beyond the end; QUESTION.001 does not exist.
    for (const Cas c : {Cas{"premier octet NUL", 2}, Cas{"au-delà de la fin", 6}, Cas{"fichier absent", 250}}) {
        SCOPED_TRACE(c.nom);
        const Questionnaire q = lirequestionnaire(g, c.numero);
        EXPECT_EQ(q.fiche, std::string(7160, ' '));
        // A missing record is an ordinary answer, a blank record, and not an error.
        EXPECT_EQ(g.codeerreur, 0);
    }
    // The file now stops 1000 bytes into record 5. The bytes present are kept and the other 6160
    // become spaces, so the caller gets a full record to cut items from.
    dossier.ecrire("QUESTION.000", partiel.substr(0, 5 * 7160 + 1000));
    const Questionnaire coupe = lirequestionnaire(g, 5);
    EXPECT_EQ(coupe.fiche.size(), 7160u);
    EXPECT_EQ(coupe.fiche.substr(0, 4), "CINQ");
    EXPECT_EQ(coupe.fiche.substr(1000), std::string(6160, ' '));
}

TEST_F(Banque, EnregistrementIndexAuDelaDeLaFinEstBlanc)
{
    creer(0, "ZERO", "Titre", 3, 4);
    // The index holds one record, so number 7 reads as spaces: empty code and title, and a space
    // where a level is expected gives 0.
    const Questionnaire q = lirequestionnaire(g, 7);
    EXPECT_EQ(q.code, "");
    EXPECT_EQ(q.titre, "");
    EXPECT_EQ(q.niveaubas, "0");
    EXPECT_EQ(q.niveauhaut, "0");
    EXPECT_EQ(q.lecteurs, "0");
    EXPECT_EQ(q.cote, "");
}

TEST_F(Banque, RechercheExacteAuDebutDUnEnregistrement)
{
    // 700 records are more than the 530 of one block, so the search must go on to a second block
    // and still count numbers from the start of the file.
    std::vector<std::string> enregistrements(700, indexlibre());
    enregistrements[0] = enregistrementindex("AAA", "Le titre parle de LOUP      et de GRIMM", 0, 0);
    enregistrements[4] = enregistrementindex("LOUP", "Le loup", 0, 0);
    enregistrements[9] = enregistrementindex("LOUP", "Le même code plus loin", 0, 0);
    enregistrements[612] = enregistrementindex("GRIMM", "Dans le deuxième bloc", 0, 0);
    enregistrements[699] = enregistrementindex("FIN12345", "Le dernier", 0, 0);
    ecrireindex(enregistrements);

    struct Cas {
        const char* code;
        int numero;
    };
    // A code is compared over its full 8 bytes once padded, which is why LOU does not find LOUP.
    // The row of backslashes is eight of them in memory, the free mark, and finds record 1, the
    // first free one.
    const std::vector<Cas> cas = {
        {"LOUP", 4},       // the first record start wins; the title of record 0 does not count
        {"GRIMM", 612},    // found in the second block of 530 records
        {"FIN12345", 699}, // the very last record
        {"loup", -1},      // letter case matters
        {"LOU", -1},
        {"AAA", 0},
        {"\\\\\\\\\\\\\\\\", 1},
        {"ABSENT", -1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(chercherlivre(g, c.code), c.numero) << c.code;
        EXPECT_EQ(g.codeerreur, 0);
    }
}

TEST_F(Banque, RechercheCodeChevauchantDeuxEnregistrements)
{
    // "AAAAAAAA" first occurs across records 0 and 1 and inside record 1's title.
    ecrireindex({ajuster("B", 56) + "AAAA", enregistrementindex("AAAAAAAA", "AAAAAAAAAA", 0, 0)});
    // The first occurrence is at byte 56, which is no record start. The real one at byte 60
    // overlaps it, so a search resuming after the eight matched bytes, at 64, would miss it.
    EXPECT_EQ(chercherlivre(g, "AAAAAAAA"), 1);
}

TEST_F(Banque, SansIndexAucunLivreEtAucuneErreur)
{
    // A folder without an index is an empty bank: every answer is "none", the last index is -1,
    // and the error code stays 0.
    EXPECT_EQ(chercherlivre(g, "LOUP"), -1);
    EXPECT_EQ(g.codeerreur, 0);
    EXPECT_EQ(nombrequestionnaires(g), 0);
    chargerindex(g);
    EXPECT_EQ(g.dernierindex, -1);
    EXPECT_EQ(g.codeerreur, 0);
}

TEST_F(Banque, IndexIllisibleSignale)
{
    // A folder bearing the index's name exists but cannot be read as a file, which must be told
    // apart from a missing index.
    std::filesystem::create_directory(dossier.chemin("index.liv"));
    EXPECT_EQ(chercherlivre(g, "LOUP"), -1);
    EXPECT_EQ(g.codeerreur, 1);
    chargerindex(g);
    EXPECT_EQ(g.codeerreur, 1);
    g.numquestionnaire = 0;
    g.fichequestionnaire = fichede("LOUP", "");
    ecrirequestionnaire(g);
    EXPECT_EQ(g.codeerreur, 1);
    // The store has to find the index unusable before it touches the QUESTION file, or a record
    // would exist that no index entry describes.
    EXPECT_FALSE(dossier.existe("QUESTION.000")) << "nothing half-written";
    ajouterlecteur(g, 0, 3);
    EXPECT_EQ(g.codeerreur, 1);
}

TEST_F(Banque, NomsDeFichiersSansEgardALaCasse)
{
    ecrireindex({enregistrementindex("LOUP", "Le loup", 0, 0)});
    // The files are given the other letter case, as a folder copied from elsewhere may have. The
    // names must then be looked up in the folder, not just built.
    std::filesystem::rename(dossier.chemin("index.liv"), dossier.chemin("INDEX.LIV"));
    dossier.ecrire("question.000", fichede("LOUP", "Le loup"));

    EXPECT_EQ(chercherlivre(g, "LOUP"), 0);
    EXPECT_EQ(lirequestionnaire(g, 0).fiche.substr(160, 3), "Qui");
    // This store must extend the files already there: two index records make 120 bytes, and a
    // second file under the usual spelling would split the bank.
    creer(1, "CHAT");
    EXPECT_FALSE(dossier.existe("index.liv"));
    EXPECT_FALSE(dossier.existe("QUESTION.000"));
    EXPECT_EQ(dossier.lire("INDEX.LIV").size(), 120u);
    EXPECT_EQ(dossier.lire("question.000").size(), 2u * 7160u);
}

TEST_F(Banque, IndexDe60000OctetsGrandit)
{
    std::vector<std::string> enregistrements;
    for (int n = 0; n < 1000; ++n)
        enregistrements.push_back(enregistrementindex("L" + std::to_string(n), "Livre", 1, 2));
    ecrireindex(enregistrements);
    ASSERT_EQ(index().size(), 60000u);

    chargerindex(g);
    EXPECT_EQ(g.dernierindex, 999);
    // No number is free among 0 to 999, so the next one is just past the last and the index grows
    // by one record.
    ASSERT_EQ(numeronouveau(g), 1000);
    creer(1000, "NOUVEAU", "Le millième et unième");
    EXPECT_EQ(index().size(), 60060u);
    EXPECT_EQ(enregistrement(1000).substr(0, 8), "NOUVEAU ");
    EXPECT_EQ(enregistrement(1000).substr(55), "     ");
    EXPECT_EQ(g.dernierindex, 1000);
    // The tables took in the new record without being loaded again.
    EXPECT_EQ(g.indexcodes[1000], "NOUVEAU ");
    EXPECT_EQ(nombrequestionnaires(g), 1001);
    EXPECT_EQ(placeimport(g, "AUTRE").numero, 1001);
}

TEST_F(Banque, NumerosLibresReutilises)
{
    for (int n = 0; n < 4; ++n)
        creer(n, "L" + std::to_string(n), "Livre");
    // The tables are loaded before the number is freed, so that the checks below can see the
    // freeing reach them as well as both files.
    chargerindex(g);
    libererquestionnaire(g, 1);
    ASSERT_EQ(g.codeerreur, 0);

    EXPECT_EQ(enregistrement(1), std::string(8, '\\') + std::string(52, ' '));
    EXPECT_EQ(dossier.lire("QUESTION.000").substr(7160, 7160), std::string(8, '\\') + std::string(7152, ' '));
    EXPECT_EQ(g.indexcodes[1], std::string(8, '\\'));
    // The suite is the last seven bytes of an index record, two levels and five counter bytes, all
    // blank once freed.
    EXPECT_EQ(g.indexsuites[1], "       ");
    EXPECT_EQ(numeronouveau(g), 1);
    // An import of an unknown code takes the first free number; once the code is in the bank, the
    // same call gives that questionnaire's number and says that it exists.
    EXPECT_EQ(placeimport(g, "NEUF").numero, 1);
    EXPECT_FALSE(placeimport(g, "NEUF").existant);
    EXPECT_EQ(lirequestionnaire(g, 1).fiche, std::string(8, '\\') + std::string(7152, ' '));

    creer(1, "NEUF", "Un livre neuf");
    // Number 1 is taken again and 0 to 3 are all in use, so the next number is 4.
    EXPECT_EQ(numeronouveau(g), 4);
    const Place existant = placeimport(g, "NEUF");
    EXPECT_EQ(existant.numero, 1);
    EXPECT_TRUE(existant.existant);
}

TEST_F(Banque, TrouDeNulLibrePourLEditeur)
{
    // Records 0 to 2 are only the gap before number 3. Loading turns their NUL codes into the free
    // mark, so the lowest of them is offered first.
    creer(3, "TROIS");
    chargerindex(g);
    EXPECT_EQ(g.indexcodes[0], std::string(8, '\\')) << "a record of NUL bytes loads as free";
    EXPECT_EQ(numeronouveau(g), 0);
}

TEST_F(Banque, RemplacerGardeLesStatistiques)
{
    creer(2, "LOUP", "Le loup", 1, 2);
    chargerindex(g);
    ajouterlecteur(g, 2, 4);
    // One reader with 4 points is stored by now. These five bytes must outlive the replacement
    // below, whose own record has spaces in their place.
    const std::string statistiques = enregistrement(2).substr(55);

    creer(2, "LOUP", "Le grand méchant loup", 3, 5);
    // Bytes 0 to 54 come from the new record and 55 to 59 from the index as it was, since the
    // readers belong to the number and not to the text being edited.
    EXPECT_EQ(enregistrement(2), enregistrementindex("LOUP", "Le grand méchant loup", 3, 5).substr(0, 55) + statistiques);
    EXPECT_EQ(g.indextitres[2], ajuster("Le grand méchant loup", 45));
    EXPECT_EQ(g.indexsuites[2], "35" + statistiques) << "the tables keep the index's statistics";

    libererquestionnaire(g, 2);
    EXPECT_EQ(enregistrement(2).substr(55), "     ") << "a freed number forgets its readers";
}

TEST_F(Banque, EcritureALaPlaceDuNumero)
{
    creer(0, "ZERO", "Le premier");
    // Leaves in the object the path and position of number 0. The store for 201 must work out its
    // own, 201 - 200 = 1 giving position 7161 in QUESTION.001, or it would write over record 0.
    placerquestionnaire(g, 0);
    g.numquestionnaire = 201;
    g.fichequestionnaire = fichede("DEUX", "Deux cent un");
    ecrirequestionnaire(g);
    ASSERT_EQ(g.codeerreur, 0);
    EXPECT_EQ(g.fichierquestion, dossier.chemin("QUESTION.001"));
    EXPECT_EQ(g.positionquestion, 7161);
    EXPECT_EQ(dossier.lire("QUESTION.001").substr(7160, 4), "DEUX");
    EXPECT_EQ(lirequestionnaire(g, 0).fiche.substr(0, 4), "ZERO") << "a stale path never sends the record elsewhere";
}

TEST_F(Banque, NumeroHorsDeLaBanqueRefuse)
{
    // The two values just outside the range 0 to 19999.
    for (const int n : {-1, 20000}) {
        g.numquestionnaire = n;
        g.fichequestionnaire = fichede("HORS", "");
        ecrirequestionnaire(g);
        EXPECT_EQ(g.codeerreur, 1) << n;
    }
    // The refusal comes before any file is made. Reading such a number is milder: it gives a blank
    // record.
    EXPECT_FALSE(dossier.existe("index.liv"));
    EXPECT_EQ(lirequestionnaire(g, -1).fiche, std::string(7160, ' '));
}

TEST_F(Banque, AjouterLecteur)
{
    creer(0, "JAMAIS", "Jamais lu");
    creer(1, "SOUVENT", "Souvent lu");
    std::string octets = index();
    // The second record gets 220 readers and 995 points, so that adding one reader with 5 points
    // carries into a higher digit of both counters.
    octets.replace(60 + 55, 5, ecrirelecteurs(220) + ecrirepoints(995));
    dossier.ecrire("index.liv", octets);

    ajouterlecteur(g, 0, 3);
    EXPECT_EQ(g.codeerreur, 0);
    ajouterlecteur(g, 1, 5);
    EXPECT_EQ(g.codeerreur, 0);

    const std::string apres = index();
    // Blank counters count as zero: 1 reader is bytes 33 and 34, and 3 points end with byte 36,
    // the dollar sign.
    EXPECT_EQ(apres.substr(55, 5), std::string("!\"!!$"));
    // 221 readers are digits 1 and 1, bytes 22 and 22 in hexadecimal; 1000 points are 0, 4 and
    // 120, bytes 21, 25 and 99.
    EXPECT_EQ(apres.substr(60 + 55, 5), std::string("\x22\x22\x21\x25\x99"));
    EXPECT_EQ(apres.substr(0, 55), octets.substr(0, 55));
    EXPECT_EQ(apres.substr(60, 55), octets.substr(60, 55));
    EXPECT_EQ(lirequestionnaire(g, 1).lecteurs, "221");
    EXPECT_EQ(lirequestionnaire(g, 1).cote, "9 / 10");

    // The index has two records only. A reader cannot be counted for number 2, and the index must
    // not grow to make room.
    ajouterlecteur(g, 2, 5);
    EXPECT_EQ(g.codeerreur, 1) << "no record to count the reader in";
    EXPECT_EQ(index(), apres);
}

TEST_F(Banque, ChargerIndex)
{
    ecrireindex({enregistrementindex("LOUP", "Le loup", 1, 12), std::string(60, '\0'), "        ",
                 indexlibre(), enregistrementindex("CHAT", "Le chat botté", 0, 0)});
    std::string octets = index();
    // The last record is cut to 46 bytes, its code and the first 38 bytes of its title, which
    // still hold the whole title.
    octets += enregistrementindex("COURT", "Un enregistrement coupé", 2, 3).substr(0, 46);
    dossier.ecrire("index.liv", octets);

    chargerindex(g);
    ASSERT_EQ(g.dernierindex, 5);
    EXPECT_EQ(g.indexcodes[0], "LOUP    ");
    EXPECT_EQ(g.indextitres[0], ajuster("Le loup", 45));
    EXPECT_EQ(g.indexsuites[0], "1<     ");
    EXPECT_EQ(g.indexcodes[1], std::string(8, '\\'));
    EXPECT_EQ(g.indexcodes[5], "COURT   ");
    EXPECT_EQ(g.indextitres[5], ajuster("Un enregistrement coupé", 45));
    // LOUP, CHAT and COURT count; the NUL, blank and free records do not, though they keep their
    // numbers in the tables.
    EXPECT_EQ(textebanque(g), "NORVA-LIVRES  --  3 questionnaires");

    // One byte less than above: 46 bytes are the fewest for which a cut record is loaded.
    dossier.ecrire("index.liv", octets.substr(0, 5 * 60 + 45));
    chargerindex(g);
    EXPECT_EQ(g.dernierindex, 4) << "a last record of 45 bytes is not loaded";
}

TEST(TexteBanque, CompteDansLeTitre)
{
    struct Cas {
        int codes;
        const char* titre;
    };
    // The count shows from two questionnaires up, and thousands are set apart only from five
    // digits: 1234 stays whole, 12 345 does not.
    const std::vector<Cas> cas = {
        {0, "NORVA-LIVRES"},
        {1, "NORVA-LIVRES"},
        {2, "NORVA-LIVRES  --  2 questionnaires"},
        {1234, "NORVA-LIVRES  --  1234 questionnaires"},
        {12345, "NORVA-LIVRES  --  12 345 questionnaires"},
        {20000, "NORVA-LIVRES  --  20 000 questionnaires"},
    };
    for (const auto& c : cas) {
        Module11 g;
        g.indexcodes.assign(c.codes, "CODE    ");
        // A free and a blank code end each table, so a title that used the number of entries would
        // be two too high.
        g.indexcodes.push_back(std::string(8, '\\'));
        g.indexcodes.push_back("        ");
        g.dernierindex = static_cast<int>(g.indexcodes.size()) - 1;
        EXPECT_EQ(textebanque(g), c.titre) << c.codes;
    }
}

TEST_F(Banque, BanquePleine)
{
    std::vector<std::string> enregistrements(20000, enregistrementindex("X", "", 0, 0));
    ecrireindex(enregistrements);
    // Asked before chargerindex, so the answers come from the index file. A known code still finds
    // its place in a full bank; a new one gets -1.
    EXPECT_EQ(placeimport(g, "NOUVEAU").numero, -1);
    EXPECT_EQ(placeimport(g, "X").numero, 0);
    chargerindex(g);
    EXPECT_EQ(g.dernierindex, 19999);
    EXPECT_EQ(numeronouveau(g), -1);

    enregistrements.push_back(enregistrementindex("DE TROP", "", 0, 0));
    ecrireindex(enregistrements);
    chargerindex(g);
    EXPECT_EQ(g.dernierindex, 19999) << "at most 20 000 records are loaded";
}

// Whatever the cut of index.liv's end, the tables the manager loaded and kept in step by its store
// are the tables the file gives when loaded again.
TEST(IndexCoupe, TheTablesOfTheManagerAndTheFileAgreeAfterAStore)
{
    struct Cas {
        int entiers;        // whole records before the cut one
        std::size_t coupe;  // bytes of the cut one
        bool nouveau;       // a new questionnaire, or the first one changed
    };
    // The cuts fall on both sides of the 46 bytes needed for loading. With {1, 20, true} the cut
    // record is ignored and the new one takes number 1 over it; with {1, 59, true} it is loaded as
    // number 1 and the new one becomes number 2.
    const Cas cas[] = {{0, 20, true}, {0, 45, true}, {1, 20, false}, {1, 20, true}, {1, 45, false},
                       {1, 46, false}, {1, 59, true}, {2, 1, false}};
    for (const Cas& c : cas) {
        tests::DossierTemp d;
        Module11 g;
        g.dossierlogiciel = d.chemin();
        std::string index;
        for (int k = 0; k < c.entiers; ++k)
            index += enregistrementindex("LIVRE" + std::to_string(k), "Titre", 1, 2);
        index += enregistrementindex("COUPE", "Coupe", 1, 2).substr(0, c.coupe);
        d.ecrire("index.liv", index);
        chargerindex(g);
        g.numquestionnaire = c.nouveau ? numeronouveau(g) : 0;
        g.fichequestionnaire = enregistrementindex("NEUF", "Neuf", 1, 2);
        g.fichequestionnaire.resize(taillefiche, ' ');
        if (c.nouveau)
            creerquestionnaire(g);
        else
            ecrirequestionnaire(g);
        ASSERT_EQ(g.codeerreur, 0) << c.entiers << " " << c.coupe;

        // A second object with empty tables loads the file afresh, so it shows what is on disk and
        // not what the first one remembers.
        Module11 relu;
        relu.dossierlogiciel = d.chemin();
        chargerindex(relu);
        EXPECT_EQ(relu.dernierindex, g.dernierindex) << c.entiers << " " << c.coupe;
        // A difference in the last index does not stop the test, so the smaller bound keeps the
        // loop inside both tables.
        for (int n = 0; n <= std::min(relu.dernierindex, g.dernierindex); ++n)
            EXPECT_EQ(std::string(relu.indexcodes[n]), std::string(g.indexcodes[n]))
                << c.entiers << " " << c.coupe << " record " << n;
    }
}

}
}
