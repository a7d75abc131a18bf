// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/importation.h"

#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/exportation.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/texte.h"
#include "support/dossiertemp.h"
#include "support/script.h"
#include "livres/lignes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace norva {
namespace {

using tests::lignes;

// A Paginote questionnaire of three questions with four answer lines, the second one starred.
std::string troisquestions()
{
    // The heading "3,4" gives the number of questions, then the number of answers. The starred
    // answer sits at place 2, 1 and 3 in turn, so a conversion that failed to move it to the front
    // would show in questions 1 and 3. Accents are DOS bytes here (0x8A for è, 0x83 for â), not
    // the Windows-1252 ones the bank holds.
    return lignes({"3,4", "Qui mange la grand-m\x8Are?", "Le chat", "Le loup*", "Le chasseur", "La m\x8Are",
                   "Que porte l'enfant?", "Une galette*", "Une pomme", "Un g\x83teau", "Du lait",
                   "Quelle couleur?", "Bleu", "Vert", "Rouge*", "Jaune"});
}

// Builds a full record for the bank: the index fields first, then three items. The right answer
// comes first in an item, as the conversion also stores it.
std::string fichede(const std::string& code, const std::string& titre, int bas, int haut)
{
    // Slots beyond the third keep these spaces, so they read back as empty items.
    std::string fiche = enregistrementindex(code, titre, bas, haut) + std::string(7100, ' ');
    placeritem(fiche, 1, "Q1?\\oui\\non\\peut-\xEAtre");
    placeritem(fiche, 2, "Q2?\\vrai\\faux\\peut-\xEAtre");
    placeritem(fiche, 3, "Q3?\\oui\\non\\peut-\xEAtre");
    return fiche;
}

// The folder's name as the file system spells it (UTF-8).
std::string nonimportes() { return "non importés/"; }

// A program folder where exchange files wait for the import.
class Import : public ::testing::Test {
protected:
    // Paths are joined by plain concatenation in these tests, so chemin() has to end with a
    // separator. The folder is declared before g, hence it exists when g receives its path.
    Import() { g.dossierlogiciel = dossier.chemin(); }

    // ASSERT_EQ leaves this helper alone, not the calling test: after a failed write the test goes
    // on and its own checks fail too.
    void creer(int numero, const std::string& code, const std::string& titre = "", int bas = 1, int haut = 3)
    {
        // The number and the record travel through g, and the outcome comes back in g.codeerreur.
        g.numquestionnaire = numero;
        g.fichequestionnaire = fichede(code, titre, bas, haut);
        ecrirequestionnaire(g);
        ASSERT_EQ(g.codeerreur, 0);
    }

    // Clearing first means that progression holds the messages of the latest import, in the order
    // they were announced.
    BilanImport importer()
    {
        progression.clear();
        return importerquestionnaires(g, [this](const std::string& ligne) { progression.push_back(ligne); });
    }

    // Index records are 60 bytes, counted from 0. One past the last record gives an empty string;
    // further out, substr throws.
    std::string index(int n) const { return dossier.lire("index.liv").substr(60 * static_cast<std::size_t>(n), 60); }
    // Reads the stored record again, so it checks what reached the disk. Book numbers start at 0,
    // item slots at 1.
    std::string item(int n, int k) { return sansespaces(itemfiche(lirequestionnaire(g, n).fiche, k)); }
    bool misdecote(const std::string& nom) const { return dossier.existe(nonimportes() + nom); }

    tests::DossierTemp dossier;
    Module11 g;
    std::vector<std::string> progression;
};

// Number 0 is taken beforehand, so the converted book must be added as number 1 rather than
// overwrite the first record.
TEST_F(Import, QuestionnairePaginoteConvertiEtDetruit)
{
    creer(0, "AUTRE", "Un autre livre");
    dossier.ecrire("ABC.TXT", troisquestions());

    const BilanImport bilan = importer();
    EXPECT_EQ(bilan.convertis, 1);
    EXPECT_FALSE(dossier.existe("ABC.TXT"));
    // The code comes from the file name. Title, levels and statistics stay blank, since a Paginote
    // questionnaire carries none of them.
    EXPECT_EQ(index(1), ajuster("ABC", 60));
    // "Le loup*" loses its star and moves to the front; the other answers keep their order, and
    // the DOS accents become Windows-1252.
    EXPECT_EQ(item(1, 1), cp1252(u8"Qui mange la grand-mère?\\Le loup\\Le chat\\Le chasseur\\La mère"));
    EXPECT_EQ(item(1, 3), "Quelle couleur?\\Rouge\\Bleu\\Vert\\Jaune");
    EXPECT_EQ(item(1, 4), "");
    EXPECT_EQ(progression, std::vector<std::string>{cp1252(u8"Destruction des fichiers « *.TXT »")})
        << "a single file converted is not counted aloud; no list of titles here";
    EXPECT_EQ(messageimport(g, bilan), "");
    // The folder for files set aside is created when one is needed, not at every import.
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin() + nonimportes()));
}

// Two lists are kept apart: rejetes and nonimportes. Both kinds of file end in the same folder,
// and the user's message names them under separate headings.
TEST_F(Import, FichiersNonImportesMisDeCoteEtNommes)
{
    dossier.ecrire("ABC.TXT", troisquestions());
    // This heading has a space where troisquestions() has a comma, and announces two questions.
    // The file lands in nonimportes, not in rejetes.
    dossier.ecrire("DEUX.txt", lignes({"2 4", "Q1", "a*", "b", "c", "d", "Q2", "a*", "b", "c", "d"}));
    // The second question has an empty line among its three answers, which is enough to reject the
    // whole file, the two complete questions included.
    dossier.ecrire("COURT.QST", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a*", "", "c", "Q3", "a*", "b", "c"}));
    dossier.ecrire("VIDE.TXT", "");
    dossier.ecrire("ROVIVIZA.001", std::string(7160, ' '));
    std::filesystem::create_directory(dossier.chemin() + nonimportes());
    // Takes the name beforehand, so that the import must choose another one instead of overwriting
    // a file set aside earlier.
    dossier.ecrire(nonimportes() + "DEUX.txt", "un ancien");

    const BilanImport bilan = importer();
    EXPECT_EQ(bilan.convertis, 1);
    // The .TXT file is named before the .QST one, against alphabetical order. Two spaces follow
    // every name, the last one too, and messageimport() prints the string as it stands.
    EXPECT_EQ(bilan.rejetes, "VIDE.TXT  COURT.QST  ");
    EXPECT_EQ(bilan.nonimportes, "DEUX.txt  ROVIVIZA.001  ");
    EXPECT_EQ(fichiers::lister(dossier.chemin(), "*.TXT"), std::vector<std::string>{});
    EXPECT_TRUE(misdecote("VIDE.TXT"));
    EXPECT_TRUE(misdecote("COURT.QST"));
    EXPECT_TRUE(misdecote("ROVIVIZA.001"));
    EXPECT_EQ(dossier.lire(nonimportes() + "DEUX.txt"), "un ancien");
    EXPECT_EQ(dossier.lire(nonimportes() + "DEUX (2).txt"), lignes({"2 4", "Q1", "a*", "b", "c", "d", "Q2", "a*", "b", "c", "d"}))
        << "a name already taken there gets a number";
    EXPECT_EQ(chercherlivre(g, "COURT"), -1);

    EXPECT_EQ(messageimport(g, bilan),
              cp1252(u8"Les fichiers suivants ont été rejetés : \r\n\r\nVIDE.TXT  COURT.QST  \r\n"
                     u8"\r\nLes fichiers suivants n'ont pas été importés : \r\n\r\nDEUX.txt  ROVIVIZA.001  \r\n"
                     u8"\r\nCes fichiers ont été placés dans le dossier « non importés » du dossier de NORVA.\r\n"));
}

// Files far beyond what their format holds are set aside without being read whole: a Paginote
// questionnaire of 300 MiB, an extraction file of one record more than 200.
TEST_F(Import, FichiersDemesuresMisDeCoteSansEtreLus)
{
    // The file begins as a valid questionnaire and is then stretched with zero bytes to 300 x 1
    // 048 576, so its size is the reason for refusing it.
    dossier.ecrire("ENORME.TXT", troisquestions());
    std::filesystem::resize_file(dossier.chemin("ENORME.TXT"), std::uintmax_t{300} << 20);
    std::string extraction;
    // Counting from 0 to 200 gives 201 records, one above the limit. The flag passed to
    // ficheextraction() is true for the first record of the file and false for the rest.
    for (int n = 0; n <= 200; ++n)
        extraction += ficheextraction(fichede("E" + std::to_string(n), "Extrait", 1, 2), n == 0);
    dossier.ecrire("ROVIVIZA.002", extraction);

    const BilanImport bilan = importer();
    EXPECT_EQ(bilan.rejetes, "ENORME.TXT  ");
    EXPECT_EQ(bilan.nonimportes, "ROVIVIZA.002  ");
    EXPECT_TRUE(misdecote("ENORME.TXT"));
    EXPECT_TRUE(misdecote("ROVIVIZA.002"));
    // E0 is the first record of the file: its absence shows that the excess refuses the file as a
    // whole, not just the last record.
    EXPECT_EQ(chercherlivre(g, "E0"), -1);
}

// A Paginote file whose code is already in the bank replaces the questions and nothing else.
TEST_F(Import, CodeExistantRemplaceEnPlaceAvecSesStatistiques)
{
    creer(0, "ABC", cp1252(u8"L'abécédaire"), 2, 5);
    // Gives the book some statistics, so that the comparison with avant would reveal a reset.
    ajouterlecteur(g, 0, 4);
    ajouterlecteur(g, 0, 5);
    const std::string avant = index(0);
    dossier.ecrire("ABC.TXT", troisquestions());

    importer();
    EXPECT_EQ(index(0), avant) << "title, levels and statistics stay";
    // 60 bytes is one index record: the book was replaced, not added a second time.
    EXPECT_EQ(dossier.lire("index.liv").size(), 60u);
    EXPECT_EQ(item(0, 2), cp1252(u8"Que porte l'enfant?\\Une galette\\Une pomme\\Un gâteau\\Du lait"));
}

// A freed number is used again before the index grows. With number 1 freed among 0, 1 and 2, ABC
// takes 1; no gap is left for ABD, which gets 3.
TEST_F(Import, NumeroLibreRepris)
{
    creer(0, "UN");
    creer(1, "DEUX");
    creer(2, "TROIS");
    libererquestionnaire(g, 1);
    dossier.ecrire("ABC.TXT", troisquestions());
    dossier.ecrire("ABD.TXT", troisquestions());

    const BilanImport bilan = importer();
    EXPECT_EQ(bilan.convertis, 2);
    EXPECT_EQ(chercherlivre(g, "ABC"), 1);
    EXPECT_EQ(chercherlivre(g, "ABD"), 3);
    // The count is announced from two converted files on, and comes before the other messages.
    EXPECT_EQ(progression.front(), cp1252(u8" 2 fichiers ont été convertis."));
}

// The supplied list wins over a title already in the bank: "Titre du manager" gives way to "La
// liste". ABD is new, so it takes number 1 and gets its title from the list.
TEST_F(Import, TitresDeLaListeFournie)
{
    creer(0, "ABC", "Titre du manager", 2, 5);
    // Entries are 53 bytes, 8 for the code and 45 for the title, with no separator, so both must
    // be padded exactly. ZZZ matches no book.
    std::string liste = ajuster("ZZZ", 8) + ajuster("Un autre", 45) + ajuster("ABD", 8) +
                        ajuster(cp1252(u8"Le loup et l'agneau"), 45) + ajuster("ABC", 8) + ajuster("La liste", 45);
    dossier.ecrire("liste.liv", liste);
    dossier.ecrire("ABD.TXT", troisquestions());
    dossier.ecrire("ABC.TXT", troisquestions());

    importer();
    const std::string abd = ajuster("ABD", 8) + ajuster(cp1252(u8"Le loup et l'agneau"), 45);
    EXPECT_EQ(index(1), abd + std::string(7, ' '));
    // The title is written both in the index and at the head of the question record; the two
    // copies have to agree.
    EXPECT_EQ(lirequestionnaire(g, 1).fiche.substr(0, 53), abd);
    // The record adds up to 8 + 45 + 2 + 5 = 60 bytes. Levels take one byte each, here the digits
    // 2 and 5, and the five blanks are the empty statistics.
    EXPECT_EQ(index(0), ajuster("ABC", 8) + ajuster("La liste", 45) + "\x32\x35     ")
        << "levels and statistics stay";
    EXPECT_EQ(progression, (std::vector<std::string>{cp1252(u8" 2 fichiers ont été convertis."),
                                                    cp1252(u8"Destruction des fichiers « *.TXT »"),
                                                    "Recherche des titres des livres"}));
}

// A Paginote book list updates books the bank already has and adds none: INCONNU leaves the index
// at two records, 120 bytes.
TEST_F(Import, ListesDesLivresPaginote)
{
    creer(0, "ABC", "Ancien titre", 2, 5);
    creer(1, "XYZ", "Autre", 1, 1);
    // 0xAE and 0xAF are the DOS guillemets, which must come out as the Windows-1252 ones.
    std::string livre = ajuster("ABC", 8) + ajuster("Le livre \xAE secret \xAF", 38);
    // Numbers are stored low byte first: 0x2C + 0x01 x 256 = 44 + 256 = 300, and 0xE8 + 0x03 x 256
    // = 232 + 768 = 1000. The explicit lengths keep the final zero byte, where a plain literal
    // would stop.
    livre += std::string("\x2C\x01", 2) + std::string("\xE8\x03\x00", 3); // 300 readers, 1000 points
    livre.resize(150, '\0');
    std::string inconnu = ajuster("INCONNU", 8) + ajuster("Pas dans la banque", 38);
    inconnu.resize(150, '\0');
    dossier.ecrire("livretit.txt", inconnu + livre);
    dossier.ecrire("LIVRES.002", std::string(150, '\0'));

    const BilanImport bilan = importer();
    EXPECT_EQ(messageimport(g, bilan), "");
    // Statistics are base 220 digits stored as 33 + digit. Readers: 0x22 is 1 and 0x71 is 80, so
    // 220 + 80 = 300. Points: 0x21 is 0, 0x25 is 4 and 0x99 is 120, so 880 + 120 = 1000. Padding
    // the title to 47 covers its 45 characters and the two levels, now blank.
    const std::string attendu =
        ajuster("ABC", 8) + ajuster(cp1252(u8"Le livre « secret »"), 47) + std::string("\x22\x71\x21\x25\x99");
    EXPECT_EQ(index(0), attendu) << "no levels; readers 1 x 220 + 80, points 4 x 220 + 120";
    EXPECT_EQ(lirequestionnaire(g, 0).fiche.substr(0, 60), attendu);
    EXPECT_EQ(lirequestionnaire(g, 0).lecteurs, "300");
    EXPECT_EQ(index(1).substr(0, 8), "XYZ     ");
    EXPECT_EQ(dossier.lire("index.liv").size(), 120u);
    EXPECT_EQ(fichiers::lister(dossier.chemin(), "livre*"), std::vector<std::string>{}) << "both lists are deleted";
    EXPECT_EQ(progression, (std::vector<std::string>{"Recherche des titres des livres",
                                                    cp1252(u8"Destruction des fichiers « livres.* »")}));
}

// A book list far beyond what one can hold (here 1 GiB, holes on the disk) is set aside unread
// and named; one as long as a list can be is read.
TEST_F(Import, ListeDeLivresDemesureeMiseDeCote)
{
    creer(0, "ABC", "Ancien titre", 2, 5);
    std::string livre = ajuster("ABC", 8) + ajuster("Nouveau titre", 38);
    livre.resize(150, '\0');
    dossier.ecrire("livres.001", livre);
    std::filesystem::resize_file(dossier.chemin("livres.001"), std::uintmax_t{1} << 30);
    dossier.ecrire("livres.002", livre);
    // Exactly the maximum size, so this pins the limit as inclusive: one record followed by zero
    // bytes is still read, then deleted.
    std::filesystem::resize_file(dossier.chemin("livres.002"), maxlivretit);

    const BilanImport bilan = importer();
    EXPECT_EQ(bilan.nonimportes, "livres.001  ");
    EXPECT_TRUE(misdecote("livres.001"));
    // Compares sizes rather than contents, which would load 1 GiB into memory.
    EXPECT_EQ(std::filesystem::file_size(dossier.chemin(nonimportes() + "livres.001")), std::uintmax_t{1} << 30);
    EXPECT_FALSE(dossier.existe("livres.002"));
    EXPECT_EQ(lireentete(index(0)).titre, "Nouveau titre");
}

// LIVRETIT.TXT is renamed livres.999 before the *.TXT files are converted; otherwise it would be
// taken for a questionnaire. Here that name is in use, and the existing file must not be
// overwritten.
TEST_F(Import, ListeDejaNommeeLivres999)
{
    creer(0, "ABC", "Ancien titre", 2, 5);
    std::string livre = ajuster("ABC", 8) + ajuster("Nouveau titre", 38);
    livre.resize(150, '\0');
    dossier.ecrire("livres.999", livre);
    dossier.ecrire("LIVRETIT.TXT", livre);

    const BilanImport bilan = importer();
    EXPECT_EQ(lireentete(index(0)).titre, "Nouveau titre");
    EXPECT_FALSE(dossier.existe("livres.999"));
    EXPECT_EQ(dossier.lire(nonimportes() + "LIVRETIT.TXT"), livre)
        << "the list that could not take the name livres.999 is read as a questionnaire, and kept";
    EXPECT_EQ(bilan.nonimportes, "LIVRETIT.TXT  ");
}

// An extraction file carries whole records: a known code is replaced in place, title and levels
// included, and a new one is added at the end. Unlike a Paginote conversion, this resets the
// statistics.
TEST_F(Import, ExtractionRemplaceEtAjoute)
{
    creer(0, "ABC", "Ancien", 2, 5);
    ajouterlecteur(g, 0, 4);
    const std::string abc = ficheextraction(fichede("ABC", "Nouveau", 3, 4), true);
    const std::string neuf = ficheextraction(fichede("NEUF", "Neuf", 1, 2), false);
    dossier.ecrire("roviviza.000", abc + neuf);

    const BilanImport bilan = importer();
    EXPECT_EQ(messageimport(g, bilan), "");
    // The first 55 bytes are code, title and two levels (8 + 45 + 2); the five statistics bytes
    // after them return to blanks.
    EXPECT_EQ(index(0), abc.substr(0, 55) + "     ") << "readers and points start again";
    EXPECT_EQ(index(1), neuf.substr(0, 55) + "     ");
    EXPECT_EQ(lirequestionnaire(g, 0).fiche, abc);
    EXPECT_EQ(lirequestionnaire(g, 1).fiche, neuf);
    EXPECT_FALSE(dossier.existe("roviviza.000"));
    EXPECT_EQ(progression, (std::vector<std::string>{cp1252(u8"Copie des questionnaires importés"),
                                                    cp1252(u8"Destruction des fichiers « ROVIVIZA.* »")}));
}

// With the bank full, the extraction file is refused too, although its code L7 exists and would
// need no new number.
TEST_F(Import, BanquePleineNAjouteRienEtLeDit)
{
    std::string plein;
    // Writing the index alone is enough to fill the bank: one padded 60-byte record for each
    // number allowed.
    for (int n = 0; n < maxquestionnaires; ++n)
        plein += ajuster("L" + std::to_string(n), 60);
    dossier.ecrire("index.liv", plein);
    dossier.ecrire("ABC.TXT", troisquestions());
    dossier.ecrire("ROVIVIZA.000", ficheextraction(fichede("L7", "Remplacement", 1, 2), true));

    const BilanImport bilan = importer();
    EXPECT_TRUE(bilan.banquepleine);
    EXPECT_EQ(dossier.lire("index.liv"), plein);
    EXPECT_TRUE(misdecote("ABC.TXT"));
    EXPECT_TRUE(misdecote("ROVIVIZA.000"));
    EXPECT_EQ(messageimport(g, bilan),
              cp1252(u8"Les fichiers suivants n'ont pas été importés : \r\n\r\nABC.TXT  ROVIVIZA.000  \r\n"
                     u8"\r\nCes fichiers ont été placés dans le dossier « non importés » du dossier de NORVA.\r\n"
                     u8"\r\nComme le nombre des questionnaires dépassait le maximum permis (20 000), certains "
                     u8"n'ont pas été enregistrés.\r\nDétruire des questionnaires et recommencer l'opération."));
}

// A directory holding the name of the question file makes writing fail whatever the user's rights.
// The waiting files must then stay where they are, ready for another try, and the message speaks
// of the disk alone.
TEST_F(Import, BanqueImpossibleAEcrireArreteSansRienPerdre)
{
    std::filesystem::create_directory(dossier.chemin() + "QUESTION.000");
    dossier.ecrire("ABC.TXT", troisquestions());
    dossier.ecrire("ROVIVIZA.000", ficheextraction(fichede("NEUF", "Neuf", 1, 2), true));
    const BilanImport bilan = importer();
    EXPECT_TRUE(dossier.existe("ABC.TXT"));
    EXPECT_TRUE(dossier.existe("ROVIVIZA.000"));
    EXPECT_EQ(messageimport(g, bilan), cp1252(u8"Impossible d'écrire sur le disque.\r\n"));
}

// What one folder extracts, another must import with the same questions, in either format.
TEST_F(Import, AllerRetourDesDeuxFormats)
{
    creer(0, "ABC", cp1252(u8"Le loup à l'école"), 2, 5);
    // Level 12 does not fit in one decimal digit, so it checks the one-byte storage of levels
    // beyond 9.
    creer(1, "XYZ", cp1252(u8"Noël"), 0, 12);
    ajouterlecteur(g, 0, 4);
    const Questionnaire abc = lirequestionnaire(g, 0);
    const Questionnaire xyz = lirequestionnaire(g, 1);

    // A constant fraction makes the extraction repeatable.
    tests::FractionFixe hasard(0);
    for (const FormatExtraction format : {FormatExtraction::norva, FormatExtraction::paginote}) {
        SCOPED_TRACE(static_cast<int>(format));
        // A fresh folder for each format, so that the second import does not find the books of the
        // first.
        tests::DossierTemp autre;
        Module11 ailleurs;
        ailleurs.dossierlogiciel = autre.chemin();
        const auto r = extraire(g, {0, 1}, format, autre.chemin(), hasard, [](const std::string&) {});
        ASSERT_EQ(r.erreur, "");
        const BilanImport bilan = importerquestionnaires(ailleurs, [](const std::string&) {});
        EXPECT_EQ(messageimport(ailleurs, bilan), "");
        // The exchange files are gone after the import; what remains is the bank itself and its
        // lock file.
        EXPECT_EQ(fichiers::lister(autre.chemin(), "*"),
                  (std::vector<std::string>{".index.liv.verrou", "index.liv", "QUESTION.000"}));

        const Questionnaire a = lirequestionnaire(ailleurs, 0);
        const Questionnaire x = lirequestionnaire(ailleurs, 1);
        // The comparison starts at byte 160, past the heading, because statistics are not carried
        // over: the reader added to ABC counts as 0 on arrival.
        EXPECT_EQ(a.fiche.substr(160), abc.fiche.substr(160));
        EXPECT_EQ(x.fiche.substr(160), xyz.fiche.substr(160));
        EXPECT_EQ(a.titre, abc.titre);
        EXPECT_EQ(x.titre, xyz.titre);
        EXPECT_EQ(a.lecteurs, "0");
        // Levels are compared for the norva format alone.
        if (format == FormatExtraction::norva) {
            EXPECT_EQ(a.niveauhaut, "5");
            EXPECT_EQ(x.niveauhaut, "12");
        }
    }
}

}
}
