// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/bilanregles.h"

#include "core/catalogue.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace norva {
namespace {

// Activity numbers, passed to fiche() and used as the first index of the cells. 2 and 3 are left
// out because no test below needs them.
constexpr int A = 0, B = 1, E = 4, F = 5, G = 6, H = 7;

// The status string with lesson n of an activity finished at `percent`.
void finir(std::string& etat, int activite, int n, int percent)
{
    // premier and n both count from 1, so lesson 1 falls at index premier - 1. The index is not
    // checked: the string must already be long enough. The code runs from 48 for 0 % to 148 for
    // 100 %; from 80 % on it passes 127, so where char is signed it is stored negative and has to
    // be read back as unsigned char.
    etat[static_cast<std::size_t>(fiche(activite).premier + n - 2)] = static_cast<char>(48 + percent);
}

// Every character measures 100 twips: positions of right-aligned texts are easy to check.
double largeurfixe(const std::string& t) { return 100.0 * static_cast<double>(t.size()); }

// Gives the first text equal to t in full, or null when there is none. The pointer leads into
// d.textes, so it must not outlive the drawing. Checks that dereference it directly rely on the
// text being there.
const TexteBilan* texte(const DessinBilan& d, const std::string& t)
{
    const auto i = std::find_if(d.textes.begin(), d.textes.end(), [&](const TexteBilan& x) { return x.texte == t; });
    return i == d.textes.end() ? nullptr : &*i;
}

TEST(Critere, PassesFromFiftyPlusTenTimesTheCriterion)
{
    struct Cas {
        int critere;
        int percent;
        bool reussie;
    };
    // Each threshold is tried at the exact mark and five points below: criterion 2 asks for 50 +
    // 10 * 2 = 70, so 70 passes and 65 fails. A lesson done at 0 % is still finished, only not
    // passed.
    for (const Cas& c : {Cas{0, 50, true}, Cas{0, 45, false}, Cas{2, 70, true}, Cas{2, 65, false}, Cas{3, 80, true},
                         Cas{3, 75, false}, Cas{1, 100, true}, Cas{1, 0, false}}) {
        const unsigned char code = static_cast<unsigned char>(48 + c.percent);
        EXPECT_TRUE(leconterminee(code)) << c.percent;
        EXPECT_EQ(leconreussie(code, c.critere), c.reussie) << c.critere << " " << c.percent;
    }
    // 118 is 48 + 70, the lowest code that passes criterion 2.
    EXPECT_EQ(leconreussie(118, 2), true);
    // 47 and 149 lie just outside the finished range 48..148. Criterion 0, the most lenient one
    // tried, must not let them pass either.
    for (int hors : {35, 32, 47, 149, 255}) { // '#', ' ', '/', past 100 %
        EXPECT_FALSE(leconterminee(static_cast<unsigned char>(hors))) << int(hors);
        EXPECT_FALSE(leconreussie(static_cast<unsigned char>(hors), 0)) << int(hors);
    }
    EXPECT_EQ(textecritere(2), "70 % et +");
    EXPECT_EQ(textecritere(0), "50 % et +");
}

TEST(GrilleEleve, NineteenLessonsARowColouredByResult)
{
    std::string etat(550, '#');
    finir(etat, E, 1, 70);
    finir(etat, E, 2, 65);
    finir(etat, E, 115, 100);
    finir(etat, F, 1, 100); // another activity counts for nothing here
    // Criterion 2 passes from 70 %, so of the three finished lessons of E (70, 65 and 100) two are
    // passed.
    const GrilleBilan grille = grillebilan(etat, E, 2);
    ASSERT_EQ(grille.cases.size(), 115u);
    EXPECT_EQ(grille.terminees, 3);
    EXPECT_EQ(grille.reussies, 2);
    EXPECT_EQ(grille.cases[0].etat, EtatCase::reussie);
    EXPECT_EQ(grille.cases[1].etat, EtatCase::pasreussie);
    EXPECT_EQ(grille.cases[2].etat, EtatCase::pasterminee);
    EXPECT_EQ(grille.cases[114].etat, EtatCase::reussie);
    // Six full rows and one lesson on the seventh.
    EXPECT_EQ(grille.cases[18].x, 240 + 440 * 18);
    EXPECT_EQ(grille.cases[18].y, 1080);
    EXPECT_EQ(grille.cases[19].x, 240);
    EXPECT_EQ(grille.cases[19].y, 1380);
    // Index 113 is 5 * 19 + 18, the last case of the sixth row; index 114 is 6 * 19 + 0 and opens
    // the seventh.
    EXPECT_EQ(grille.cases[113].y, 1080 + 300 * 5);
    EXPECT_EQ(grille.cases[114].x, 240);
    EXPECT_EQ(grille.cases[114].y, 1080 + 300 * 6);
    EXPECT_EQ(grillebilan(etat, A, 0).cases.size(), 50u);
}

TEST(CellulesBilan, AveragesPerTenLessonsAndTotal)
{
    std::string etat(550, '#');
    finir(etat, A, 1, 100);
    finir(etat, A, 2, 80);
    finir(etat, A, 12, 50);
    // Only finished lessons enter an average: column 0 gives (100 + 80) / 2 = 90, not a tenth of
    // the sum. An empty cell means the lessons exist but none is finished; "xxxx " marks a column
    // past the activity's last lesson, here from column 5 on since A has 50.
    const CellulesBilan c = cellulesbilan(etat);
    EXPECT_EQ(c[A][0], "90%");
    EXPECT_EQ(c[A][1], "50%");
    for (int j = 2; j <= 4; ++j)
        EXPECT_EQ(c[A][j], "") << j;
    for (int j = 5; j <= 10; ++j)
        EXPECT_EQ(c[A][j], "xxxx ") << j;
    // The total averages the lessons, not the columns, and drops the fraction: (100 + 80 + 50) / 3
    // = 76.67 gives 76, where averaging 90 and 50 would give 70.
    EXPECT_EQ(c[A][11], "76%");
    EXPECT_EQ(c[B][11], "");
}

TEST(CellulesBilan, ShortAndLongLastColumns)
{
    struct Cas {
        int activite, colonne, premiere, derniere;
    };
    for (const Cas& k : {Cas{B, 5, 51, 55}, Cas{E, 10, 101, 115}, Cas{F, 6, 61, 65}, Cas{H, 6, 61, 65},
                         Cas{G, 4, 41, 45}, Cas{E, 9, 91, 100}, Cas{A, 4, 41, 50}}) {
        // Column k starts at lesson 10k + 1 and normally holds ten. The activity's end can cut it
        // short, as 51 to 55 for B, while column 10 of E takes fifteen, 101 to 115, because column
        // 11 is the total.
        const Colonne c = colonne(k.activite, k.colonne);
        EXPECT_EQ(c.premiere, k.premiere) << k.activite << " " << k.colonne;
        EXPECT_EQ(c.derniere, k.derniere) << k.activite << " " << k.colonne;
    }
    // A column past the last lesson comes back as an empty range, its last lesson below its first,
    // so a loop over it runs zero times.
    EXPECT_LT(colonne(G, 5).derniere, colonne(G, 5).premiere);

    // Lesson 115 of E lands in column 10, lesson 55 of B in column 5; the next columns are "xxxx ".
    std::string etat(550, '#');
    finir(etat, E, 115, 60);
    finir(etat, E, 105, 80);
    finir(etat, B, 55, 40);
    const CellulesBilan c = cellulesbilan(etat);
    // Lessons 105 and 115 share column 10: (80 + 60) / 2 = 70.
    EXPECT_EQ(c[E][10], "70%");
    EXPECT_EQ(c[B][5], "40%");
    EXPECT_EQ(c[B][6], "xxxx ");
    EXPECT_EQ(c[G][5], "xxxx ");
    // F does have lessons 61 to 65, so its column 6 is empty rather than crossed out.
    EXPECT_EQ(c[F][6], "");
}

// Builds one book record of exactly 54 characters: code in 8, title in 45, score in the last one.
// Records are joined with no separator, so each must keep this length; resize pads short fields
// and cuts long ones.
std::string livre(const std::string& code, const std::string& titre, int score)
{
    std::string e = code;
    e.resize(8, ' ');
    e += titre;
    e.resize(53, ' ');
    // A score s is stored as the character 33 + s, so 20 becomes 53. A space is 32 and therefore
    // reads back as -1, meaning no score.
    return e + static_cast<char>(score < 0 ? ' ' : 33 + score);
}

TEST(DerniersLivres, TenAtMostStoppingAtAnEmptyCode)
{
    std::string suite;
    for (int i = 0; i < 12; ++i)
        suite += livre("L" + std::to_string(i), "Titre " + std::to_string(i), i);
    // Twelve records go in and the first ten are kept, in order: entry 3 is still L3.
    const std::vector<LivreLu> dix = derniers(suite);
    ASSERT_EQ(dix.size(), 10u);
    EXPECT_EQ(dix[3].code, "L3");
    EXPECT_EQ(dix[3].titre, "Titre 3");
    EXPECT_EQ(dix[3].score, 3);

    // The second record has a blank code, which ends the reading: the valid third one is not
    // returned either.
    const std::vector<LivreLu> courts = derniers(livre("AB12", "Le chat", -1) + livre("", "Perdu", 20) + livre("X", "Y", 1));
    ASSERT_EQ(courts.size(), 1u);
    EXPECT_EQ(courts[0].score, -1);
    // 40 characters are less than one record, so the cut entry is dropped rather than read in
    // part.
    EXPECT_TRUE(derniers(livre("Z", "Court", 3).substr(0, 40)).empty());
}

// A learner with three finished lessons in A and no books or speeds. finir writes into etatlecons
// without lengthening it, so this relies on a new Module11 already holding a full status string.
Module11 eleveavecsequence()
{
    Module11 e;
    e.prenomeleve = "MARIE";
    e.nomeleve = "DUPONT";
    e.numsequence = 3;
    finir(e.etatlecons, A, 1, 100);
    finir(e.etatlecons, A, 2, 80);
    finir(e.etatlecons, A, 12, 50);
    return e;
}

TEST(TracerBilan, TableOnTheScreenAndOnPaper)
{
    const Module11 e = eleveavecsequence();
    struct Cas {
        Cible cible;
        double offset, t, m, l, h, g;
    };
    for (const Cas& k : {Cas{Cible::ecran, 0, 1000, 50, 450, 2000, 3200}, Cas{Cible::papier, 350, 2350, 600, 520, 2300, 3290},
                         Cas{Cible::papier, 8150, 10150, 600, 520, 2300, 3290}}) {
        const DessinBilan d = tracerbilan(e, k.cible, k.offset, largeurfixe, 200);
        // Right edge of the column of names, from which every table column is measured.
        const double x0 = k.m + k.h;
        // Thirteen vertical lines border the twelve columns (eleven of lessons and the total) and
        // come first; the four horizontal ones follow from index 13.
        ASSERT_EQ(d.traits.size(), 13u + 4u);
        EXPECT_EQ(d.traits[0].x1, x0);
        EXPECT_EQ(d.traits[0].y1, k.t);
        EXPECT_EQ(d.traits[0].y2, k.t + k.g);
        EXPECT_EQ(d.traits[12].x1, x0 + 12 * k.l + 50);
        EXPECT_EQ(d.traits[13].y1, k.t + 500);
        EXPECT_EQ(d.traits[13].x1, k.m);
        EXPECT_EQ(d.traits[16].y1, k.t + k.g);
        EXPECT_EQ(d.traits[16].x2, x0 + 12 * k.l + 50);

        // Column titles: joined on one line, 20 further left, for the first and the total.
        ASSERT_NE(texte(d, "1-10"), nullptr);
        EXPECT_EQ(*texte(d, "1-10"), (TexteBilan{x0 + 30, k.t, "1-10"}));
        EXPECT_EQ(*texte(d, " 11-"), (TexteBilan{x0 + k.l + 50, k.t, " 11-"}));
        EXPECT_EQ(*texte(d, " 90"), (TexteBilan{x0 + 8 * k.l + 50, k.t + 200, " 90"}));
        EXPECT_EQ(*texte(d, "91-"), (TexteBilan{x0 + 9 * k.l + 50, k.t, "91-"}));
        EXPECT_EQ(*texte(d, "115"), (TexteBilan{x0 + 10 * k.l + 50, k.t + 200, "115"}));
        EXPECT_EQ(*texte(d, "Total"), (TexteBilan{x0 + 11 * k.l + 30, k.t, "Total"}));

        // Rows: names at the margin, cells right-aligned in their column.
        EXPECT_EQ(*texte(d, "Les jumeaux"), (TexteBilan{k.m, k.t + 600, "Les jumeaux"}));
        EXPECT_EQ(*texte(d, "L'avion"), (TexteBilan{k.m, k.t + 600 + 340 * 7, "L'avion"}));
        // The right edge is 20 short of the column's end, and the three characters measure 300. On
        // the screen that is 2050 + 450 - 20 - 300 = 2180.
        EXPECT_EQ(*texte(d, "90%"), (TexteBilan{x0 + k.l - 20 - 300, k.t + 600, "90%"}));
        EXPECT_EQ(*texte(d, "76%"), (TexteBilan{x0 + 12 * k.l - 20 - 300, k.t + 600, "76%"}));
        EXPECT_EQ(d.terminees, 3);
        EXPECT_EQ(d.reussies, 2);
        // No books, no speeds.
        EXPECT_EQ(texte(d, "Nombre de livres lus"), nullptr);
    }
}

TEST(TracerBilan, BooksAndSpeedsBesideTheTable)
{
    Module11 e = eleveavecsequence();
    e.nblivres = 4;
    for (int i = 0; i < 4; ++i)
        e.dernierslivres += livre("COD" + std::to_string(i), "Titre", 20 + i);
    e.vitesseinitiale = 42;
    e.vitesselecture = 65;

    const DessinBilan ecran = tracerbilan(e, Cible::ecran, 0, largeurfixe, 200);
    // The books start 100 after the twelfth column, 50 beyond the table's last line, which itself
    // stands 50 further right.
    const double b = 50 + 2000 + 12 * 450 + 100;
    EXPECT_EQ(*texte(ecran, "Nombre de livres lus"), (TexteBilan{b, 1000, "Nombre de livres lus"}));
    // The count is centred under its title: 20 characters measure 2000, "4" measures 100, so it
    // moves right by 950.
    EXPECT_EQ(*texte(ecran, "4"), (TexteBilan{b + (2000 - 100) / 2, 1200, "4"}));
    EXPECT_EQ(*texte(ecran, "Derniers livres lus"), (TexteBilan{b + 120, 1600, "Derniers livres lus"}));
    EXPECT_EQ(*texte(ecran, "Codes"), (TexteBilan{b, 1800, "Codes"}));
    // Drawn texts hold cp1252 bytes, so an expected text with accents must be converted before it
    // can match. An accented letter is then one byte and measures as one character.
    EXPECT_EQ(texte(ecran, cp1252(u8"Résultats"))->x, b + 900);
    EXPECT_EQ(*texte(ecran, "COD0"), (TexteBilan{b, 2000, "COD0"}));
    // An empty line before the fourth entry; scores end at B + 1550.
    EXPECT_EQ(texte(ecran, "COD3")->y, 2000 + 4 * 200);
    EXPECT_EQ(*texte(ecran, " 23/25"), (TexteBilan{b + 1550 - 600, 2800, " 23/25"}));
    // On the screen both speeds form a single text 100 below the table, 1000 + 3200 + 100. On
    // paper they are split into three texts, the two speeds 250 apart.
    EXPECT_EQ(*texte(ecran, cp1252(u8"Vitesse de lecture : au début (42 mots/minute)      maintenant (65 mots/minute)")),
              (TexteBilan{50, 4300, cp1252(u8"Vitesse de lecture : au début (42 mots/minute)      maintenant (65 mots/minute)")}));

    const DessinBilan papier = tracerbilan(e, Cible::papier, 350, largeurfixe, 200);
    const double bp = 600 + 2300 + 12 * 520 + 100;
    EXPECT_EQ(texte(papier, cp1252(u8"Résultats"))->x, bp + 1050);
    EXPECT_EQ(texte(papier, " 20/25")->x, bp + 1760 - 600);
    EXPECT_EQ(*texte(papier, "Vitesse de lecture : "), (TexteBilan{600, 2350 + 3290 + 100, "Vitesse de lecture : "}));
    EXPECT_EQ(*texte(papier, cp1252(u8"au début (42 mots/minute)")),
              (TexteBilan{2600, 5740, cp1252(u8"au début (42 mots/minute)")}));
    EXPECT_EQ(*texte(papier, "maintenant (65 mots/minute)"), (TexteBilan{2600, 5990, "maintenant (65 mots/minute)"}));

    // A speed of 1 or less is not shown.
    e.vitesseinitiale = 1;
    // One speed at 1 is enough to remove the whole line, even though vitesselecture is still 65.
    EXPECT_EQ(texte(tracerbilan(e, Cible::papier, 350, largeurfixe, 200), "Vitesse de lecture : "), nullptr);
}

TEST(TracerBilan, BooksOnlyLearnerHasNoTable)
{
    Module11 e;
    e.prenomeleve = "LOUIS";
    e.nomeleve = "ROY";
    // Sequence number 0 is what leaves out the table and brings the questionnaire counts instead.
    e.numsequence = 0;
    e.nbquestionnaires = 5;
    e.nblivres = 4;
    for (int i = 0; i < 4; ++i)
        e.dernierslivres += livre("C" + std::to_string(i), "Le livre " + std::to_string(i), 18 + i);
    const std::string comptes = cp1252(u8"Nombre de questionnaires administrés : 5     Nombre de questionnaires réussis : 4");

    const DessinBilan d = tracerbilan(e, Cible::papier, 350, largeurfixe, 200);
    EXPECT_TRUE(d.traits.empty());
    EXPECT_EQ(*texte(d, comptes), (TexteBilan{1330, 1950, comptes}));
    EXPECT_EQ(*texte(d, "Derniers livres lus"), (TexteBilan{1330, 2350, "Derniers livres lus", true}));
    EXPECT_EQ(*texte(d, "Le livre 0 (18/25)"), (TexteBilan{1330, 2550, "Le livre 0 (18/25)"}));
    // Three books and the empty line before the fourth make four steps of 200.
    EXPECT_EQ(texte(d, "Le livre 3 (21/25)")->y, 2550 + 4 * 200);

    e.criterelivre = -1;
    e.nblivres = 0;
    // Only the number of questionnaires given remains. dernierslivres still holds four records, so
    // the list does not appear merely because the string is filled.
    const DessinBilan ecran = tracerbilan(e, Cible::ecran, 0, largeurfixe, 200);
    ASSERT_EQ(ecran.textes.size(), 1u);
    EXPECT_EQ(ecran.textes[0], (TexteBilan{120, 600, cp1252(u8"Nombre de questionnaires administrés : 5")}));
}

TEST(EntetePapier, DateGroupNameAndCounts)
{
    const Module11 e = eleveavecsequence();
    const DessinBilan d = tracerbilan(e, Cible::papier, 8150, largeurfixe, 200);
    const std::vector<LignePapier> l = entetepapier(e, "15/12/2026", "07", d, 8150);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].texte, "NORVA (15/12/2026)");
    EXPECT_EQ(l[0].y, 8150);
    EXPECT_EQ(l[0].colonne, 15);
    EXPECT_EQ(l[1].texte, "Groupe 07");
    EXPECT_EQ(l[1].colonne, 100);
    EXPECT_EQ(l[2].texte, "Nom : MARIE  DUPONT");
    EXPECT_EQ(l[2].y, 8150 + 1040);
    EXPECT_EQ(l[3].texte, cp1252(u8"Leçons réussies : 2"));
    EXPECT_EQ(l[4].texte, cp1252(u8"Leçons terminées : 3"));
    EXPECT_EQ(l[4].colonne, 50);
    // The helper sets no criterion, so 60 % rests on the value a new Module11 starts with: 50 + 10
    // * 1.
    EXPECT_EQ(l[5].texte, cp1252(u8"Critère de réussite : 60 % et +"));
    EXPECT_EQ(l[5].y, 8150 + 1400);
    EXPECT_EQ(l[5].colonne, 85);

    Module11 livres = e;
    livres.numsequence = 0;
    // The same drawing is passed, with its counts still 2 and 3, so it is the sequence number that
    // drops the two lesson counts and the criterion. Date, group and name remain.
    EXPECT_EQ(entetepapier(livres, "d", "07", d, 350).size(), 3u);
}

TEST(GroupeFichier, FromTheGroupFolder)
{
    // The group is what follows "#" in the name of the folder holding the file, with either kind
    // of slash. A folder without "#", or no folder at all, gives an empty text.
    EXPECT_EQ(groupefichier("/eleves/NORV#07/MARCYDUP.EGL"), "07");
    EXPECT_EQ(groupefichier("C:\\eleves\\NORV#42\\X.Y"), "42");
    EXPECT_EQ(groupefichier("/eleves/autre/X.Y"), "");
    EXPECT_EQ(groupefichier("X.Y"), "");
}

}
}
