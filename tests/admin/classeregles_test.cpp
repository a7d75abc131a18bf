// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/classeregles.h"

#include "core/catalogue.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks, without any screen, the two steps from a learner's record to the CSV: ligneclasse turns
// a Module11 into the figures of one line, and exportcsv writes a list of such lines as text.
// Results are put straight into etatlecons, and the text is checked as UTF-8 bytes.
std::string utf8(std::u8string_view t) { return std::string(t.begin(), t.end()); }

// premier and n both count from 1, so lesson 1 lies at premier - 1. The string must already be
// long enough; 65 % is stored as character 113.
void finir(std::string& etat, int activite, int n, int percent)
{
    etat[static_cast<std::size_t>(fiche(activite).premier + n - 2)] = static_cast<char>(48 + percent);
}

TEST(LigneClasse, CountsAndAveragesPerActivity)
{
    Module11 e;
    e.prenomeleve = "MARIE";
    e.nomeleve = "DUPONT";
    e.numsequence = 2;
    e.criterereussite = 2;
    // 235 / 3 is 78.3, kept as 78. Under criterereussite 2, 70 passes and 65 does not.
    finir(e.etatlecons, 0, 1, 100);
    finir(e.etatlecons, 0, 2, 65);
    finir(e.etatlecons, 0, 50, 70);
    // A lesson done at 0 % still counts as done and gives an average of 0; -1 means no lesson
    // done.
    finir(e.etatlecons, 4, 115, 0);
    e.etatlecons[fiche(7).premier + 64] = '7'; // a slot past H's last lesson counts for nothing
    e.vitesseinitiale = 40;
    e.vitesselecture = 55;
    e.nblivres = 3;
    const LigneClasse l = ligneclasse(e, "DUPONT MARIE", true);
    EXPECT_EQ(l.activites[0].terminees, 3);
    EXPECT_EQ(l.activites[0].reussies, 2);
    EXPECT_EQ(l.activites[0].moyenne, 78);
    EXPECT_EQ(l.activites[4].terminees, 1);
    EXPECT_EQ(l.activites[4].reussies, 0);
    EXPECT_EQ(l.activites[4].moyenne, 0);
    EXPECT_EQ(l.activites[7].terminees, 0);
    EXPECT_EQ(l.activites[7].moyenne, -1);
    EXPECT_EQ(l.vitesseinitiale, 40);
    EXPECT_EQ(l.vitesselecture, 55);
    EXPECT_EQ(l.nblivres, 3);
    EXPECT_FALSE(l.livresseuls);

    // With false, the figures are ignored even though e is filled.
    const LigneClasse abime = ligneclasse(e, "DUPONT MARIE", false);
    EXPECT_EQ(abime.activites[0].terminees, 0);
    EXPECT_EQ(abime.vitesselecture, 0);
}

TEST(ExportCsv, BomSemicolonsQuotesAndEmptyFields)
{
    Module11 e;
    e.prenomeleve = cp1252(u8"ÉLOÏSE");
    e.nomeleve = "D'ARC;\"LA\"";
    finir(e.etatlecons, 0, 1, 90);
    // The readable line takes its names from the record, not from "x"; the damaged one puts its
    // whole list name in the first field.
    std::vector<LigneClasse> lignes = {ligneclasse(e, "x", true), ligneclasse(Module11(), "ROY AL", false)};
    const std::string csv = exportcsv(lignes, 1);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const std::size_t fin1 = csv.find("\r\n");
    const std::string entete = csv.substr(3, fin1 - 3);
    EXPECT_TRUE(entete.starts_with(utf8(u8"Nom;Prénom;Les jumeaux : leçons terminées;"))) << entete;
    EXPECT_NE(entete.find(utf8(u8"Les jumeaux : leçons réussies (60 % et +)")), std::string::npos);
    EXPECT_EQ(std::count(entete.begin(), entete.end(), ';'), 2 + 24 + 4 - 1);

    const std::size_t fin2 = csv.find("\r\n", fin1 + 2);
    const std::string ligne1 = csv.substr(fin1 + 2, fin2 - fin1 - 2);
    // The name holds a semicolon and quotes, so it is quoted and its inner quotes doubled.
    EXPECT_TRUE(ligne1.starts_with(utf8(u8"\"D'ARC;\"\"LA\"\"\";ÉLOÏSE;1;1;90;0;0;;"))) << ligne1;
    // The 4 taken off are the line ends before and after this line.
    const std::string ligne2 = csv.substr(fin2 + 2, csv.size() - fin2 - 4);
    EXPECT_EQ(ligne2.substr(0, 10), "ROY AL;;;;");
    EXPECT_TRUE(ligne2.ends_with(utf8(u8";;;;Le fichier de cet utilisateur est abîmé."))) << ligne2;
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
}

}
}
