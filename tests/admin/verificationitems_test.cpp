// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/trainregles.h"
#include "admin/verificationitems.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace norva {
namespace {

// Runs tables of exercise items through verifieritem and compares each refusal, word for word,
// with the expected French message. A row gives an activity, an item in UTF-8 and its number;
// verifier converts the item to cp1252, calls the check and compares both texts in UTF-8. The
// messages are put together from shared fragments that begin with CR LF or carry on a sentence, so
// a row supplies a start such as "L'item 5 ". One test also passes items to train::lireitem, to
// hold the editor and the train to one reading. The letters number the activities from 0, so their
// order matters.
enum { A, B, C, D, E, F, G, H };

struct Cas {
    int activite;
    const char* item;
    int numero;
    std::u8string refus; // empty: accepted
};

void verifier(const std::vector<Cas>& cas)
{
    for (const auto& c : cas) {
        // An empty optional means accepted. A refusal comes back in cp1252, so the expected text
        // makes the same conversion before both sides return to UTF-8, which keeps a failure
        // readable.
        const auto refus = verifieritem(c.activite, depuisutf8(c.item), c.numero);
        if (c.refus.empty())
            EXPECT_FALSE(refus.has_value()) << c.item << " -> " << versutf8(refus.value_or(""));
        else
            EXPECT_EQ(versutf8(refus.value_or("(accepted)")), versutf8(cp1252(c.refus))) << c.item;
    }
}

const std::u8string ok;

// The second lines of the refusals, after CR LF.
const std::u8string quatre = u8"\r\nIl doit contenir 4 numéros ou 4 groupes de lettres.";
const std::u8string deuxaquatre = u8"\r\nIl doit contenir 2 à 4 numéros.";
const std::u8string horsparentheses
    = u8"\r\nIl doit contenir 2 à 4 numéros en excluant ceux écrits entre parenthèses.";
// Both ends are valid: the tables accept 0 and 107 and refuse 108.
const std::u8string numero
    = u8"contient un numéro qui n'est pas correct.\r\nLes numéros doivent se situer entre 0 et 107.";
const std::u8string pasnombre
    = u8"contient un élément qui n'est pas un nombre.\r\nTous les éléments doivent être des nombres.";
const std::u8string differents = u8"\r\nLes quatre éléments doivent être différents.";
const std::u8string melange
    = u8"contient des chiffres et des lettres.\r\nUn item doit contenir 4 numéros ou 4 groupes de lettres.";
const std::u8string sansreponse
    = u8"n'a pas de réponse.\r\nAprès le point, taper un « / » suivi de la réponse.  (Exemple : une montre)";
const std::u8string traitsvides = u8"contient deux traits obliques entre lesquels il n'y a pas de lettres.";
const std::u8string groupelong = u8"a plus de 28 caractères entre deux traits obliques.";
const std::u8string untrait = u8"ne contient pas de traits obliques (/).";
const std::u8string etoilesvides = u8"contient deux astérisques (*) entre lesquels il n'y a pas de lettres.";
const std::u8string partielongue = u8"a plus de 35 caractères entre deux astérisques (*).";
const std::u8string pasdelettre = u8"ne se termine pas par la lettre «f» (fausse) ou «v» (vraie).\r\nÉcrire "
                                  u8"«f» ou «v» après le point";

// Terms are compared as text here, so 12 and 012 are different; the next test compares values. 1e3
// and -1 get the refusal for the range, while 2.5 is refused as a mix of digits and letters.
TEST(VerificationJumeaux, RefusalsInTheirOrder)
{
    verifier({
        {A, "ba da pa ta", 1, ok},
        {A, "12 45 7 88", 2, ok},
        {A, "  0   107 5 6 ", 3, ok},
        {A, "é à ç ôô", 4, ok},
        {A, "12 012 5 6", 5, ok}, // equal numbers, different terms
        {A, "", 1, u8"L'item 1 contient 0 élément." + quatre},
        {A, "ba", 2, u8"L'item 2 contient 1 élément." + quatre},
        {A, "12 45 7", 12, u8"L'item 12 contient 3 éléments." + quatre},
        {A, "1 2 3 4 5 6 7 8", 3, u8"L'item 3 contient 6 éléments." + quatre}, // at most 6 counted
        {A, "maman da pa ta", 4,
         u8"L'item 4 contient un terme qui compte plus de 4 lettres.\r\nChaque terme doit contenir 1 à 4 lettres."},
        {A, "12 45 7 108", 5, u8"L'item 5 " + numero},
        {A, "-1 45 7 10", 1, u8"L'item 1 " + numero},
        {A, "1e3 2 3 4", 1, u8"L'item 1 " + numero},
        {A, "ba da pa 7", 1, u8"L'item 1 " + melange},
        {A, "2.5 3 4 5", 1, u8"L'item 1 " + melange},
        {A, "ba da ba ta", 1, u8"L'item 1 contient des éléments identiques." + differents},
        {A, "12 45 12 7", 2, u8"L'item 2 contient des éléments identiques." + differents},
    });
}

// Numbers are compared by value, so 5 05 holds the same number twice. Zero has to be written as a
// single 0: 00 is refused as not a number.
TEST(VerificationCacheCache, RefusalsInTheirOrder)
{
    verifier({
        {B, "5 31", 1, ok},
        {B, "5 31 88 0", 2, ok},
        {B, "5", 1, u8"L'item 1 contient 1 élément." + deuxaquatre},
        {B, "1 2 3 4 5", 5, u8"L'item 5 contient 5 éléments." + deuxaquatre},
        {B, "5 x", 1, u8"L'item 1 " + pasnombre},
        {B, "5 00", 1, u8"L'item 1 " + pasnombre},
        {B, "5 108", 1, u8"L'item 1 " + numero},
        {B, "-3 5", 1, u8"L'item 1 " + numero},
        {B, "5 31 5", 3, u8"L'item 3 contient des numéros identiques." + differents},
        {B, "5 05", 3, u8"L'item 3 contient des numéros identiques." + differents}, // the same picture
    });
}

// Two limits apply: 2 to 4 numbers outside parentheses, repeats included, and at most 4 different
// numbers in all. 14 52 30 14 (81) sits on both. 1 1 1 1 1 has one different number but five
// outside, so it fails the first; 1 2 3 (4) (5) has three outside but five different, so it fails
// the second.
TEST(VerificationTrain, RefusalsInTheirOrder)
{
    verifier({
        {C, "3 17 3 (40)", 1, ok},
        {C, "14 52 30 14 (81)", 2, ok},
        {C, "3 3", 3, ok}, // the same number twice outside parentheses
        {C, "3 17 (12)", 4, ok},
        {C, "1 2 3 (4) (5)", 1,
         u8"L'item 1 contient plus de 4 éléments différents.\r\nAvec les boutons, un item ne doit pas compter plus "
         u8"de 4 éléments différents."},
        {C, "(1) 2", 2, u8"L'item 2 contient 1 élément." + horsparentheses},
        {C, "1 1 1 1 1", 2, u8"L'item 2 contient 5 éléments." + horsparentheses},
        {C, "3 17 (0)", 1, u8"L'item 1 " + pasnombre},
        {C, "3 train", 1, u8"L'item 1 " + pasnombre},
        {C, "3 17 (200)", 1, u8"L'item 1 " + numero},
        // An extra is read from the four characters after "(", as the train reads it: "500e"
        // is 500, no picture, even though the whole "500e-1" would be 50.
        {C, "3 17 (500e-1)", 1, u8"L'item 1 " + numero},
        {C, "3 17 (00107)", 2, ok}, // "0010", picture 10
    });
}

// The editor and the train read an item alike: an accepted item is a train whose extras are
// buttons, and an item the train cannot play is refused.
TEST(VerificationTrain, AcceptsWhatTheTrainPlays)
{
    struct Cas {
        const char* item;
        // The different numbers in the order they are first met: 3 17 3 (40) gives 3, 17, 40.
        std::vector<int> boutons; // empty: refused, and the train passes it over
    };
    const Cas cas[] = {
        {"3 17 3 (40)", {3, 17, 40}},
        {"3 17 (00107)", {3, 17, 10}},
        {"3 17 (107)", {3, 17, 107}},
        {"3 17 (500e-1)", {}},
        {"3 17 (1071)", {}},
        {"3 17 (-1)", {}},
    };
    for (const auto& c : cas) {
        const bool accepte = !verifieritem(C, c.item, 1).has_value();
        // The items are plain ASCII, the same bytes in UTF-8 and cp1252, so neither call needs a
        // conversion.
        const auto train = train::lireitem(c.item);
        EXPECT_EQ(accepte, !c.boutons.empty()) << c.item;
        EXPECT_EQ(train.has_value(), accepte) << c.item;
        // The checks above do not stop the test when they fail, so the optional is tested before
        // it is read.
        if (train && accepte) {
            EXPECT_EQ(train->boutons, c.boutons) << c.item;
        }
    }
}

// The length counts the strokes: abcd/efghi is 4 + 1 + 5 = 10 and passes, abcd/efgh is 9. A stroke
// at the end closes the eighth group without opening a ninth, but one at the start leaves an empty
// group and is refused.
TEST(VerificationForteresse, RefusalsInTheirOrder)
{
    verifier({
        {D, "abcd/efghi", 1, ok},
        {D, "Le chat/boit/du lait.", 2, ok},
        {D, "  a/b/c/d/e/f/g/h/  ", 3, ok},
        {D, "abcd/efgh", 1,
         u8"La phrase 1 contient moins de 10 caractères.\r\nUne phrase doit compter au moins 10 caractères."},
        {D, "Le chat//boit du lait.", 2, u8"La phrase 2 " + traitsvides},
        {D, "/Le chat boit du lait.", 2, u8"La phrase 2 " + traitsvides},
        {D, "Le chat/abcdefghijklmnopqrstuvwxyzabc//fin", 3, u8"La phrase 3 " + groupelong}, // the first bad group
        {D, "Le chat boit du lait.", 4, u8"La phrase 4 " + untrait},
        {D, "a/b/c/d/e/f/g/h/i", 20,
         u8"La phrase 20 contient plus de 8 groupes de mots.\r\nUne phrase doit être divisée au maximum en 8 "
         u8"parties."},
    });
}

// The answer follows the point and a stroke. That stroke does not count as a separator, so a
// sentence with no other is refused for having none. An asterisk at the very start opens no empty
// part, unlike two in a row.
TEST(VerificationPecheur, RefusalsInTheirOrder)
{
    // The first part escapes the 35-character limit when an asterisk follows it: "J'ai quatre
    // pattes/et une longue queue/" is 39 characters with its strokes and passes. Without an
    // asterisk, the length refusal comes before the one for the missing asterisk.
    verifier({
        {F, "J'ai quatre pattes/*et je fais miaou./un chat", 1, ok},
        {F, "J'ai quatre pattes/*et je fais miaou./un chat/", 2, ok},
        {F, "*J'ai quatre pattes/*et je miaule./un chat", 3, ok},
        {F, "J'ai quatre pattes/et une longue queue/*grise./un chat", 4, ok},
        {F, "Je/*vole./un oiseau", 1,
         u8"La phrase 1 contient moins de 20 caractères.\r\nUne phrase doit compter au moins 20 caractères."},
        {F, "J'ai quatre pattes/*et je fais miaou", 2, u8"La phrase 2 " + sansreponse},
        {F, "J'ai quatre pattes/*et je fais miaou/un chat", 2, u8"La phrase 2 " + sansreponse},
        {F, "J'ai quatre pattes/*et je miaule./ /", 2, u8"La phrase 2 " + sansreponse},
        {F, "J'ai quatre pattes/*et je fais miaou./un chat trop gentil", 3,
         u8"La phrase 3 a une réponse contenant plus de 17 caractères.\r\nLa réponse doit compter au maximum 17 "
         u8"caractères."},
        {F, "J'ai quatre pattes//*et je fais miaou./un chat", 4, u8"La phrase 4 " + traitsvides},
        {F, "J'ai quatre pattes et une queue/*miaou./un chat", 5, u8"La phrase 5 " + groupelong},
        {F, "Je suis un chat *qui miaule./un chat", 6, u8"La phrase 6 " + untrait},
        {F, "J'ai quatre/**pattes et je miaule./un chat", 7, u8"La phrase 7 " + etoilesvides},
        {F, "J'ai/*quatre pattes/et une longue queue/grise./un chat", 8, u8"La phrase 8 " + partielongue},
        {F, "J'ai des pattes/et je fais miaou./un chat", 9,
         u8"La phrase 9 ne contient aucun astérisque (*).\r\nIl faut diviser la phrase entre 2 et 5 groupes en "
         u8"utilisant des astérisques."},
        // Alone, the first part is checked like any other.
        {F, "J'ai quatre pattes/et une longue queue/grise./un chat", 9, u8"La phrase 9 " + partielongue},
        {F, "Un*deux/*trois*quatre/*cinq*six./un nombre", 10,
         u8"La phrase 10 contient plus de 5 parties séparées par des astérisques.\r\nUne phrase doit être divisée "
         u8"au maximum en 5 parties."},
        {F, "a/*b/c/d/e/f/g/h/i/*j/k/l/m/n/o/p/q/r/s./un chat", 11,
         u8"La phrase 11 contient plus de 18 groupes de mots.\r\nUn maximum 18 groupes de mots est accepté."},
        // With too many groups, a refusal of the parts takes the place of the groups' one.
        {F, "a/*b/c/d/e/f/g/h/i/**j/k/l/m/n/o/p/q/r/s./un chat", 12, u8"La phrase 12 " + etoilesvides},
    });
}

// A point inside the sentence is not passed over: "Il est 3.5 heures.v" does end in .v and is
// still refused for lacking its letter. Strokes and asterisks are tolerated, and itemtableau takes
// them out.
TEST(VerificationTableau, RefusalsAndTheStoredStatement)
{
    verifier({
        {G, "Le feu est chaud.v", 1, ok},
        {G, "La neige est noire.F", 2, ok},
        {G, "Le feu/ est* chaud.V", 3, ok},
        {G, "Le feu est chaud", 4, u8"La phrase 4 ne contient pas de point final."},
        {G, "Le feu est chaud.", 5, u8"La phrase 5 " + pasdelettre},
        {G, "Il est 3.5 heures.v", 6, u8"La phrase 6 " + pasdelettre},
    });
    EXPECT_EQ(itemtableau("Le feu est chaud.V"), "Le feu est chaud.v");
    EXPECT_EQ(itemtableau(" /Le feu/ est* chaud.F* "), "Le feu est chaud.f");
    // A statement already in its stored form comes back unchanged, so storing it again does not
    // alter it.
    EXPECT_EQ(itemtableau("Le feu est chaud.v"), "Le feu est chaud.v");
}

// These two activities have no syntax to respect: an empty item passes, and so does one made only
// of separators.
TEST(VerificationQuillesAvion, AcceptAnyText)
{
    verifier({{E, "", 1, ok}, {E, "n'importe quoi", 2, ok}, {H, "", 3, ok}, {H, "///***", 4, ok}});
}

}
}
