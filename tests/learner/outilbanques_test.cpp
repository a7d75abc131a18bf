// SPDX-License-Identifier: GPL-3.0-or-later
#include "banques/outil.h"

#include "learner/banquedessins.h"
#include "learner/banquelecons.h"
#include "learner/sequences.h"
#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace norva {
namespace {

// Runs the bank tool's two commands, construire and extraire, on temporary folders and checks the
// three files it makes: LECONS.LEC, SEQUENCE.LEC and DESSINS.LEC. Source texts put down by ecrire
// go in through lancer, and the results are read back with the program's own readers (placerlecon,
// lirelecon, liresequence, liredessin) or compared byte for byte. BanquesInsolites adds a
// hand-made program folder for the round trip of dump and build. A test fills the source folder
// before it calls construire. The letters number the activities from A = 0 to H = 7, the value
// placee stores in g.activite.
enum { A, B, C, D, E, F, G, H };

// Outcome of one run. The tests expect code 0 for success, 1 for a source or bank that is refused
// or absent, and 2 for a wrong command line.
struct Resultat {
    int code;
    std::string sortie;
    std::string erreurs;
};

// Calls the tool in-process with string streams in place of the console, so a test can search the
// messages without starting a program.
Resultat lancer(const std::vector<std::string>& arguments)
{
    std::ostringstream sortie, erreurs;
    const int code = banques::executer(arguments, sortie, erreurs);
    return {code, sortie.str(), erreurs.str()};
}

// Writes a file under the folder, its own folders created.
void ecrire(const tests::DossierTemp& dossier, const std::string& nom, const std::string& octets)
{
    // The parent folder has to exist first, since names such as "lecons/A.txt" lie one level down.
    std::filesystem::create_directories(std::filesystem::path(dossier.chemin(nom)).parent_path());
    dossier.ecrire(nom, octets);
}

// Gives a state whose positionlecon and largeuritem are set for one lesson. positionlecon counts
// bytes from 1, so callers subtract 1 to index a string.
Module11 placee(const std::string& dossier, int activite, int n)
{
    Module11 g;
    g.dossierlogiciel = dossier;
    g.activite = activite;
    g.numlecon = n;
    placerlecon(g, false);
    return g;
}

// Reads a lesson as the program would, and fails the test if the read sets codeerreur.
std::vector<std::string> items(const std::string& dossier, int activite, int n)
{
    Module11 g = placee(dossier, activite, n);
    lirelecon(g);
    EXPECT_EQ(g.codeerreur, 0);
    // Items sit at indexes 1 to nbitems; index 0 is skipped.
    return {g.itemslecon.begin() + 1, g.itemslecon.begin() + 1 + g.nbitems};
}

// Pads the expected items with empty strings up to the lesson's item count (5 or 20 here), because
// unwritten items read back as empty. A list longer than nombre would be cut.
std::vector<std::string> complete(std::vector<std::string> debut, std::size_t nombre)
{
    debut.resize(nombre);
    return debut;
}

class OutilBanques : public ::testing::Test {
protected:
    // Builds from the sources folder into the sortie folder; calling it again in the same test
    // writes over the earlier banks.
    Resultat construire() { return lancer({"construire", sources.chemin(), sortie.chemin()}); }

    tests::DossierTemp sources;
    tests::DossierTemp sortie;
};

TEST_F(OutilBanques, BuildsTheBanksTheProgramReads)
{
    // The lines after a heading are the items in order, and an empty line holds a place: here item
    // 3 is empty and "1 2 3 4" is item 4. The \r and the empty lines before the next heading must
    // leave no trace in the bank.
    ecrire(sources, "lecons/A.txt",
           "# A comment before the first lesson\n\nLeçon 1\n12 45 7 88\nba da pa ta\n\n   1 2 3 "
           "4\r\n\n\nLeçon 50\né à ç ôô\n");
    // Lesson 12 of D is read back below as lesson 17 of E, and lesson 45 of G as lesson 115 of E:
    // E shares these places with the other activities instead of holding copies.
    ecrire(sources, "lecons/D.txt", "Leçon 12\nLe chat/boit/du lait.\nPapa/lit/un livre.\n");
    ecrire(sources, "lecons/E.txt", "Leçon 11\nÀ la ferme, il y a un cheval.\n");
    ecrire(sources, "lecons/FH.txt", "Leçon 3\nJ'ai quatre pattes/*et je fais miaou./un chat\n");
    ecrire(sources, "lecons/G.txt", "Leçon 45\nLe feu est chaud.v\n");
    // The codes of a sequence may run over several lines, and the blanks around a title are
    // dropped.
    ecrire(sources, "sequences.txt",
           "# Sequences\nSéquence 1 : Débutants\nA1 A2 B1\nD12\n\nSéquence 32 :   Fin  \nE115\n");
    // A drawing is 5 rows of 21 cells; a point in the source is stored as '0'.
    ecrire(sources, "dessins.txt",
           "# Drawings\nDessin 26 : une maison\n"
           "1....................\n.1...................\n..1..................\n...1.................\n"
           "....................1\n");
    const Resultat r = construire();
    ASSERT_EQ(r.code, 0) << r.erreurs;

    // The sizes are fixed whatever the sources hold: 26600 is 40 titles of 25 bytes plus 32
    // records of 800, and 2835 is 27 drawings of 105.
    EXPECT_EQ(sortie.lire("LECONS.LEC").size(), 214300u);
    EXPECT_EQ(sortie.lire("SEQUENCE.LEC").size(), 26600u);
    EXPECT_EQ(sortie.lire("DESSINS.LEC").size(), 2835u);

    const std::string p = sortie.chemin();
    EXPECT_EQ(items(p, A, 1), complete({"12 45 7 88", "ba da pa ta", "", "1 2 3 4"}, 5));
    EXPECT_EQ(items(p, A, 50), complete({"\xE9 \xE0 \xE7 \xF4\xF4"}, 5));
    EXPECT_EQ(items(p, E, 17), complete({"Le chat/boit/du lait.", "Papa/lit/un livre."}, 20));
    EXPECT_EQ(items(p, E, 11), complete({"\xC0 la ferme, il y a un cheval."}, 20));
    // Activity H reads what FH.txt wrote; F and H share that source.
    EXPECT_EQ(items(p, H, 3), complete({"J'ai quatre pattes/*et je fais miaou./un chat"}, 20));
    EXPECT_EQ(items(p, E, 115), complete({"Le feu est chaud.v"}, 20));
    // B has no source file here, yet its lesson 1 reads as 5 empty items and not as an error.
    EXPECT_EQ(items(p, B, 1), complete({}, 5));

    // A leading blank of a stored item is kept as written.
    const Module11 a1 = placee(p, A, 1);
    // Items of A are 20 bytes wide, so item 4 starts 3 x 20 = 60 bytes into the lesson. lirelecon
    // gave it without its blanks, hence the look at the raw bytes.
    EXPECT_EQ(sortie.lire("LECONS.LEC").substr(a1.positionlecon - 1 + 60, 20),
              "   1 2 3 4" + std::string(10, ' '));

    Module11 g;
    g.dossierlogiciel = p;
    // The literal is split after \xE9 because b is a hexadecimal digit and would be taken into the
    // escape.
    EXPECT_EQ(liresequence(g, 1, 25), "D\xE9"
                                      "butants"
                                          + std::string(16, ' '));
    // The title of sequence n starts at byte (n - 1) x 25 + 1, so sequence 32 starts at 31 x 25 +
    // 1 = 776.
    EXPECT_EQ(liresequence(g, 776, 25), "Fin" + std::string(22, ' '));
    g.numsequence = 1;
    chargersequence(g);
    EXPECT_EQ(textesequence(g.listelecons), "A1 A2 B1 D12 ");
    g.numsequence = 32;
    chargersequence(g);
    EXPECT_EQ(textesequence(g.listelecons), "E115 ");

    // The five rows are stored end to end: the first is characters 0 to 20 and the fifth starts at
    // 4 x 21 = 84.
    const std::string dessin = liredessin(g, 26);
    EXPECT_EQ(dessin.substr(0, 21), "100000000000000000000");
    EXPECT_EQ(dessin.substr(84), "000000000000000000001");
    // A drawing with no source stays spaces, which differs from a drawn grid of '0'.
    EXPECT_EQ(liredessin(g, 0), std::string(105, ' '));
}

TEST_F(OutilBanques, EverythingNotWrittenIsSpaces)
{
    // One lesson file is enough for a build: without sequences.txt and dessins.txt the other two
    // banks are still written at full size.
    ecrire(sources, "lecons/C.txt", "Leçon 2\n3 17 3 (40)\n");
    ASSERT_EQ(construire().code, 0);
    std::string banque = sortie.lire("LECONS.LEC");
    const Module11 c2 = placee(sortie.chemin(), C, 2);
    EXPECT_EQ(banque.substr(c2.positionlecon - 1, 20), "3 17 3 (40)         ");
    // Blanks the 11 characters of the one item written; what is left must be spaces from end to
    // end, so a stray byte anywhere in the bank fails the next line.
    banque.replace(c2.positionlecon - 1, 11, 11, ' ');
    EXPECT_EQ(banque, std::string(214300, ' '));
    EXPECT_EQ(sortie.lire("SEQUENCE.LEC"), std::string(26600, ' '));
    EXPECT_EQ(sortie.lire("DESSINS.LEC"), std::string(2835, ' '));
}

// A program folder whose banks hold what the editors never write: blanks before items, bytes of
// every value in E's own lessons and in the gaps between the areas, codes out of any activity,
// titles in the unused slots, drawings of odd bytes.
class BanquesInsolites : public OutilBanques {
protected:
    void SetUp() override
    {
        std::string lecons(214300, ' ');
        // Overwrites the start of one item without padding it. placee gets an empty folder name
        // because just the computed position and width are used, and no bank exists yet.
        auto placer = [&](int activite, int n, int item, const std::string& texte) {
            const Module11 g = placee("", activite, n);
            lecons.replace(g.positionlecon - 1 + (item - 1) * g.largeuritem, texte.size(), texte);
        };
        // 5 lessons of 20 items of 30 bytes make 3000. As 7 is odd, each run of 256 bytes goes
        // through all 256 values, and i / 256 shifts the pattern by one from run to run.
        for (int i = 0; i < 3000; ++i) // block 1, E 11 to 15: every byte value
            lecons[i] = static_cast<char>((i * 7 + i / 256) % 256);
        // An item that reads like a lesson heading: dumped as it stands, it would open a new
        // lesson when built again. The blanks fill the 30 bytes so that none of the odd bytes
        // beneath remain.
        placer(E, 12, 3, "Le\xE7on 12" + std::string(22, ' '));
        placer(E, 13, 1, "Le\xE7on 7" + std::string(23, ' '));
        placer(A, 3, 1, "   1 2 3 4");
        placer(A, 3, 3, "\xE9\x61 b\xF4 \xE7i \xF9u");
        placer(D, 40, 20, "  L'\xE9t\xE9/est/chaud.");
        placer(F, 65, 2, "J\x92\x61i des ailes/*et je vole./un oiseau");
        placer(G, 1, 20, "Le feu est chaud.v");
        // Positions counted from 1, outside the lessons, which the dump has to carry through
        // intervalles.txt.
        for (long octet : {190101L, 190300L, 190500L, 195501L, 201150L, 206300L})
            lecons[octet - 1] = static_cast<char>(octet % 251);
        // Line ends, a tab and a byte with no Windows-1252 character, which cannot stand as plain
        // text on one line.
        lecons.replace(195520, 4, "\r\n\t\x81");
        // The name is in small letters, and that of the drawings below in mixed case: extraire has
        // to find the banks whatever the case.
        programme.ecrire("lecons.lec", lecons);

        std::string sequences(26600, ' ');
        // Takes a byte position counted from 1, as liresequence does.
        auto poser = [&](std::size_t octet, const std::string& texte) {
            sequences.replace(octet - 1, texte.size(), texte);
        };
        // Leading blanks would be trimmed from a title written plainly, and \x9D has no character
        // in Windows-1252.
        poser(1, "  Titre \xE9t\xE9 \x9D");
        // The record of sequence 1 follows the 1000 bytes of titles. A code is a letter and the
        // byte 100 + number, so this is A10 B1 H65.
        poser(1001, std::string("A") + char(110) + "B" + char(101) + "H" + char(165));
        // The record of sequence 2 cannot be told as codes: it starts with blanks and holds bytes
        // that form no lesson.
        poser(1801, std::string("  A") + char(110) + "\x01\xFF" + "Z");
        // Slot 35 has a title but no record, since records stop at sequence 32.
        poser(25 * 34 + 1, "cach\xE9");
        // Sequence 3 holds a code of number 0 and a letter whose number byte is a space.
        poser(2601, std::string("A") + char(100) + "B");
        // 400 codes fill the 800 bytes of sequence 32 up to the last byte of the file, 25801 + 799
        // = 26600. The numbers run from 1 to 115, so the second byte is at most 215.
        std::string quatrecents;
        for (int i = 0; i < 400; ++i)
            quatrecents += std::string("E") + char(100 + i % 115 + 1);
        poser(25801, quatrecents);
        programme.ecrire("SEQUENCE.LEC", sequences);

        std::string dessins(2835, ' ');
        dessins.replace(0, 105, std::string(50, '1') + std::string(55, '0'));
        // The length is given because the text holds a NUL, at which a plain C string would end.
        const std::string insolite("1 0.\xFF\0x1 0\n", 11);
        dessins.replace(5 * 105, insolite.size(), insolite);
        dessins.replace(26 * 105, 105, std::string(105, '1'));
        programme.ecrire("Dessins.lec", dessins);
    }

    tests::DossierTemp programme;
};

// Three folders in a row: programme is dumped into sources, and sources is built into sortie.
TEST_F(BanquesInsolites, DumpThenBuildGivesTheSameBytes)
{
    const Resultat extrait = lancer({"extraire", programme.chemin(), sources.chemin()});
    ASSERT_EQ(extrait.code, 0) << extrait.erreurs;
    const Resultat construit = construire();
    ASSERT_EQ(construit.code, 0) << construit.erreurs;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 214300 bytes.
    EXPECT_TRUE(sortie.lire("LECONS.LEC") == programme.lire("lecons.lec"));
    EXPECT_TRUE(sortie.lire("SEQUENCE.LEC") == programme.lire("SEQUENCE.LEC"));
    EXPECT_TRUE(sortie.lire("DESSINS.LEC") == programme.lire("Dessins.lec"));

    // Sources of a rebuilt bank are the same sources.
    tests::DossierTemp encore;
    // Equal banks must also give equal texts, so a second dump is compared with the first.
    ASSERT_EQ(lancer({"extraire", sortie.chemin(), encore.chemin()}).code, 0);
    for (const char* nom : {"lecons/A.txt", "lecons/E.txt", "lecons/FH.txt", "lecons/intervalles.txt",
                            "sequences.txt", "dessins.txt"})
        EXPECT_EQ(encore.lire(nom), sources.lire(nom)) << nom;
}

TEST_F(BanquesInsolites, ExoticBytesAreWrittenAsEscapes)
{
    ASSERT_EQ(lancer({"extraire", programme.chemin(), sources.chemin()}).code, 0);
    const std::string e = sources.lire("lecons/E.txt");
    // Escaping the first letter is enough to keep the item from being read as a heading, while the
    // true heading of lesson 11 stays plain.
    EXPECT_NE(e.find("\n⟦4C⟧eçon 12\n"), std::string::npos);
    EXPECT_NE(e.find("\nLeçon 11\n"), std::string::npos);
    const std::string a = sources.lire("lecons/A.txt");
    // The empty item 2 appears as an empty line, which keeps the next text at item 3; the leading
    // blanks of item 1 stay as they are.
    EXPECT_NE(a.find("\nLeçon 3\n   1 2 3 4\n\néa bô çi ùu\n"), std::string::npos);
    EXPECT_NE(sources.lire("lecons/FH.txt").find("J’ai des ailes/*et je vole./un oiseau"), std::string::npos);
    EXPECT_NE(sources.lire("lecons/intervalles.txt").find("Octets 195501 : "), std::string::npos);
    EXPECT_NE(sources.lire("lecons/intervalles.txt").find("⟦0D⟧⟦0A⟧⟦09⟧⟦81⟧"), std::string::npos);
    const std::string s = sources.lire("sequences.txt");
    // Just the blanks before the title are escaped; the one inside it is followed by text and
    // stays.
    EXPECT_NE(s.find("\nSéquence 1 : ⟦20⟧⟦20⟧Titre été ⟦9D⟧\nA10 B1 H65\n"), std::string::npos);
    // A record that is not a clean list of codes is given as raw bytes after "Octets :". The byte
    // 110 of the code A10 shows there as the letter n.
    EXPECT_NE(s.find("\nSéquence 2 :\nOctets :   An⟦01⟧ÿZ\n"), std::string::npos);
    EXPECT_NE(s.find("\nSéquence 35 : caché\n"), std::string::npos);
    // Since a point stands for '0', a stored point has to be written ⟦2E⟧, and a space ⟦20⟧.
    EXPECT_NE(sources.lire("dessins.txt").find("\nDessin 5\n1⟦20⟧.⟦2E⟧⟦FF⟧⟦00⟧⟦78⟧1⟦20⟧.⟦0A⟧⟦20⟧"),
              std::string::npos);
}

// Builds the data folder, dumps the result and builds again. The banks are compared and not the
// texts. NORVA_SOURCE_DIR must be defined as a string literal by the build.
TEST_F(OutilBanques, TheShippedSourcesBuildAndComeBackTheSame)
{
    const std::string donnees = std::string(NORVA_SOURCE_DIR) + "/data";
    ASSERT_EQ(lancer({"construire", donnees, sortie.chemin()}).code, 0);
    ASSERT_EQ(lancer({"extraire", sortie.chemin(), sources.chemin()}).code, 0);
    tests::DossierTemp reconstruit;
    ASSERT_EQ(lancer({"construire", sources.chemin(), reconstruit.chemin()}).code, 0);
    for (const char* nom : {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC"})
        EXPECT_TRUE(reconstruit.lire(nom) == sortie.lire(nom)) << nom;
}

// One source the tool must refuse: its path under the sources folder, its text, and a part of the
// expected message.
struct Refus {
    const char* fichier;
    const char* contenu;
    const char* message;
};

TEST_F(OutilBanques, ARefusedSourceNamesWhereAndWritesNothing)
{
    const Refus cas[] = {
        {"lecons/A.txt", "# A\nLeçon 3\n1 2 3 4\n1 2 3\n",
         "lecons/A.txt:4: leçon 3, item 2 : L'item 2 contient 3 éléments. / Il doit contenir 4 numéros ou 4 "
         "groupes de lettres."},
        {"lecons/B.txt", "Leçon 55\n5 31\n\n5 108\n",
         "lecons/B.txt:4: leçon 55, item 3 : L'item 3 contient un numéro qui n'est pas correct."},
        {"lecons/C.txt", "Leçon 1\n3 17 (0)\n",
         "lecons/C.txt:2: leçon 1, item 1 : L'item 1 contient un élément qui"},
        {"lecons/D.txt", "Leçon 11\nLe chat boit/du lait chaud du matin.\n",
         "lecons/D.txt:2: leçon 11, item 1 : compte 36 caractères ; la leçon en admet 30 par item"},
        {"lecons/D.txt", "Leçon 1\nLe chat boit du lait.\n",
         "lecons/D.txt:2: leçon 1, item 1 : La phrase 1 ne contient pas de traits obliques (/)."},
        {"lecons/FH.txt", "Leçon 2\nJe vole sans réponse\n",
         "lecons/FH.txt:2: leçon 2, item 1 : La phrase 1 n'a pas de réponse. / Après le point"},
        {"lecons/G.txt", "Leçon 1\nLe feu est chaud.V\n",
         "lecons/G.txt:2: leçon 1, item 1 : l'éditeur de leçons l'enregistrerait « Le feu est chaud.v » : "
         "l'écrire ainsi"},
        {"lecons/G.txt", "Leçon 1\nLe feu est chaud\n",
         "lecons/G.txt:2: leçon 1, item 1 : La phrase 1 ne contient pas de point final."},
        {"lecons/E.txt", "Leçon 17\nLe chat.\n",
         "lecons/E.txt:1: leçon 17 : ce fichier tient les leçons 11 à 15 ; la leçon 17 de E est la leçon 12 "
         "de D, dans D.txt"},
        {"lecons/E.txt", "Leçon 42\n", "la leçon 42 de E est la leçon 2 de F, dans FH.txt"},
        {"lecons/E.txt", "Leçon 115\n", "la leçon 115 de E est la leçon 45 de G, dans G.txt"},
        {"lecons/A.txt", "Leçon 51\n", "lecons/A.txt:1: leçon 51 : ce fichier tient les leçons 1 à 50"},
        {"lecons/A.txt", "Leçon 2\n1 2 3 4\nLeçon 2\n",
         "lecons/A.txt:3: leçon 2 : cette leçon est déjà écrite plus haut"},
        {"lecons/A.txt", "Leçon 2\na b c d\na b c e\na b c f\na b c g\na b c h\na b c i\n",
         "lecons/A.txt:1: leçon 2 : compte 6 items ; une leçon en a 5"},
        {"lecons/A.txt", "Lessons:\nLeçon 2\n",
         "lecons/A.txt:1: texte avant la première ligne « Leçon <numéro> »"},
        {"lecons/E.txt", "Leçon 11\nLa flèche → vole.\n",
         "lecons/E.txt:2: leçon 11, item 1 : le caractère « → » n'existe pas dans les banques "
         "(Windows-1252)"},
        {"lecons/E.txt", "Leçon 11\nUn ⟦4G⟧.\n", "lecons/E.txt:2: leçon 11, item 1 : ⟦ doit être suivi"},
        {"lecons/H.txt", "Leçon 1\n", "lecons/H.txt: fichier inattendu"},
        {"lecons/intervalles.txt", "Octets 190100 : x\n",
         "lecons/intervalles.txt:1: une ligne « Octets <premier octet>"},
        {"lecons/intervalles.txt",
         "Octets 195501 : ⟦41⟧"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
         "lecons/intervalles.txt:1: le texte dépasse l'octet 195600"},
        {"sequences.txt", "Séquence 3 : Titre\nA10 C99\n",
         "sequences.txt:2: séquence 3 : « C99 » n'existe pas : l'activité C compte les leçons 1 à 50"},
        {"sequences.txt", "Séquence 3 : Titre\nA10 Z5\n",
         "sequences.txt:2: séquence 3 : « Z5 » n'est pas un code de leçon"},
        {"sequences.txt", "Séquence 3 : Titre\nA 10\n",
         "sequences.txt:2: séquence 3 : « A » n'est pas un code de leçon"},
        {"sequences.txt", "Séquence 3 : Un titre bien trop long pour la case\n",
         "sequences.txt:1: le titre compte 36 caractères ; il en admet 25"},
        {"sequences.txt", "Séquence 0 : Rien\n", "sequences.txt:1: les séquences vont de 1 à 32"},
        {"sequences.txt", "Séquence 34 : Cachée\nA1\n",
         "sequences.txt:2: séquence 34 : les emplacements 33 à 40 n'ont qu'un titre"},
        {"sequences.txt", "Séquence 2 : A\nSéquence 2 : B\n",
         "sequences.txt:2: la séquence 2 est déjà écrite plus haut"},
        {"sequences.txt", "A1 A2\n",
         "sequences.txt:1: texte avant la première ligne « Séquence <numéro> : <titre> »"},
        {"dessins.txt", "Dessin 3\n1....................\n1...x................\n",
         "dessins.txt:3: dessin 3 : une rangée n'a que des « 1 »"},
        {"dessins.txt", "Dessin 3\n1...................\n",
         "dessins.txt:2: dessin 3 : la rangée compte 20 cellules au lieu de 21"},
        {"dessins.txt", "Dessin 3\n1....................\n",
         "dessins.txt:1: dessin 3 : il lui faut 5 rangées"},
        {"dessins.txt", "Dessin 27\n", "dessins.txt:1: les dessins vont de 0 à 26"},
    };
    // Fresh folders for each case, so that no source or bank of the case before can change the
    // result.
    for (const auto& c : cas) {
        tests::DossierTemp dossier;
        tests::DossierTemp cible;
        ecrire(dossier, c.fichier, c.contenu);
        const Resultat r = lancer({"construire", dossier.chemin(), cible.chemin()});
        EXPECT_EQ(r.code, 1) << c.fichier << ": " << c.contenu;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        // Checked for faults in sequences.txt and dessins.txt as well: no lesson bank may appear
        // even when the lessons themselves are not at fault, so writing has to wait until the
        // sources have been read.
        EXPECT_FALSE(cible.existe("LECONS.LEC")) << c.contenu;
        EXPECT_FALSE(cible.existe("SEQUENCE.LEC")) << c.contenu;
    }
}

TEST_F(OutilBanques, FourHundredCodesAreASequenceButNotMore)
{
    std::string codes;
    // The codes go from G1 to G45 in turn, 20 to a line, so the limit is counted over the whole
    // sequence and not per line.
    for (int i = 1; i <= 400; ++i)
        codes += "G" + std::to_string(i % 45 + 1) + (i % 20 == 0 ? "\n" : " ");
    ecrire(sources, "sequences.txt", "Séquence 5 : Toutes\n" + codes);
    ASSERT_EQ(construire().code, 0);
    ecrire(sources, "sequences.txt", "Séquence 5 : Toutes\n" + codes + "A1\n");
    const Resultat r = construire();
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.erreurs.find("sequences.txt:1: séquence 5 : 401 leçons ; une séquence en compte 400 au plus"),
              std::string::npos)
        << r.erreurs;
}

TEST_F(OutilBanques, CommandLineMistakes)
{
    // No command, a missing folder and an unknown command each give the usage text and code 2.
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{}, {"construire", "x"}, {"lire", "a", "b"}}) {
        const Resultat r = lancer(arguments);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.erreurs.find("norva_banques construire <dossier des sources> <dossier de sortie>"),
                  std::string::npos);
    }
    // An empty sources folder is refused, whereas a single source file is enough for a build.
    const Resultat vide = construire();
    EXPECT_EQ(vide.code, 1);
    EXPECT_NE(vide.erreurs.find("aucune source"), std::string::npos);
    EXPECT_FALSE(sortie.existe("LECONS.LEC"));

    const Resultat absent = lancer({"extraire", sources.chemin(), sortie.chemin()});
    EXPECT_EQ(absent.code, 1);
    EXPECT_NE(absent.erreurs.find("LECONS.LEC : fichier absent ou illisible"), std::string::npos)
        << absent.erreurs;

    // The folder now stands for a program folder. The other two banks have their right sizes, so
    // the one byte missing from the lessons is the reason for the refusal.
    sources.ecrire("LECONS.LEC", std::string(214299, ' '));
    sources.ecrire("SEQUENCE.LEC", std::string(26600, ' '));
    sources.ecrire("DESSINS.LEC", std::string(2835, ' '));
    const Resultat court = lancer({"extraire", sources.chemin(), sortie.chemin()});
    EXPECT_EQ(court.code, 1);
    EXPECT_NE(court.erreurs.find("LECONS.LEC : 214299 octets au lieu de 214300"), std::string::npos)
        << court.erreurs;
}

}
}
