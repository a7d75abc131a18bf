#include "livres/exportation.h"

#include "livres/banqueformat.h"
#include "livres/banquelivres.h"
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"
#include "livres/editeur.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace norva {
namespace {

std::string t(const char8_t* utf8) { return cp1252(utf8); }

TEST(Exportation, EstimatedSizeAsTheTeacherReadsIt)
{
    EXPECT_EQ(tailleestimee(12, FormatExtraction::paginote), 77328);
    EXPECT_EQ(tailleestimee(12, FormatExtraction::norva), 85920);
    const std::pair<long, std::string> cas[] = {
        {7160, "7160"}, {77328, "77\xA0" "328"}, {859200, "859\xA0" "200"}, {1432000, "1\xA0" "432\xA0" "000"}};
    for (const auto& [octets, texte] : cas)
        EXPECT_EQ(tailleecrite(octets), texte) << octets;
}

TEST(Exportation, OnlyLettersAndDigitsNameAFile)
{
    for (const char* code : {"ABC12", "abc", "X  "})
        EXPECT_TRUE(codeexportable(code)) << code;
    for (const char* code : {"", "   ", "../ETC", "A/B", "A.B", "A B", "\\\\\\\\", "\xC9T\xC9"})
        EXPECT_FALSE(codeexportable(code)) << code;
}

// A program folder holding questionnaires 0 to n-1, each with readers and points.
class ExportationBanque : public ::testing::Test {
protected:
    ExportationBanque() { g.dossierlogiciel = banque.chemin(); }

    void remplir(int n, const std::function<std::string(int)>& code = {})
    {
        for (int k = 0; k < n; ++k) {
            std::string index = enregistrementindex(code ? code(k) : "L" + std::to_string(k), "Livre " + std::to_string(k), 1, 3);
            index.replace(debutlecteurs, 5, ecrirelecteurs(4) + ecrirepoints(15));
            std::string fiche = fichevide();
            fiche.replace(0, tailleindex, index);
            for (int i = 1; i <= 3; ++i)
                placeritem(fiche, i, "Question " + std::to_string(i) + "\\Juste\\Faux\\Autre");
            ecrireindex(g, k, index);
            ecrirefichequestion(g, k, fiche);
            numeros.push_back(k);
        }
    }

    tests::DossierTemp banque;
    tests::DossierTemp sortie;
    Module11 g;
    std::vector<int> numeros;
};

TEST_F(ExportationBanque, BankFormatTwoHundredAFileWithMarkersAndNoStatistics)
{
    remplir(450);
    std::vector<int> avancements;
    const Extraction e = extraire(g, numeros, FormatExtraction::norva, sortie.chemin(), Hasard::instance(),
                                  [&](int n) { avancements.push_back(n); });
    EXPECT_FALSE(e.echec);
    const std::size_t attendus[] = {200, 200, 50};
    for (int f = 0; f < 3; ++f) {
        const std::string octets = sortie.lire(nomextraction(f));
        EXPECT_TRUE(estextraction(octets)) << f;
        const auto fiches = fichesextraction(octets);
        ASSERT_EQ(fiches.size(), attendus[f]);
        for (std::size_t i = 0; i < fiches.size(); ++i) {
            const int k = f * 200 + static_cast<int>(i);
            Questionnaire q = lirequestionnaire(g, k);
            EXPECT_EQ(fiches[i], ficheextraction(q.fiche, i == 0)) << k;
            EXPECT_EQ(fiches[i].substr(debutlecteurs, 5), "     ");
        }
        EXPECT_NE(e.message.find(sortie.chemin(nomextraction(f))), std::string::npos);
    }
    EXPECT_FALSE(sortie.existe(nomextraction(3)));
    EXPECT_EQ(avancements.size(), 449u);
    EXPECT_EQ(avancements.back(), 450);
    EXPECT_EQ(e.message.rfind(t(u8"Les questionnaires choisis sont enregistrés dans le(s) fichier(s) suivant(s) :\r\n"), 0), 0u);
}

TEST_F(ExportationBanque, BankFormatNumbersAfterTheFilesPresent)
{
    remplir(450);
    sortie.ecrire("roviviza.000", "x");
    const Extraction e = extraire(g, numeros, FormatExtraction::norva, sortie.chemin(), Hasard::instance());
    EXPECT_EQ(sortie.lire("roviviza.000"), "x");
    for (int f = 1; f <= 3; ++f)
        EXPECT_TRUE(sortie.existe(nomextraction(f))) << f;
    EXPECT_EQ(e.message.find(nomextraction(0)), std::string::npos);
}

TEST_F(ExportationBanque, PaginoteFilesAndBookListReadBack)
{
    remplir(3);
    sortie.ecrire("LIVRETIT.TXT", std::string(150, 'p'));
    Hasard::instance().semer(7);
    const Extraction e = extraire(g, numeros, FormatExtraction::paginote, sortie.chemin(), Hasard::instance());
    EXPECT_FALSE(e.echec);
    for (int k = 0; k < 3; ++k) {
        const std::string code = "L" + std::to_string(k);
        const LecturePaginote relue = lirepaginote(sortie.lire(code + ".TXT"), code);
        ASSERT_EQ(relue.issue, LecturePaginote::Issue::convertie) << code;
        const Questionnaire q = lirequestionnaire(g, k);
        // The answers come back with the right one first; the others may have changed places.
        for (int i = 1; i <= nbslots; ++i) {
            auto relu = champsitem(itemfiche(relue.fiche, i));
            auto original = champsitem(itemfiche(q.fiche, i));
            ASSERT_EQ(relu.size(), original.size()) << code << " " << i;
            if (relu.empty())
                continue;
            EXPECT_EQ(relu[1], original[1]);
            std::sort(relu.begin() + 2, relu.end());
            std::sort(original.begin() + 2, original.end());
            EXPECT_EQ(relu, original) << code << " " << i;
        }
    }
    const auto livres = enregistrementslivretit(sortie.lire("LIVRETIT.TXT"));
    ASSERT_EQ(livres.size(), 4u);
    EXPECT_EQ(livres[0], std::string(150, 'p'));
    EXPECT_EQ(livres[2].substr(0, 16), "L1      Livre 1 ");
    EXPECT_EQ(livres[2].substr(46), std::string(104, '\0'));
    EXPECT_NE(e.message.find("3 fichiers contenant les questionnaires et se terminant par TXT ,\r\nle fichier LIVRETIT.TXT"),
              std::string::npos);
}

TEST_F(ExportationBanque, ACodeThatCannotNameAFileIsLeftOutAndNamed)
{
    remplir(3, [](int k) { return k == 1 ? std::string("../X") : "OK" + std::to_string(k); });
    const Extraction e = extraire(g, numeros, FormatExtraction::paginote, sortie.chemin(), Hasard::instance());
    EXPECT_EQ(e.refuses, (std::vector<std::string>{"../X"}));
    EXPECT_TRUE(sortie.existe("OK0.TXT"));
    EXPECT_TRUE(sortie.existe("OK2.TXT"));
    EXPECT_FALSE(std::filesystem::exists(sortie.chemin("../X.TXT")));
    EXPECT_EQ(enregistrementslivretit(sortie.lire("LIVRETIT.TXT")).size(), 2u);
    EXPECT_NE(e.message.find(t(u8"« ../X »")), std::string::npos);
}

TEST_F(ExportationBanque, AFolderThatCannotBeWrittenIsAFailure)
{
    remplir(2);
    sortie.ecrire("bloque", "fichier");
    const Extraction e = extraire(g, numeros, FormatExtraction::norva, sortie.chemin("bloque/"), Hasard::instance());
    EXPECT_TRUE(e.echec);
    EXPECT_FALSE(creerdossiers(sortie.chemin("bloque/sous/")));
    EXPECT_TRUE(creerdossiers(sortie.chemin("a/b/c/")));
    EXPECT_TRUE(std::filesystem::is_directory(sortie.chemin("a/b/c")));
}

}
}
