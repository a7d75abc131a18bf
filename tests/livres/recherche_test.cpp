// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/recherche.h"

#include "livres/banqueformat.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace norva {
namespace {

// Runs the search of the book index over small tables built in memory and checks the lines listed,
// their order and number, and the wording above the list. tables() turns Livre rows into the
// strings of the index, lirerecherche() turns a criterion and three text fields into a Recherche,
// and rechercher() matches the two into sorted Trouve entries. chercher() chains these steps and
// keeps the text; tests that look at book numbers or alter index bytes take the steps one by one.
std::string t(const char8_t* utf8) { return cp1252(utf8); }

struct Livre {
    std::string code;
    std::string titre;
    int bas = 0;
    int haut = 0;
    int lecteurs = -1; // -1: never read (blank bytes)
    long points = 0;
};

// The manager's tables holding these books at numbers 0, 1, 2...
BanqueQuestionnaires tables(const std::vector<Livre>& livres)
{
    BanqueQuestionnaires b;
    for (const Livre& l : livres) {
        b.indexcodes.push_back(ajuster(l.code, taillecode));
        b.indextitres.push_back(ajuster(l.titre, tailletitre));
        // A suite is seven bytes: one for each level, then five shared by the readers and the
        // points.
        std::string suite{octetniveau(l.bas), octetniveau(l.haut)};
        suite += l.lecteurs < 0 ? std::string(5, ' ') : ecrirelecteurs(l.lecteurs) + ecrirepoints(l.points);
        b.indexsuites.push_back(suite);
    }
    b.dernierindex = static_cast<int>(livres.size()) - 1;
    return b;
}

std::vector<std::string> entrees(const std::vector<Trouve>& trouves)
{
    std::vector<std::string> e;
    for (const Trouve& x : trouves)
        e.push_back(x.entree);
    return e;
}

// b0 and b1 are the bounds for the criteria that list a range. For readers and ratings b0 is the
// threshold and b2 the level; for a search by words or characters b2 is the text looked for.
std::vector<std::string> chercher(const std::vector<Livre>& livres, int critere, const std::string& b0,
                                  const std::string& b1, const std::string& b2)
{
    return entrees(rechercher(tables(livres), lirerecherche(critere, b0, b1, b2)));
}

TEST(TitreDeplace, ArticlesGoToTheEnd)
{
    // An article moves when it has its capital and stands apart from the next word, or is L'.
    // Lesotho and Lea merely begin with the same letters.
    const std::pair<std::string, std::string> cas[] = {
        {"Le Loup et l'agneau", "Loup et l'agneau (Le)"},
        {"La chèvre", "chèvre (La)"},
        {"Les trois ours", "trois ours (Les)"},
        {"L'ours", "ours (L')"},
        {"Lesotho", "Lesotho"},
        {"le loup", "le loup"},
        {"Lea", "Lea"},
    };
    for (const auto& [titre, attendu] : cas)
        EXPECT_EQ(titredeplace(cp1252(reinterpret_cast<const char8_t*>(titre.c_str()))),
                  cp1252(reinterpret_cast<const char8_t*>(attendu.c_str())))
            << titre;
}

TEST(Recherche, TitlesBetweenTheDefaultBoundsListEveryCapitalOrDigitStart)
{
    // Articles are moved before the bounds apply, so L'ours is listed under O. Étoile loses its
    // accent and sorts under E, and the title opening with a parenthesis falls outside 0 to Z.
    const std::vector<Livre> livres = {
        {"A1", "Zoo"}, {"A2", "Le Loup"}, {"A3", "L'ours"}, {"A4", "3 petits cochons"},
        {"A5", t(u8"Étoile")}, {"A6", "apprendre"}, {"A7", "(entre parenthèses)"},
    };
    EXPECT_EQ(chercher(livres, partitre, "0", "Z", ""),
              (std::vector<std::string>{"3 petits cochons -- [A4]", "Apprendre -- [A6]", t(u8"Etoile -- [A5]"),
                                        "Loup (Le) -- [A2]", "Ours (L') -- [A3]", "Zoo -- [A1]"}));
}

TEST(Recherche, BoundsCompareCharacterCodesAfterTheFirst)
{
    // The bounds become Ba and Bz. BATEAU is left out because its second character, A (65), comes
    // before a (97). Bzzz stays in: the upper bound admits the titles that begin with it.
    const std::vector<Livre> livres = {{"B1", "BATEAU"}, {"B2", "Bateau ivre"}, {"B3", "Bzzz"}, {"B4", "Ca"}, {"B5", "Le bois"}};
    EXPECT_EQ(chercher(livres, partitre, "ba", "bz", ""),
              (std::vector<std::string>{"Bateau ivre -- [B2]", "Bois (Le) -- [B5]", "Bzzz -- [B3]"}));
    // Code bounds are taken in capitals.
    EXPECT_EQ(chercher(livres, parcode, "b2", "b3", ""), (std::vector<std::string>{"[B2] -- Bateau ivre", "[B3] -- Bzzz"}));
}

TEST(Recherche, WordsOfTheTitleIgnoreCaseAndKeepTheArticleMoved)
{
    const std::vector<Livre> livres = {{"LOUP1", "Le Loup et l'agneau"}, {"X", "Le chat"}, {"LOUVE", t(u8"LOUPÉ")}};
    EXPECT_EQ(chercher(livres, motstitre, "", "", "loup"),
              (std::vector<std::string>{"Loup et l'agneau (Le) -- [LOUP1]", t(u8"LOUPÉ -- [LOUVE]")}));
    EXPECT_EQ(chercher(livres, caracterescode, "", "", "ouv"), (std::vector<std::string>{t(u8"[LOUVE] -- LOUPÉ")}));
}

TEST(Recherche, EntriesAlikeInTheirFirstCharactersAreOrderedByTheRestThenByNumber)
{
    // Books 1 and 2 differ in capitals alone, so they tie and their numbers decide; Tibet sorts
    // after Congo, which sends book 0 to the end.
    const std::vector<Livre> livres = {
        {"B", "Les aventures de Tintin au Tibet"},
        {"B", "Les aventures de Tintin au Congo"},
        {"B", "Les aventures de TINTIN au congo"},
        {"B", "Les aventures de Tintin au Congo"},
    };
    const auto trouves = rechercher(tables(livres), lirerecherche(partitre, "0", "Z", ""));
    std::vector<int> numeros;
    for (const Trouve& t : trouves)
        numeros.push_back(t.numero);
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(trouves[1].entree, "Aventures de TINTIN au congo (Les) -- [B]");
}

TEST(Recherche, ReadersAndRatingsAtALevel)
{
    // The threshold is strict, so 3 readers do not pass "more than 3". Trois averages 9 / 3 = 3,
    // shown as 6; Vingt averages 20 / 3 = 6.67, which doubled would pass 10 and is held there.
    // Equal ratings are ordered by title.
    const std::vector<Livre> livres = {
        {"TROIS", "Trois", 1, 4, 3, 9}, {"QUATRE", "Quatre", 1, 4, 4, 12}, {"HAUT", "Haut", 5, 6, 40, 200},
        {"VINGT", "Vingt", 2, 2, 3, 20}, {"JAMAIS", "Jamais", 2, 2},
    };
    EXPECT_EQ(chercher(livres, parlecteurs, "3", "", "2"),
              (std::vector<std::string>{"[    4] -- Quatre"}));
    EXPECT_EQ(chercher(livres, parappreciation, "7", "", "2"), (std::vector<std::string>{"[ 10 ] -- Vingt"}));
    EXPECT_EQ(chercher(livres, parappreciation, "5", "", "2"),
              (std::vector<std::string>{"[  6 ] -- Quatre", "[  6 ] -- Trois", "[ 10 ] -- Vingt"}));
}

TEST(Recherche, NumbersBeyondWholeNumbersStopAtTheirEnds)
{
    // 9E999 is too large even for a double, 1E99 merely for an int; both stop at the largest int.
    // No count exceeds that, while -9E999 gives a threshold that 40 readers pass.
    const std::vector<Livre> livres = {{"LU", "Lu", 0, 12, 40, 200}};
    const Recherche r = lirerecherche(parlecteurs, "9E999", "", "1E99");
    EXPECT_EQ(r.nombre, std::numeric_limits<int>::max());
    EXPECT_EQ(r.niveaucherche, std::numeric_limits<int>::max());
    EXPECT_TRUE(chercher(livres, parlecteurs, "9E999", "", "2").empty());
    EXPECT_EQ(chercher(livres, parlecteurs, "-9E999", "", "2"), (std::vector<std::string>{"[   40] -- Lu"}));
}

TEST(Recherche, RatingOfTheSearchIsEvenAndAtMostTen)
{
    // 11 points for 4 readers average 2.75, which gives 6: the average rounded to 3, then doubled.
    // With no readers there is no average to take, and the rating is 0.
    const struct {
        int lecteurs;
        long points;
        int cote;
    } cas[] = {{3, 20, 10}, {3, 9, 6}, {4, 11, 6}, {1, 1, 2}, {0, 5, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(coterecherche(c.lecteurs, c.points), c.cote) << c.lecteurs << " " << c.points;
}

TEST(Recherche, MissingTitlesLevelsAndReaders)
{
    const std::vector<Livre> livres = {{"SANS", ""}, {"AVEC", "Titre", 0, 3, 2, 8}, {"ZZZ", ""}};
    // ZZZ lies past the bound S, while SANS is inside because it begins with it. This criterion
    // lists the bare code, without the separator.
    EXPECT_EQ(chercher(livres, sanstitre, "0", "S", ""), (std::vector<std::string>{"SANS"}));
    BanqueQuestionnaires b = tables(livres);
    // A blank or a NUL in the first level byte marks a missing level, even with the second byte
    // left as it was. AVEC starts at level 0 and stays out: 0 is a real level.
    b.indexsuites.placer(0, " " + std::string(b.indexsuites[0].substr(1)));
    b.indexsuites.placer(2, std::string(1, '\0') + std::string(b.indexsuites[2].substr(1)));
    EXPECT_EQ(entrees(rechercher(b, lirerecherche(sansniveau, "0", "Z", ""))),
              (std::vector<std::string>{"[SANS] -- ", "[ZZZ] -- "}));
    EXPECT_EQ(chercher(livres, nonlus, "0", "Z", ""), (std::vector<std::string>{"[SANS] -- ", "[ZZZ] -- "}));
}

TEST(Recherche, FreeNumbersAreNeverListed)
{
    // Number 1 is freed while dernierindex still covers it. A backslash sorts after the capitals,
    // so book A lies below the bounds and a line found could come from the freed number alone.
    BanqueQuestionnaires b = tables({{"A", "Un"}, {"B", ""}});
    b.indexcodes.placer(1, codelibre);
    b.indextitres[1] = std::string(tailletitre, ' ');
    for (int critere : {sanstitre, sansniveau, nonlus, caracterescode})
        EXPECT_EQ(rechercher(b, lirerecherche(critere, "\\", "\\\\", "\\")).size(), 0u) << critere;
}

TEST(Recherche, AtMostOneThousandEntriesTheLastMatchAlwaysIn)
{
    std::vector<Livre> livres;
    // The titles run from 20000 down to 18501, with five digits throughout, so text order is
    // number order reversed. Book 1499 is both the last match and the smallest title; the other
    // 999 places go to books 1498 down to 500.
    for (int n = 0; n < 1500; ++n)
        livres.push_back({"C" + std::to_string(n), "Titre " + std::to_string(20000 - n)});
    const auto trouves = rechercher(tables(livres), lirerecherche(partitre, "0", "Z", ""));
    ASSERT_EQ(trouves.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(trouves.begin(), trouves.end(), avantdansliste));
    // Titles decrease with the number: the earlier matches kept are the 999 smallest of them.
    EXPECT_EQ(trouves.front().numero, 1499);
    EXPECT_EQ(trouves[1].numero, 1498);
    EXPECT_EQ(trouves.back().numero, 1498 - 998);
    EXPECT_EQ(lignestatut(descriptionliste(lirerecherche(partitre, "0", "z", "")), 1000),
              t(u8"Liste des titres de « 0 » à « Z » - (1000 items)"));
}

TEST(Recherche, DescriptionsOfTheList)
{
    // Title bounds get a capital first letter and small ones after it, code bounds capitals
    // throughout, and the text sought loses its outer spaces.
    const struct {
        int critere;
        std::string b0, b1, b2;
        std::string description;
    } cas[] = {
        {partitre, "ba", "bZ", "", t(u8"Liste des titres de « Ba » à « Bz »")},
        {parcode, "ab", "cd", "", t(u8"Liste des codes de « AB » à « CD »")},
        {motstitre, "", "", " loup ", t(u8"Liste contenant « loup »")},
        {parniveau, "a", "m", "3", t(u8"Niveau 3 - de « A » à « M » - ")},
        {parlecteurs, "1", "", "2", "Niveau 2 - plus de 1  lecteur"},
        {parlecteurs, "3", "", "2", "Niveau 2 - plus de 3  lecteurs"},
        {parappreciation, "7", "", "0", t(u8"Niveau 0 - Appréciation supérieure à 7")},
        {sanstitre, "0", "z", "", t(u8"Codes des livres sans titre de « 0 » à « Z »")},
        {sansniveau, "0", "Z", "", t(u8"Livres sans niveau scolaire de « 0 » à « Z »")},
        {nonlus, "0", "Z", "", t(u8"Livres non lus de « 0 » à « Z »")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(descriptionliste(lirerecherche(c.critere, c.b0, c.b1, c.b2)), c.description) << c.critere;
}

}
}
