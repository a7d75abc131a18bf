// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/exportation.h"

#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "livres/editeur.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/texte.h"
#include "support/dossiertemp.h"
#include "support/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace norva {
namespace {

// Always the same fraction: 0 leaves the right answer in first place.
using Fixe = tests::FractionFixe;

// Gives codes such as "L0" or "L449", made of a letter and digits so that codeexportable accepts
// them and they can serve as file names.
std::string codede(int n) { return "L" + std::to_string(n); }

// A program folder with a bank, and a destination folder for the extracted files.
class ExtractionChoisie : public ::testing::Test {
protected:
    ExtractionChoisie()
    {
        g.dossierlogiciel = banque.chemin();
        destination = sortie.chemin();
    }

    // Writes one questionnaire at position numero of the bank, with its items in slots 1, 2, 3 and
    // so on. The reader added at the end gives the record some reading data, so the tests can see
    // that extraction leaves it out. A failed ASSERT here returns from this helper alone, and the
    // calling test goes on.
    void creer(int numero, const std::string& code, const std::string& titre, const std::vector<std::string>& items)
    {
        std::string fiche = enregistrementindex(code, titre, 2, 4) + std::string(7100, ' ');
        for (std::size_t k = 0; k < items.size(); ++k)
            placeritem(fiche, static_cast<int>(k) + 1, items[k]);
        g.numquestionnaire = numero;
        g.fichequestionnaire = fiche;
        ecrirequestionnaire(g);
        ASSERT_EQ(g.codeerreur, 0);
        ajouterlecteur(g, numero, 4);
    }

    // Fills positions 0 to nombre - 1 without gaps, so numeros(nombre) names exactly the books
    // created and the position n can be read from the code "Ln".
    void creerbanque(int nombre)
    {
        for (int n = 0; n < nombre; ++n)
            creer(n, codede(n), "Livre " + std::to_string(n), {"Question?\\oui\\non\\peut-\xEAtre"});
    }

    std::vector<int> numeros(int nombre) const
    {
        std::vector<int> n(static_cast<std::size_t>(nombre));
        for (int i = 0; i < nombre; ++i)
            n[static_cast<std::size_t>(i)] = i;
        return n;
    }

    // A new fixed draw is made for each call, so one extraction can't affect the draw of the next.
    // The progress lines are added to progression, which isn't emptied between two calls in the
    // same test.
    ResultatExtraction extrairevers(const std::vector<int>& choisis, FormatExtraction format, double fraction = 0)
    {
        Fixe hasard(fraction);
        return extraire(g, choisis, format, destination, hasard,
                        [this](const std::string& ligne) { progression.push_back(ligne); });
    }

    tests::DossierTemp banque;
    tests::DossierTemp sortie;
    Module11 g;
    // File names are appended directly to this text, so it has to end with a separator.
    std::string destination;
    std::vector<std::string> progression;
};

// The estimate is a fixed size per questionnaire: 77328 / 12 = 6444 bytes for paginote and 85920 /
// 12 = 7160 for norva, the latter being the exact length of a record in the file.
TEST(TailleEstimee, OctetsEtEspacesInsecables)
{
    EXPECT_EQ(tailleestimee(12, FormatExtraction::paginote), 77328);
    EXPECT_EQ(tailleestimee(12, FormatExtraction::norva), 85920);
    struct Cas {
        long octets;
        std::string texte;
    };
    // Groups of three digits are split by a no-break space (A0), but a four-digit number such as
    // 7160 stays whole. The literals are cut after \xA0 because a hexadecimal escape would
    // otherwise swallow the digits that follow it.
    for (const Cas& c : std::vector<Cas>{{7160, "7160"},
                                         {77328, "77\xA0" "328"},
                                         {143200, "143\xA0" "200"},
                                         {859200, "859\xA0" "200"},
                                         {1432000, "1\xA0" "432\xA0" "000"},
                                         {143200000, "143\xA0" "200\xA0" "000"}})
        EXPECT_EQ(textetaille(c.octets), c.texte) << c.octets;
    // This is the fixed tail of the progress line. The running count goes in front of it, as in "
    // 2 questionnaires copiés sur 450."
    EXPECT_EQ(avancement(450), cp1252(u8" questionnaires copiés sur 450."));
}

// Trailing spaces are accepted, as in "X  ", because codes are padded in the record. A code of
// spaces alone is refused, and so are inner spaces, dots, slashes and accented letters.
TEST(CodeExportable, SeulementLettresEtChiffres)
{
    for (const char* code : {"ABC", "LOUP2", "abc12345", "X  "})
        EXPECT_TRUE(codeexportable(code)) << code;
    for (const char* code : {"", "   ", "..", "../X", "A/B", "A\\B", "\\\\", "A B", "A.TXT", "\xC9T\xC9", "A*"})
        EXPECT_FALSE(codeexportable(code)) << code;
}

TEST_F(ExtractionChoisie, FormatNorvaDeuxCentsParFichierAvecMarque)
{
    creerbanque(450);
    const ResultatExtraction r = extrairevers(numeros(450), FormatExtraction::norva);
    EXPECT_EQ(r.erreur, "");

    // 450 questionnaires at 200 per file give two full files and a last one of 50.
    const std::vector<int> attendus = {200, 200, 50};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const std::string octets = sortie.lire(nomextraction(f));
        // The size is asserted before the records are cut out, because the lines below index into
        // them and would read past the end if the file were short.
        ASSERT_EQ(octets.size(), 7160u * static_cast<std::size_t>(attendus[static_cast<std::size_t>(f)]));
        EXPECT_TRUE(estextraction(octets));
        const auto fiches = fichesextraction(octets);
        EXPECT_EQ(fiches.front().substr(0, 8), ajuster(codede(200 * f), 8));
        EXPECT_EQ(fiches[1].substr(139, 12), std::string(12, ' ')) << "only the first record is marked";
        // Record i of file f is bank position 200 * f + i, so the first record of the second file
        // is questionnaire 200. The second argument of ficheextraction asks for the mark, which
        // goes on the first record of each file. Characters 55 to 138, which hold the readers and
        // points, must be blank.
        for (std::size_t i = 0; i < fiches.size(); ++i) {
            const Questionnaire q = lirequestionnaire(g, 200 * f + static_cast<int>(i));
            ASSERT_EQ(fiches[i], ficheextraction(q.fiche, i == 0)) << i;
            EXPECT_EQ(fiches[i].substr(55, 84), std::string(84, ' ')) << "no readers, no points";
        }
        EXPECT_NE(r.message.find("\r\n" + destination + nomextraction(f)), std::string::npos);
    }
    EXPECT_FALSE(sortie.existe(nomextraction(3)));
    EXPECT_TRUE(r.message.starts_with(
        cp1252(u8"Les questionnaires choisis sont enregistrés dans le(s) fichier(s) suivant(s) :\r\n")));
    EXPECT_NE(r.message.find(cp1252(u8"\r\n\r\nPour importer ces questionnaires, tous ces fichiers devront être "
                                    u8"copiés dans le dossier de NORVA.")),
              std::string::npos);
    // No line is sent for the first questionnaire, so 450 copies give 449 lines, starting at 2.
    ASSERT_EQ(progression.size(), 449u) << "from the second questionnaire on";
    EXPECT_EQ(progression.front(), cp1252(u8" 2 questionnaires copiés sur 450."));
    EXPECT_EQ(progression.back(), cp1252(u8" 450 questionnaires copiés sur 450."));
}

TEST_F(ExtractionChoisie, FormatNorvaNumeroteApresLesFichiersPresents)
{
    creerbanque(450);
    // The name is in lower case on purpose: it must still count as number 000 being taken, even on
    // a file system that tells the two cases apart. The new files then run from 001 to 003 and the
    // old one keeps its content.
    sortie.ecrire("roviviza.000", "ancien");
    const ResultatExtraction r = extrairevers(numeros(450), FormatExtraction::norva);
    EXPECT_EQ(sortie.lire("roviviza.000"), "ancien");
    for (int f = 1; f <= 3; ++f)
        EXPECT_TRUE(estextraction(sortie.lire(nomextraction(f)))) << f;
    EXPECT_EQ(sortie.lire(nomextraction(3)).size(), 7160u * 50u);
    EXPECT_EQ(r.message.find(nomextraction(0)), std::string::npos);
}

TEST_F(ExtractionChoisie, FormatNorvaSansNumeroLibre)
{
    creerbanque(3);
    // Numbers 000 to 998 are taken, which leaves 999 as the last free one. Empty files are enough,
    // since it is the name that counts.
    for (int f = 0; f <= 998; ++f)
        sortie.ecrire(nomextraction(f), "");
    const ResultatExtraction r = extrairevers(numeros(3), FormatExtraction::norva);
    EXPECT_EQ(sortie.lire(nomextraction(999)).size(), 3u * 7160u);

    // This also empties file 999, written by the first extraction. Every number is now taken, so
    // the second extraction must fail, and the empty file 999 shows that nothing was overwritten.
    for (int f = 0; f <= 999; ++f)
        sortie.ecrire(nomextraction(f), "");
    const ResultatExtraction plein = extrairevers(numeros(3), FormatExtraction::norva);
    EXPECT_EQ(r.erreur, "");
    EXPECT_EQ(plein.erreur, cp1252(u8"Impossible d'écrire."));
    EXPECT_EQ(sortie.lire(nomextraction(999)), "");
}

TEST_F(ExtractionChoisie, FormatPaginoteFichiersEtListeDesLivres)
{
    creer(0, "TROIS", cp1252(u8"Les trois petits cochons"),
          {cp1252(u8"Qui souffle?\\Le loup\\Le renard\\L'ours\\Le chat"),
           cp1252(u8"En quoi est la dernière maison?\\En briques\\En paille\\En bois"),
           "Combien de cochons?\\Trois\\Deux\\Quatre\\Cinq"});
    // 45 characters, its last space up to position 44 of the record at position 40.
    creer(1, "CHEVRE", "La ch\xE8vre et les sept chevreaux extraordinair",
          {"Q1\\a\\b\\c", "Q2\\a\\b\\c", "Q3\\a\\b\\c"});
    // One existing record of 150 bytes, under a lower-case name. The two new records must be
    // appended to this same file, giving 3 * 150 = 450 bytes.
    sortie.ecrire("livretit.txt", std::string(150, 'x'));

    const ResultatExtraction r = extrairevers({0, 1}, FormatExtraction::paginote);
    EXPECT_EQ(r.erreur, "");
    // "3,3" stands for three questions with three answers each. The second question has just three
    // answers, so the others are cut to three and "Le chat" and "Cinq" disappear. The star marks
    // the right answer, and è changes from E8 in Windows-1252 to 8A, its value in the DOS code
    // page.
    EXPECT_EQ(sortie.lire("TROIS.TXT"),
              "3,3\r\nQui souffle?\r\nLe loup*\r\nLe renard\r\nL'ours\r\n"
              "En quoi est la derni\x8Are maison?\r\nEn briques*\r\nEn paille\r\nEn bois\r\n"
              "Combien de cochons?\r\nTrois*\r\nDeux\r\nQuatre\r\n");

    const std::string liste = sortie.lire("livretit.txt");
    ASSERT_EQ(liste.size(), 450u) << "the records go after the end of the list found, whatever its case";
    EXPECT_EQ(liste.substr(150, 150), enregistrementlivretit(lirequestionnaire(g, 0).fiche));
    // The second new record starts at 300 and its title at offset 8, in a field of 38 bytes. The
    // 45-character title doesn't fit, so it is cut at a space: 31 characters, three dots and four
    // zero bytes make 38.
    EXPECT_EQ(liste.substr(300 + 8, 38), std::string("La ch\x8Avre et les sept chevreaux") + "..." + std::string(4, '\0'));
    EXPECT_EQ(liste.substr(300 + 46), std::string(104, '\0')) << "no readers, no points";
    EXPECT_NE(r.message.find(cp1252(u8"2 fichiers contenant les questionnaires et se terminant par TXT,\r\n"
                                    u8"le fichier LIVRETIT.TXT conservant les titres.")),
              std::string::npos);
}

TEST_F(ExtractionChoisie, FormatPaginoteLaBonneReponsePeutAllerEnDernier)
{
    // With a draw of 0.99 the right answer goes to the fourth place. It changes places with "d"
    // while "b" and "c" stay where they are, so this is an exchange and not a shift.
    creer(0, "UN", "Un", {"Q1\\bon\\b\\c\\d", "Q2\\bon\\b\\c\\d", "Q3\\bon\\b\\c\\d"});
    const ResultatExtraction r = extrairevers({0}, FormatExtraction::paginote, 0.99);
    EXPECT_EQ(sortie.lire("UN.TXT").substr(0, 22), "3,4\r\nQ1\r\nd\r\nb\r\nc\r\nbon*");
    EXPECT_NE(r.message.find(cp1252(u8"1 fichier contenant le questionnaire et")), std::string::npos);
}

TEST_F(ExtractionChoisie, FormatPaginoteRefuseUnCodeQuiSortiraitDuDossier)
{
    const std::vector<std::string> items = {"Q1\\a\\b\\c", "Q2\\a\\b\\c", "Q3\\a\\b\\c"};
    // "../EVADE" used as a file name would climb out of the destination folder. "A.B" would stay
    // inside it but is refused too, because of the dot.
    creer(0, "../EVADE", "Dehors", items);
    creer(1, "BON", "Bon", items);
    creer(2, "A.B", "Point", items);

    const ResultatExtraction r = extrairevers({0, 1, 2}, FormatExtraction::paginote);
    // A refused code isn't an error: the other books are still extracted, and the refused ones are
    // reported in refuses and in the message.
    EXPECT_EQ(r.erreur, "");
    EXPECT_EQ(r.refuses, (std::vector<std::string>{"../EVADE", "A.B"}));
    EXPECT_TRUE(sortie.existe("BON.TXT"));
    EXPECT_EQ(fichiers::lister(sortie.chemin(), "*"), (std::vector<std::string>{"BON.TXT", "LIVRETIT.TXT"}));
    // The path ends with a separator, so the first parent_path() merely removes that and the
    // second one gives the folder above.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(sortie.chemin()).parent_path().parent_path() / "EVADE.TXT"));
    // One record of 150 bytes: the refused books don't enter the list of titles either.
    EXPECT_EQ(sortie.lire("LIVRETIT.TXT").size(), 150u);
    EXPECT_NE(r.message.find(cp1252(u8"1 fichier contenant le questionnaire et")), std::string::npos);
    EXPECT_NE(r.message.find(cp1252(u8"Ces questionnaires n'ont pas été extraits, car leur code ne contient pas que "
                                    u8"des lettres et des chiffres : \r\n« ../EVADE »  « A.B »  ")),
              std::string::npos);
}

TEST_F(ExtractionChoisie, FormatPaginoteSautsDeLigneEnEspaces)
{
    // The paginote format holds one question or answer per line, so a line break inside a text
    // would shift everything after it. Each break character becomes one space: two for "\r\n", one
    // for "\n".
    creer(0, "LIGNES", "Lignes", {"Une question\r\nsur deux lignes?\\a\\b\nc\\d", "Q2\\a\\b\\c", "Q3\\a\\b\\c"});
    extrairevers({0}, FormatExtraction::paginote);
    const auto lecture = lirepaginote(sortie.lire("LIGNES.TXT"), "LIGNES");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(sansespaces(itemfiche(lecture.fiche, 1)), "Une question  sur deux lignes?\\a\\b c\\d");
}

// With a real draw the answers come back from the files with the right one first and the
// others, whatever their new places, all there.
TEST_F(ExtractionChoisie, FormatPaginoteReluParLImport)
{
    for (int n = 0; n < 3; ++n)
        creer(n, codede(n), "Livre " + std::to_string(n),
              {"Question 1\\Juste\\Faux\\Autre", "Question 2\\Oui\\Non\\Parfois", "Question 3\\Un\\Deux\\Trois"});
    // A fixed seed makes the shuffle the same on each run. No progress callback is passed to
    // extraire here, as it is optional.
    Hasard::instance().semer(7);
    const ResultatExtraction r = extraire(g, numeros(3), FormatExtraction::paginote, destination, Hasard::instance());
    ASSERT_EQ(r.erreur, "");
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const LecturePaginote relue = lirepaginote(sortie.lire(codede(n) + ".TXT"), codede(n));
        ASSERT_EQ(relue.issue, LecturePaginote::Issue::convertie);
        const Questionnaire q = lirequestionnaire(g, n);
        // All the slots are compared, including the unused ones, which must come back empty.
        for (int i = 1; i <= nbslots; ++i) {
            auto relu = champsitem(itemfiche(relue.fiche, i));
            auto original = champsitem(itemfiche(q.fiche, i));
            ASSERT_EQ(relu.size(), original.size()) << i;
            if (relu.empty())
                continue;
            // Field 0 is the question and field 1 the right answer, and both must come back in
            // place. The wrong answers from field 2 on may have moved, so they are sorted on both
            // sides before the comparison.
            EXPECT_EQ(relu[1], original[1]) << i;
            std::sort(relu.begin() + 2, relu.end());
            std::sort(original.begin() + 2, original.end());
            EXPECT_EQ(relu, original) << i;
        }
    }
}

TEST_F(ExtractionChoisie, DossierImpossibleAEcrireEstUnEchec)
{
    creerbanque(2);
    // A plain file named "bloque" stands where the destination folder should be, so nothing can be
    // created under "bloque/". Both formats must report the failure and leave that file as it was.
    sortie.ecrire("bloque", "fichier");
    for (const FormatExtraction format : {FormatExtraction::norva, FormatExtraction::paginote}) {
        SCOPED_TRACE(static_cast<int>(format));
        Fixe hasard(0);
        const ResultatExtraction r = extraire(g, numeros(2), format, sortie.chemin("bloque/"), hasard);
        EXPECT_EQ(r.erreur, cp1252(u8"Impossible d'écrire."));
        EXPECT_EQ(sortie.lire("bloque"), "fichier");
    }
}

TEST_F(ExtractionChoisie, DestinationPrepareeOuRefusee)
{
    // Blank text is refused even though no space is needed.
    const Destination vide = preparerdestination("   ", 0);
    EXPECT_EQ(vide.erreur, cp1252(u8"Il faut écrire le nom d'un dossier."));

    // Outer spaces are removed, backslashes become slashes, the missing parent folders are created
    // and a final slash is added so that file names can be appended.
    const Destination creee = preparerdestination(" " + sortie.chemin() + "A\\B/C ", 7160);
    EXPECT_EQ(creee.erreur, "");
    EXPECT_EQ(creee.dossier, sortie.chemin() + "A/B/C/");
    EXPECT_TRUE(std::filesystem::is_directory(sortie.chemin() + "A/B/C"));

    // 1L << 62 bytes is about 4.6 million terabytes. The free space is checked before the folder
    // is created, so a refusal leaves no empty "C" behind.
    const Destination tropgros = preparerdestination(sortie.chemin() + "C", 1L << 62);
    EXPECT_EQ(tropgros.erreur, cp1252(u8"Le lecteur choisi ne contient pas suffisamment d'espace libre pour "
                                      u8"enregistrer le(s) fichier(s)."));
    EXPECT_FALSE(std::filesystem::exists(sortie.chemin() + "C"));

    // FICHIER is a file, so a folder D can't be created beneath it.
    sortie.ecrire("FICHIER", "");
    const Destination bloquee = preparerdestination(sortie.chemin() + "FICHIER/D", 0);
    EXPECT_NE(bloquee.erreur.find(cp1252(u8"Impossible de créer le dossier « ")), std::string::npos);
}

}
}
