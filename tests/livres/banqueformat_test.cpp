// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banqueformat.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva {
namespace {

// Checks the byte layout of the questionnaire bank with plain values, no file being opened: where
// a numbered record lies, how counters are stored in base 220, how a level becomes one byte, and
// how index records and whole questionnaires are put together and read back. Expected counter
// bytes are spelled out as numbers through the small helper, so that writing and reading are each
// held to fixed bytes and not merely to each other. The tests share no state and may run in any
// order.
std::string octets(std::initializer_list<int> valeurs)
{
    std::string texte;
    for (const int v : valeurs)
        texte += static_cast<char>(v);
    return texte;
}

TEST(PlaceQuestionnaire, FichierEtPositionParNumero)
{
    struct Cas {
        int numero;
        const char* fichier;
        long position;
    };
    // Each file holds 200 records of 7160 bytes and positions count from 1. Number 12345 is 61 *
    // 200 + 145, hence QUESTION.061 and position 145 * 7160 + 1.
    const std::vector<Cas> cas = {
        {0, "QUESTION.000", 1},
        {1, "QUESTION.000", 7161},
        {199, "QUESTION.000", 1424841}, // offset 1 424 840: the last record of the first file
        {200, "QUESTION.001", 1},
        {12345, "QUESTION.061", 145 * 7160 + 1},
        {19999, "QUESTION.099", 199 * 7160 + 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(nomfichierquestion(c.numero), c.fichier);
        EXPECT_EQ(positionquestion(c.numero), c.position);
    }
    EXPECT_EQ(positionquestion(19999) - 1 + 7160, 200L * 7160) << "record 19 999 ends its file";
    EXPECT_EQ(positionindex(0), 1);
    // Index records take 60 bytes and positions start at 1 here too: 1000 * 60 + 1.
    EXPECT_EQ(positionindex(1000), 60001);
}

TEST(Compteurs, OctetsEnBase220)
{
    struct Cas {
        int lecteurs;
        std::string octetslecteurs;
        long points;
        std::string octetspoints;
    };
    // Each base 220 digit is stored as the digit plus 33, the highest first. 300 readers are 1 *
    // 220 + 80, so bytes 34 and 113; 1000 points are 0, 4 and 120, so 33, 37 and 153. The last row
    // has 219 in every digit, which is 48399 readers and 10647999 points.
    const std::vector<Cas> cas = {
        {0, "!!", 0, "!!!"},
        {1, octets({33, 34}), 5, octets({33, 33, 38})},
        {219, octets({33, 252}), 219, octets({33, 33, 252})},
        {220, octets({34, 33}), 220, octets({33, 34, 33})},
        {221, octets({34, 34}), 1000, octets({33, 37, 153})},
        {300, octets({34, 113}), 48400, octets({34, 33, 33})},
        {maxlecteurs, octets({252, 252}), maxpoints, octets({252, 252, 252})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lecteurs);
        EXPECT_EQ(ecrirelecteurs(c.lecteurs), c.octetslecteurs);
        EXPECT_EQ(lirelecteurs(c.octetslecteurs), c.lecteurs);
        EXPECT_EQ(ecrirepoints(c.points), c.octetspoints);
        EXPECT_EQ(lirepoints(c.octetspoints), c.points);
    }
}

TEST(Compteurs, AuDelaDesChiffresLeCompteurResteAuMaximum)
{
    // One reader more would need a third digit, so the counter stays at its largest value instead
    // of wrapping to a small one. A negative count is written as zero.
    EXPECT_EQ(ecrirelecteurs(maxlecteurs + 1), ecrirelecteurs(maxlecteurs));
    EXPECT_EQ(ecrirepoints(maxpoints + 5), ecrirepoints(maxpoints));
    EXPECT_EQ(ecrirelecteurs(-3), "!!");
}

TEST(Compteurs, OctetSousTrenteTroisVautZero)
{
    EXPECT_EQ(lirelecteurs("  "), 0);
    EXPECT_EQ(lirelecteurs(std::string("\0\0", 2)), 0);
    // The space and the NUL are both digits of zero, and the quote, byte 34, is a one in the last
    // place.
    EXPECT_EQ(lirepoints(std::string(" \0\"", 3)), 1);
    // 253 - 33 gives 220, one above the largest digit that is written: reading a digit does not
    // cap it.
    EXPECT_EQ(chiffre220(static_cast<char>(253)), 220);
}

TEST(Niveaux, OctetsDesNiveaux)
{
    EXPECT_EQ(octetniveau(0), '0');
    EXPECT_EQ(octetniveau(9), '9');
    EXPECT_EQ(octetniveau(12), '<');
    EXPECT_EQ(static_cast<int>(octetniveau(12)), 60);
    EXPECT_EQ(lireniveau('<'), 12);
    EXPECT_EQ(lireniveau('5'), 5);
    // The slash is byte 47, just under '0', so it marks the edge below which a byte reads as level
    // 0.
    for (const char blanc : {' ', '\0', '/'})
        EXPECT_EQ(lireniveau(blanc), 0) << static_cast<int>(blanc);
}

TEST(Cote, SurDixSeulementAvecDesLecteurs)
{
    // The mark is twice the points per reader, cut down and not rounded: 1000 / 221 doubled is
    // 9.05, giving 9, and 4 / 3 doubled is 2.67, giving 2. Without readers there is no mark at
    // all.
    EXPECT_EQ(cote(221, 1000), "9 / 10");
    EXPECT_EQ(cote(1, 5), "10 / 10");
    EXPECT_EQ(cote(3, 4), "2 / 10");
    EXPECT_EQ(cote(0, 0), "");
}

TEST(Entete, ChampsDUnEnregistrementIndex)
{
    std::string e = enregistrementindex("LOUP", "Le Petit Chaperon rouge", 1, 12);
    ASSERT_EQ(e.size(), 60u);
    EXPECT_EQ(e.substr(0, 8), "LOUP    ");
    EXPECT_EQ(e.substr(53), "1<     ");
    // The code takes bytes 0 to 7, the title 8 to 52 and the levels 53 and 54. The five bytes from
    // 55 are two digits of readers and three of points, replaced here without changing the
    // record's length.
    e.replace(55, 5, ecrirelecteurs(221) + ecrirepoints(1000));
    const Entete entete = lireentete(e);
    EXPECT_EQ(entete.code, "LOUP");
    EXPECT_EQ(entete.titre, "Le Petit Chaperon rouge");
    EXPECT_EQ(entete.niveaubas, 1);
    EXPECT_EQ(entete.niveauhaut, 12);
    EXPECT_EQ(entete.lecteurs, 221);
    EXPECT_EQ(entete.points, 1000);
}

TEST(Entete, LivreJamaisLu)
{
    struct Cas {
        const char* nom;
        std::string statistiques;
        int lecteurs;
        long points;
    };
    // A NUL in front blanks more than its own digit. Digit by digit, the second row would give 1
    // reader and 48621 points, yet both read as 0; the third would give 221 points, yet only its
    // reader count stands.
    const std::vector<Cas> cas = {
        {"deux espaces", "     ", 0, 0},
        {"NUL en 56", std::string("\0\"\"\"\"", 5), 0, 0},
        {"NUL en 58", std::string("!\"\0\"\"", 5), 1, 0},
        {"enregistrement jamais écrit", std::string(5, '\0'), 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Entete entete = lireentete(std::string(55, ' ') + c.statistiques);
        EXPECT_EQ(entete.lecteurs, c.lecteurs);
        EXPECT_EQ(entete.points, c.points);
    }
    EXPECT_EQ(lireentete("").lecteurs, 0) << "a record beyond the file reads as blank";
}

TEST(Fiche, EmplacementsDesItems)
{
    std::string fiche = fichevide();
    placeritem(fiche, 1, "Qui?\\Le loup\\Le chat\\Le chien");
    placeritem(fiche, 20, "Fin?\\oui\\non\\peut-être");
    ASSERT_EQ(fiche.size(), 7160u);
    // Item k starts at 160 + (k - 1) * 350, so item 20 ends exactly at byte 7160 and the first 160
    // bytes stay free for the header.
    EXPECT_EQ(fiche.substr(160, 4), "Qui?");
    EXPECT_EQ(fiche.substr(7160 - 350, 4), "Fin?");
    EXPECT_EQ(itemfiche(fiche, 20).size(), 350u);
    EXPECT_EQ(itemfiche(fiche, 1).substr(0, 29), "Qui?\\Le loup\\Le chat\\Le chien");
    EXPECT_EQ(fiche.substr(0, 160), std::string(160, ' '));

    placeritem(fiche, 2, std::string(400, 'x'));
    EXPECT_EQ(itemfiche(fiche, 3), std::string(350, ' ')) << "a long item never spills into the next slot";
    EXPECT_EQ(composeritem("Qui?", {"a", "b", "c"}), "Qui?\\a\\b\\c");
}

TEST(Fiche, NumeroLibre)
{
    EXPECT_EQ(indexlibre(), std::string(8, '\\') + std::string(52, ' '));
    EXPECT_EQ(fichelibre(), std::string(8, '\\') + std::string(7152, ' '));
    EXPECT_TRUE(codeestlibre(std::string(8, '\\')));
    // NUL bytes count as free because that is what a gap in a grown file holds; a code of spaces
    // is not a free mark.
    EXPECT_TRUE(codeestlibre(std::string(8, '\0')));
    EXPECT_FALSE(codeestlibre("        "));
    EXPECT_FALSE(codeestlibre("LOUP    "));
}

}
}
