// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/creerexerciceregles.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the rules of a lesson editor as plain function calls, without opening a screen. Numbers
// and page starts are compared as integers, texts as whole strings in the program's cp1252
// encoding, with fl as the line break handed to the functions that lay out several lines. A to H
// count from 0, so an activity serves both as argument to the rules and as index into the table of
// expected instructions. The page tests go through examinerpage, which gives back the refused
// position, the refusal text and the items as they will be kept.
enum { A, B, C, D, E, F, G, H };

const std::string fl = "\r\n";

std::string t(const char8_t* utf8) { return cp1252(utf8); }

TEST(EditeurLeconsRegles, PagesStayWithinTheLesson)
{
    struct Cas {
        int premier, nbitems, attendu;
    };
    // A page shows five items, so the last start is nbitems - 4: with 20 items, 16 stays and 21
    // falls back to 16. With 5 items that limit is 1, and any start below 1, such as -4, rises to
    // 1.
    const Cas cas[] = {{1, 5, 1}, {6, 5, 1}, {-4, 5, 1}, {1, 20, 1}, {11, 20, 11}, {16, 20, 16}, {21, 20, 16}, {-4, 20, 1}};
    for (const auto& c : cas)
        EXPECT_EQ(debutpage(c.premier, c.nbitems), c.attendu) << c.premier << " of " << c.nbitems;
}

TEST(EditeurLeconsRegles, LessonNumberTypedAndProposed)
{
    struct Tape {
        const char* texte;
        int numero;
    };
    // Empty text counts as 0, leading zeros do not matter and decimals are cut off. Large values
    // stop at 30000; "1e9" reaches that cap because its exponent is read, otherwise it would give
    // 1.
    const Tape tapes[] = {{"12", 12}, {"", 0}, {"0", 0}, {"007", 7}, {"99999", 30000}, {"2.5", 2}, {"1e9", 30000}};
    for (const auto& c : tapes)
        EXPECT_EQ(numerotape(c.texte), c.numero) << c.texte;

    // After lesson 5, lesson 6; after the last lesson or before any, lesson 1.
    EXPECT_EQ(leconproposee(5, 50), 6);
    EXPECT_EQ(leconproposee(0, 50), 1);
    // 49 is the last value that still moves forward in a 50-lesson file; 50 goes back to 1.
    EXPECT_EQ(leconproposee(49, 50), 50);
    EXPECT_EQ(leconproposee(50, 50), 1);
}

TEST(EditeurLeconsRegles, HeaderFramesAndChoiceTexts)
{
    EXPECT_EQ(entetelecons(115), t(u8"115 leçons"));
    EXPECT_EQ(enteteactivite(F), t(u8"Activité : Le pêcheur"));
    EXPECT_EQ(entetelecon(7), t(u8"Leçon 7"));
    EXPECT_EQ(enteteitems(20), "20 items");
    // The two spaces after the colon belong to the caption; a single one fails the comparison.
    EXPECT_EQ(legendeitem(3, 20), t(u8"ITEM # 3 (Maximum :  20 caractères)"));
    EXPECT_EQ(legendeitem(16, 135), t(u8"ITEM # 16 (Maximum :  135 caractères)"));
    EXPECT_EQ(messagechoix(55, fl), t(u8"Choisir un numéro\r\nentre 1 et 55."));
}

TEST(EditeurLeconsRegles, InstructionsOfEachActivity)
{
    // Shared by the first three activities: the first two put it on a line of its own, the third
    // lets it follow on the same line.
    const std::string seps = t(u8"Séparer chacun des quatre éléments par un espace.");
    // Indexed by activity, so the order must follow the enum. The fifth and eighth entries are
    // empty because E and H have no instructions.
    const std::string attendues[] = {
        t(u8"Écrire quatre numéros de dessins ou quatre ensembles de lettres dans chaque item.") + fl + seps,
        t(u8"Écrire deux à quatre numéros de dessins dans chaque item.") + fl + seps,
        t(u8"Écrire deux à quatre numéros ou lettres dans chaque item.  On peut ajouter des boutons en plaçant "
          u8"l'élément entre parenthèses.  ")
            + seps,
        t(u8"Écrire une phrase en séparant chaque groupe de mots par un trait oblique (/).") + fl
            + t(u8"Entre chaque trait oblique, on peut placer un maximum de 28 caractères."),
        "",
        t(u8"Écrire une phrase en séparant chaque groupe de mots par un « / ».  Le dernier groupe est la réponse.") + fl
            + t(u8"Diviser également la phrase entre 2 et 4 parties en utilisant des astérisques."),
        t(u8"Écrire une phrase VRAIE ou FAUSSE.") + fl
            + t(u8"Après le point final, taper «f» si elle est «fausse » ou «v» si elle est «vraie»."),
        "",
    };
    // Both sides go back to UTF-8 so that a failure prints readable accents.
    for (int a = A; a <= H; ++a)
        EXPECT_EQ(versutf8(consignes(a, fl)), versutf8(attendues[a])) << a;
}

// A page is checked item by item and stops at the first refusal; the numbers in the refusals
// are those of the lesson, not of the page.
TEST(EditeurLeconsRegles, APageStopsAtItsFirstRefusedItem)
{
    // refuse is the position in the page from 0, or -1 when the page is accepted; premier is the
    // lesson number of the page's first item. The number quoted in a refusal is their sum: 11 + 1
    // gives "La phrase 12".
    struct Cas {
        int activite;
        Page page;
        int premier;
        int refuse;
        std::u8string refus;
    };
    // In the first row the empty third item is reported and the faulty "x" after it is not. Spaces
    // alone count as no element, as in the second row. E and H refuse nothing, not even empty
    // items.
    const Cas cas[] = {
        {A, {"1 2 3 4", "ba da pa ta", "", "5 6 7 8", "x"}, 1, 2,
         u8"L'item 3 contient 0 élément.\r\nIl doit contenir 4 numéros ou 4 groupes de lettres."},
        {B, {"1 2", "3 4", "5 6", "7 8", "   "}, 1, 4, u8"L'item 5 contient 0 élément.\r\nIl doit contenir 2 à 4 numéros."},
        {C, {"1 2 (0)", "", "", "", ""}, 1, 0,
         u8"L'item 1 contient un élément qui n'est pas un nombre.\r\nTous les éléments doivent être des nombres."},
        {D, {"Le chat/dort.", "", "", "", ""}, 11, 1,
         u8"La phrase 12 contient moins de 10 caractères.\r\nUne phrase doit compter au moins 10 caractères."},
        {F, {"", "", "", "", ""}, 6, 0,
         u8"La phrase 6 contient moins de 20 caractères.\r\nUne phrase doit compter au moins 20 caractères."},
        {G, {"Le ciel est bleu.v", "La neige est noire", "", "", ""}, 16, 1, u8"La phrase 17 ne contient pas de point final."},
        // The letter must follow the point at once: the activity reads the last character.
        {G, {"Le ciel est bleu. V", "", "", "", ""}, 1, 0,
         u8"La phrase 1 ne se termine pas par la lettre «f» (fausse) ou «v» (vraie).\r\nÉcrire «f» ou «v» après le "
         u8"point"},
        {E, {"", "", "", "", ""}, 16, -1, u8""},
        {H, {"", "n'importe quoi", "", "", ""}, 1, -1, u8""},
    };
    for (const auto& c : cas) {
        const ExamenPage examen = examinerpage(c.activite, c.page, c.premier);
        EXPECT_EQ(examen.refuse, c.refuse) << c.activite;
        EXPECT_EQ(versutf8(examen.refus), versutf8(cp1252(c.refus))) << c.activite;
    }
}

TEST(EditeurLeconsRegles, AcceptedItemsAreWrittenAsTheActivityReadsThem)
{
    // For G the slashes and asterisks are removed, outer spaces are trimmed and the final letter
    // becomes lower case: "Le ciel/ est *bleu.V" is kept as "Le ciel est bleu.v".
    const ExamenPage g = examinerpage(G, {"Le ciel/ est *bleu.V", "  Le lait est blanc.v  ", "L'eau mouille.F",
                                          "Le feu brûle.v", "Il neige.f"},
                                      1);
    ASSERT_EQ(g.refuse, -1);
    EXPECT_EQ(g.items[0], "Le ciel est bleu.v");
    EXPECT_EQ(g.items[1], "Le lait est blanc.v");
    EXPECT_EQ(g.items[2], "L'eau mouille.f");

    // Other activities keep the text typed.
    const ExamenPage d = examinerpage(D, {" Le chat/dort. ", "Le chien/court.", "La vache/broute.", "Le coq/chante.",
                                          "Le loup/hurle."},
                                      1);
    ASSERT_EQ(d.refuse, -1);
    // The outer spaces and the slash both survive here, unlike in G.
    EXPECT_EQ(d.items[0], " Le chat/dort. ");
}

TEST(EditeurLeconsRegles, BlankPages)
{
    // Spaces do not count as content, but one letter anywhere makes the page not blank.
    EXPECT_TRUE(pageblanche({"", "  ", "", "     ", ""}));
    EXPECT_FALSE(pageblanche({"", "  ", "", "   x ", ""}));
}

TEST(EditeurLeconsRegles, WriteFailureNamesTheLessonAndTheFile)
{
    EXPECT_EQ(versutf8(echecenregistrement(12, "/home/prof/Norva/LECONS.LEC", fl)),
              "Impossible d'enregistrer la leçon 12 dans le fichier «/home/prof/Norva/LECONS.LEC».\r\n\r\n"
              "Les items restent à l'écran : vérifiez que le fichier n'est pas protégé en écriture et que le "
              "disque n'est pas plein, puis appuyez sur «Réessayer».");
}

}
}
