// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/echangeextraction.h"
#include "livres/echangelivretit.h"
#include "livres/echangepaginote.h"

#include "livres/banqueformat.h"
#include "platform/cp1252.h"
#include "platform/hasard.h"
#include "platform/texte.h"
#include "support/dossiertemp.h"
#include "livres/lignes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace norva {
namespace {

using tests::lignes;

// Checks the three kinds of exchange files: extraction files made of 7160-byte records, Paginote
// questionnaires in DOS text, and Paginote book lists of 150-byte records. Most tests build a
// record in memory, convert it and compare exact bytes, then read it back where a round trip is
// possible. Records hold Windows-1252 text and the Paginote files hold DOS bytes, so expected
// values change code page with the direction. Writing a questionnaire shuffles its answers through
// a seeded Hasard, and those tests compare sorted answers or follow the star.
std::string item(const LecturePaginote& lecture, int k) { return sansespaces(itemfiche(lecture.fiche, k)); }

// Slots are numbered from 1 and a blank one may stand between two items, so every slot is looked
// at rather than stopping at the first empty one.
int nombreitems(const std::string& fiche)
{
    int n = 0;
    for (int k = 1; k <= nbslots; ++k)
        n += !sansespaces(itemfiche(fiche, k)).empty();
    return n;
}

// A 60-byte index followed by 7100 blanks makes the full 7160. An item is a question, its right
// answer, then the wrong ones, split by backslashes. Slot 3 stays empty and the second item has
// only three answers, so that writing has to skip a gap and settle on a common number of answers.
std::string fichequatretroisquatre()
{
    std::string fiche = enregistrementindex("TROIS", cp1252(u8"Les trois petits cochons"), 1, 2) + std::string(7100, ' ');
    placeritem(fiche, 1, cp1252(u8"Qui souffle?\\Le loup\\Le renard\\L'ours\\Le chat"));
    placeritem(fiche, 2, cp1252(u8"En quoi est la dernière maison?\\En briques\\En paille\\En bois"));
    placeritem(fiche, 4, cp1252(u8"Combien de cochons?\\Trois\\Deux\\Quatre\\Cinq"));
    return fiche;
}

// --- Extraction files ROVIVIZA.nnn ---

TEST(Extraction, FicheSansStatistiquesEtMarque)
{
    std::string fiche = fichequatretroisquatre();
    fiche.replace(55, 5, "\"\"!%\x99");
    // Positions 56 to 160 now hold no blanks, so whatever the extraction clears or keeps can be
    // seen.
    fiche.replace(60, 100, std::string(100, 'x'));

    const std::string premiere = ficheextraction(fiche, true);
    const std::string suivante = ficheextraction(fiche, false);
    ASSERT_EQ(premiere.size(), 7160u);
    EXPECT_EQ(premiere.substr(0, 55), fiche.substr(0, 55));
    // The offsets follow on: 55 + 84 = 139 for the mark, 139 + 12 = 151 for the blanks after it,
    // 151 + 7 = 158 where the original bytes resume.
    EXPECT_EQ(premiere.substr(55, 84), std::string(84, ' '));
    EXPECT_EQ(premiere.substr(139, 12), "NORVA-LIVRES");
    EXPECT_EQ(premiere.substr(151, 7), std::string(7, ' '));
    EXPECT_EQ(premiere.substr(158), fiche.substr(158)) << "positions 159 and 160 stay";
    EXPECT_EQ(suivante.substr(55, 103), std::string(103, ' '));
    EXPECT_EQ(suivante.substr(158), fiche.substr(158));

    EXPECT_TRUE(estextraction(premiere + suivante));
    // The mark counts only in the first record of the file.
    EXPECT_FALSE(estextraction(suivante + premiere));
    // The mark fills offsets 139 to 150, so 150 bytes stop one letter short of it.
    EXPECT_FALSE(estextraction(premiere.substr(0, 150)));
}

TEST(Extraction, AllerRetour)
{
    const std::string a = ficheextraction(fichequatretroisquatre(), true);
    const std::string b = ficheextraction(enregistrementindex("AUTRE", "Autre", 0, 0) + std::string(7100, ' '), false);
    // The input is 7160 + 7160 + 5000 bytes: two whole records and a remainder.
    const auto fiches = fichesextraction(a + b + b.substr(0, 5000));
    ASSERT_EQ(fiches.size(), 2u) << "a record cut short is dropped";
    EXPECT_EQ(fiches[0], a);
    EXPECT_EQ(fiches[1], b);
}

TEST(Extraction, NumerosDeFichiers)
{
    tests::DossierTemp dossier;
    EXPECT_EQ(nomextraction(0), "ROVIVIZA.000");
    EXPECT_EQ(nomextraction(42), "ROVIVIZA.042");
    EXPECT_EQ(nomextraction(999), "ROVIVIZA.999");
    // The result is the first free number from the given start upwards, or -1 when none is left up
    // to 999. The files are empty because only their names matter.
    EXPECT_EQ(prochaineextraction(dossier.chemin(), 0), 0);
    dossier.ecrire("ROVIVIZA.000", "");
    dossier.ecrire("roviviza.001", "");
    EXPECT_EQ(prochaineextraction(dossier.chemin(), 0), 2) << "names are matched without regard to case";
    EXPECT_EQ(prochaineextraction(dossier.chemin(), 3), 3);
    dossier.ecrire("ROVIVIZA.999", "");
    EXPECT_EQ(prochaineextraction(dossier.chemin(), 999), -1);
}

// --- Paginote questionnaire files ---

TEST(Paginote, CodeDuNomDeFichier)
{
    // The code is the name without its extension, padded or cut to eight characters, with its case
    // kept.
    EXPECT_EQ(codepaginote("ABC.TXT"), "ABC     ");
    EXPECT_EQ(codepaginote("abc.qst"), "abc     ");
    EXPECT_EQ(codepaginote("UNCODETROPLONG.TXT"), "UNCODETR");
}

TEST(Paginote, TroisQuestionsDeQuatreReponses)
{
    // The first line gives the number of questions, then the answers to each. The star marks the
    // right answer, which is stored first without it; the others keep their order, as Rouge, Bleu,
    // Vert, Jaune shows.
    const auto lecture = lirepaginote(lignes({"3,4",
                                              "Qui mange la grand-m\x8Are?", "Le chat", "Le loup*", "Le chasseur", "La m\x8Are",
                                              "Que porte l'enfant?", "Une galette*", "Une pomme", "Un g\x83teau", "Du lait",
                                              "Quelle couleur?", "Bleu", "Vert", "Rouge*", "Jaune"}),
                                       "ABC");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(lecture.fiche.size(), 7160u);
    // Such a file carries no title or statistics, so only the code is set before the items.
    EXPECT_EQ(lecture.fiche.substr(0, 160), ajuster("ABC", 160));
    EXPECT_EQ(nombreitems(lecture.fiche), 3);
    EXPECT_EQ(item(lecture, 1), cp1252(u8"Qui mange la grand-mère?\\Le loup\\Le chat\\Le chasseur\\La mère"));
    EXPECT_EQ(item(lecture, 2), cp1252(u8"Que porte l'enfant?\\Une galette\\Une pomme\\Un gâteau\\Du lait"));
    EXPECT_EQ(item(lecture, 3), "Quelle couleur?\\Rouge\\Bleu\\Vert\\Jaune");
}

TEST(Paginote, LecturesRefuseesOuIgnorees)
{
    using Issue = LecturePaginote::Issue;
    struct Cas {
        const char* nom;
        std::string octets;
        Issue issue;
    };
    // A first line that gives no numbers, or a product under 9, makes the file ignored. An empty
    // file, or a fault in the questions after a good first line, makes it rejected. In the case
    // with fewer than three items, Q2 has no star and drops out, leaving two of three.
    const std::vector<Cas> cas = {
        {"fichier vide", "", Issue::rejetee},
        {"2 x 4 sous 9", lignes({"2 4", "Q1", "a*", "b", "c", "d", "Q2", "a*", "b", "c", "d"}), Issue::ignoree},
        {"première ligne sans nombres", lignes({"questionnaire", "Q1", "a*", "b", "c"}), Issue::ignoree},
        {"deux réponses seulement", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a*", "", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        {"question vide", lignes({"3,3", "Q1", "a*", "b", "c", "", "a*", "b", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        {"fichier coupé", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a*", "b", "c", "Q3", "a*"}), Issue::rejetee},
        {"moins de trois items", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a", "b", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        // DOS bytes FF and BB are spaces once converted: the question is empty.
        {"question d'octets FF", lignes({"3,3", "Q1", "a*", "b", "c", "\xFF\xFF\xFF", "a*", "b", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        {"question d'octets BB et FF", lignes({"3,3", "\xBB \xFF", "a*", "b", "c", "Q2", "a*", "b", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        {"bonne réponse vide", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "*", "b", "c", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
        {"bonne réponse d'espaces", lignes({"3,3", "Q1", "a*", "b", "c", "Q2", "a", "b", "\xFF *", "Q3", "a*", "b", "c"}),
         Issue::rejetee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(lirepaginote(c.octets, "X").issue, c.issue);
    }
}

TEST(Paginote, EtoilesEtReponsesEnTrop)
{
    // Only the first four of the six answer lines count. In the third question the star on g lies
    // beyond them, so b stays right, and the blank first line is skipped, leaving b, a, c. The
    // blank before the star of c is trimmed as well.
    const auto lecture = lirepaginote(lignes({"4, 6",
                                              "Deux \x82toiles", "a*", "b", "c *", "d", "e", "f",
                                              "Sans \x82toile", "a", "b", "c", "d", "e", "f",
                                              "R\x82ponses vides", "", "a", "b*", "c", "", "g*",
                                              "Six r\x82ponses", "a", "b*", "c", "d", "e*", "f"}),
                                       "X");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(nombreitems(lecture.fiche), 3) << "a question without a starred answer is left out";
    EXPECT_EQ(item(lecture, 1), "Deux \xE9toiles\\c\\b\\d") << "the last star wins and the other starred one goes";
    EXPECT_EQ(item(lecture, 2), "R\xE9ponses vides\\b\\a\\c");
    EXPECT_EQ(item(lecture, 3), "Six r\xE9ponses\\b\\a\\c\\d") << "the fifth answer line and later ones are not read";
}

TEST(Paginote, VingtItemsAuPlus)
{
    // The full text has 1 + 25 x 4 = 101 lines. Without the last 6, 95 remain: the first line, 23
    // whole questions and two lines of question 24.
    std::vector<std::string> texte = {"25,3"};
    for (int q = 1; q <= 25; ++q)
        for (const std::string& ligne : {"Question " + std::to_string(q), std::string("oui*"), std::string("non"),
                                         std::string("peut-\x88tre")})
            texte.push_back(ligne);
    texte.resize(texte.size() - 6); // the file ends in the middle of question 24: never read
    const auto lecture = lirepaginote(lignes(texte), "X");
    // A cut file is normally rejected; this one converts because reading stops at the twentieth
    // item, before the cut.
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(nombreitems(lecture.fiche), 20);
    EXPECT_EQ(item(lecture, 20), cp1252(u8"Question 20\\oui\\non\\peut-être"));
}

TEST(Paginote, ItemTropLongLaisse)
{
    const std::string longue(350, 'x');
    // With its separators the second item would take 357 characters, too many for a slot. It is
    // left out, Q3 moves up to slot 2, and the three remaining items are just enough for the file
    // to convert.
    const auto lecture = lirepaginote(lignes({"4,3", "Q1", "a*", "b", "c", "Q2", longue + "*", "b", "c",
                                              "Q3", "a*", "b", "c", "Q4", "a*", "b", "c"}),
                                       "X");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(nombreitems(lecture.fiche), 3);
    EXPECT_EQ(item(lecture, 2), "Q3\\a\\b\\c");
}

TEST(Paginote, EspacesDOSRetiresAuxBouts)
{
    // The blanks must go before the star is looked for, or the FF after it would hide it and Q1
    // would have no right answer. The literal is split after BB because the letter a would be read
    // as another hexadecimal digit.
    const auto lecture = lirepaginote(lignes({"3,3", "\xFFQ1\xFF", "\xBB" "a*\xFF", "b\xFF", "c", "Q2", "a*", "b", "c",
                                              "Q3", "a*", "b", "c"}),
                                       "X");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(item(lecture, 1), "Q1\\a\\b\\c");
}

TEST(Paginote, ContreObliqueNeCoupePasLItem)
{
    // The backslash separates the parts of a stored item, so one found in the text is replaced by
    // a slash; kept as it is, it would add a false answer.
    const auto lecture = lirepaginote(lignes({"3,3", "Q1 \\ ou pas?", "a\\b*", "c", "d", "Q2", "a*", "b", "c",
                                              "Q3", "a*", "b", "c"}),
                                       "X");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(item(lecture, 1), "Q1 / ou pas?\\a/b\\c\\d");
}

TEST(Paginote, LignesFinissantParLFSeulement)
{
    // The last line has no line ending either, and must still be read as an answer.
    const auto lecture = lirepaginote("3,3\nQ1\na*\nb\nc\nQ2\na*\nb\nc\nQ3\na*\nb\nc", "X");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(item(lecture, 3), "Q3\\a\\b\\c");
}

TEST(Paginote, EcritureQuatreTroisQuatre)
{
    Hasard hasard;
    // A fixed seed gives the same shuffle at each run.
    hasard.semer(7);
    const std::string texte = ecrirepaginote(fichequatretroisquatre(), hasard);
    std::vector<std::string> l;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find("\r\n", debut);
        ASSERT_NE(fin, std::string::npos) << "every line ends with CR LF";
        l.push_back(texte.substr(debut, fin - debut));
        debut = fin + 2;
    }
    // One first line, then four lines per question: the question and three answers. All questions
    // get the same number of answers, and the second item has only three, so the others lose one.
    ASSERT_EQ(l.size(), 1u + 3u * 4u);
    EXPECT_EQ(l[0], "3,3");
    EXPECT_EQ(l[1], "Qui souffle?");
    EXPECT_EQ(l[5], "En quoi est la derni\x8Are maison?") << "written in the DOS code page";
    EXPECT_EQ(l[9], "Combien de cochons?");
    const std::vector<std::vector<std::string>> attendues = {
        {"Le loup*", "Le renard", "L'ours"}, {"En briques*", "En paille", "En bois"}, {"Trois*", "Deux", "Quatre"}};
    for (std::size_t q = 0; q < 3; ++q) {
        std::vector<std::string> ecrites(l.begin() + 2 + 4 * q, l.begin() + 5 + 4 * q);
        std::sort(ecrites.begin(), ecrites.end());
        std::vector<std::string> triees = attendues[q];
        std::sort(triees.begin(), triees.end());
        EXPECT_EQ(ecrites, triees) << "the fourth answer goes, the right one never";
    }
}

// Slots stored by an earlier import may hold a blank right answer or question: dropping the blank
// text would make a wrong answer the right one, so such an item is not written.
TEST(Paginote, EcritureSansItemAuTexteManquant)
{
    const struct {
        const char* nom;
        std::string slot;
    } cas[] = {
        {"bonne réponse vide", "Qui souffle?\\\\Le renard\\L'ours\\Le chat"},
        {"bonne réponse d'espaces", "Qui souffle?\\   \\Le renard\\L'ours\\Le chat"},
        {"question vide", "\\Le loup\\Le renard\\L'ours\\Le chat"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string fiche = fichequatretroisquatre();
        // The faulty item goes into the free slot 3, between good ones. It must be skipped without
        // being counted, so the first line still says 3,3.
        placeritem(fiche, 3, c.slot);
        Hasard hasard;
        hasard.semer(7);
        const std::string texte = ecrirepaginote(fiche, hasard);
        EXPECT_EQ(texte.substr(0, 5), "3,3\r\n");
        // If the blank part were dropped, Le renard would move to the place of the right answer
        // and receive the star, in all three cases.
        EXPECT_EQ(texte.find("Le renard*"), std::string::npos);
        // Le chat is also the fourth answer of the first item, but that one is cut when the
        // answers are reduced to three. Finding it would mean that slot 3 was written.
        EXPECT_EQ(texte.find("Le chat"), std::string::npos);
    }
}

TEST(Paginote, LaBonneReponseChangeDePlace)
{
    // The generator is seeded once, outside the loop, so that each of the 200 texts gets a new
    // shuffle.
    Hasard hasard;
    hasard.semer(3);
    std::vector<int> places(5, 0);
    for (int essai = 0; essai < 200; ++essai) {
        const std::string texte = ecrirepaginote(fichequatretroisquatre(), hasard);
        const auto lecture = lirepaginote(texte, "TROIS");
        ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
        // Wherever the star was written, reading must put the right answer back in first place.
        EXPECT_EQ(item(lecture, 1).substr(0, 21), "Qui souffle?\\Le loup\\");
        const std::size_t etoile = texte.find('*');
        const std::size_t debut = texte.find("\r\n");
        int ligne = 0;
        // Counts the line ends before the first star, which belongs to the first question. The
        // first line and the question give two, so a star on the first answer makes ligne 2 and
        // places[1]; on the third it makes 4 and places[3].
        for (std::size_t p = debut; p < etoile; p = texte.find("\r\n", p + 2))
            ++ligne;
        ++places[ligne - 1];
    }
    EXPECT_GT(places[1], 0);
    EXPECT_GT(places[2], 0);
    EXPECT_GT(places[3], 0);
}

TEST(Paginote, AllerRetour)
{
    Hasard hasard;
    hasard.semer(11);
    std::string fiche = fichequatretroisquatre();
    // With four answers in every item none has to be cut, so the whole text can come back.
    placeritem(fiche, 2, cp1252(u8"Où est la maison?\\Près du bois\\Sur l'île\\À l'école\\Chez Noël"));
    const auto lecture = lirepaginote(ecrirepaginote(fiche, hasard), "TROIS");
    ASSERT_EQ(lecture.issue, LecturePaginote::Issue::convertie);
    EXPECT_EQ(lecture.fiche.substr(0, 8), "TROIS   ");
    EXPECT_EQ(nombreitems(lecture.fiche), 3);
    for (int k = 1; k <= 3; ++k) {
        const std::string lu = item(lecture, k);
        // Reading packs the items together: what was in slot 4 comes back in slot 3.
        const std::string original = sansespaces(itemfiche(fiche, k == 3 ? 4 : k));
        // Wrong answers return in shuffled order, so they are checked only through the total
        // length; the text up to the second backslash is compared exactly.
        EXPECT_EQ(lu.size(), original.size()) << lu;
        EXPECT_EQ(lu.substr(0, lu.find('\\', lu.find('\\') + 1)),
                  original.substr(0, original.find('\\', original.find('\\') + 1)))
            << "question and right answer come back first";
    }
}

// --- Paginote book lists ---

TEST(ListePaginote, EnregistrementDUnLivre)
{
    const std::string fiche = fichequatretroisquatre();
    const std::string livre = enregistrementlivretit(fiche);
    ASSERT_EQ(livre.size(), 150u);
    EXPECT_EQ(livre.substr(0, 46), fiche.substr(0, 46));
    // Readers and points are not passed on: all 104 bytes after the code and title are zero.
    EXPECT_EQ(livre.substr(46), std::string(104, '\0'));
}

TEST(ListePaginote, TitreLongCoupe)
{
    struct Cas {
        const char* nom;
        std::string titre;
        std::string attendu; // positions 9 to 46
    };
    const std::string quarante = "Le long voyage du petit poucet au pays"; // 38 characters
    // A title longer than 38 characters is cut and ends with three dots. In the first case the cut
    // falls back to the space at title position 32, or 8 + 32 = 40 in the record: 31 characters
    // and the dots make 34, and four zero bytes fill the field. Without a usable space, 35
    // characters are kept.
    const std::vector<Cas> cas = {
        {"espace en position 40", "La ch\xE8vre et les sept chevreaux extraordinair",
         std::string("La ch\x8Avre et les sept chevreaux") + "..." + std::string(4, '\0')},
        {"titre de 38 caractères", quarante, quarante},
        {"sans espace", std::string(45, 'x'), std::string(35, 'x') + "..."},
        {"espace en position 44", std::string(35, 'y') + " zzzzzzzzz", std::string(35, 'y') + "..."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string livre = enregistrementlivretit(enregistrementindex("LONG", c.titre, 0, 0));
        EXPECT_EQ(livre.substr(8, 38), c.attendu);
        EXPECT_EQ(livre.substr(46), std::string(104, '\0'));
    }
}

TEST(ListePaginote, LecteursEtPointsEnBase220)
{
    std::string livre = ajuster("ABC", 8) + ajuster("Le livre \xAE secret \xAF", 38);
    // The low byte comes first: 2C 01 is 44 + 256 = 300. The explicit length is needed for the
    // points below, where a zero byte would otherwise end the string.
    livre += std::string("\x2C\x01", 2);     // 300 readers
    livre += std::string("\xE8\x03\x00", 3); // 1000 points
    livre.resize(150, '\0');

    const std::string index = indexdepuislivretit(livre);
    ASSERT_EQ(index.size(), 60u);
    EXPECT_EQ(index.substr(0, 8), "ABC     ");
    EXPECT_EQ(index.substr(8, 38), ajuster(cp1252(u8"Le livre « secret »"), 38));
    EXPECT_EQ(index.substr(46, 9), std::string(9, ' '));
    // Each byte is a base 220 digit plus 33. 300 is 1 x 220 + 80, giving 22 and 71; 1000 is 4 x
    // 220 + 120, giving 21, 25 and 99, with a leading zero digit.
    EXPECT_EQ(index.substr(55), std::string("\x22\x71\x21\x25\x99"));

    const Entete entete = lireentete(index);
    EXPECT_EQ(entete.lecteurs, 300);
    EXPECT_EQ(entete.points, 1000);
    EXPECT_EQ(entete.niveaubas, 0);
}

TEST(ListePaginote, GrandsNombresPlafonnes)
{
    std::string livre = ajuster("MAX", 46) + std::string("\xFF\xFF\xFF\xFF\xFF", 5);
    // A leading digit of 297 or 346 plus 33 does not fit in a byte, so it is held at FD. The lower
    // digits are kept: 195 gives E4, 140 gives AD and 15 gives 30.
    const std::string index = indexdepuislivretit(livre);
    // 65 535 readers: 297 and 195; 16 777 215 points: 346, 140 and 15.
    EXPECT_EQ(index.substr(55), std::string("\xFD\xE4\xFD\xAD\x30"));
}

TEST(ListePaginote, EnregistrementsDUneListe)
{
    const std::string a = enregistrementlivretit(fichequatretroisquatre());
    const std::string b = enregistrementlivretit(enregistrementindex("AUTRE", "Autre", 0, 0));
    EXPECT_EQ(enregistrementslivretit(a + b).size(), 2u);
    // A last record of 60 bytes is accepted and filled with zeros up to 150, which restores b
    // because its end is zero anyway. One of 50 bytes is dropped.
    const auto avecfin = enregistrementslivretit(a + b + b.substr(0, 60));
    ASSERT_EQ(avecfin.size(), 3u);
    EXPECT_EQ(avecfin[2], b);
    EXPECT_EQ(enregistrementslivretit(a + b.substr(0, 50)).size(), 1u);
}

TEST(ListePaginote, AllerRetour)
{
    const std::string fiche =
        enregistrementindex("NOEL", cp1252(u8"Le sapin de Noël à l'école"), 2, 4) + std::string(7100, ' ');
    const std::string index = indexdepuislivretit(enregistrementlivretit(fiche));
    // Only the code and title are compared, since the levels 2 and 4 given above have no place in
    // a list record.
    EXPECT_EQ(index.substr(0, 46), fiche.substr(0, 46));
    EXPECT_EQ(lireentete(index).lecteurs, 0);
    EXPECT_EQ(lireentete(index).titre, cp1252(u8"Le sapin de Noël à l'école"));
}

}
}
