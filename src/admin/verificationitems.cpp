// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/verificationitems.h"

#include "core/catalogue.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/texte.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace norva {
namespace {

using Refus = std::optional<std::string>;

// Must stay above messagenumero and messagepasnombre, which are built from it: constants of one
// source file are initialised in the order they are written.
const std::string finligne = "\r\n";

bool chiffre(char c) { return c >= '0' && c <= '9'; }

char minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A number inserted into a message carries one leading space when not negative.
std::string nombre(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// "contient 3 éléments.": the count of terms, "élément" in the plural from 2 on.
std::string contient(std::size_t compte)
{
    return "contient" + nombre(static_cast<long>(compte)) + cp1252(u8" élément") + (compte > 1 ? "s" : "")
           + ".";
}

// A number names a stock picture when, taken to the nearest whole number, it lies in 0 to 107.
bool numerodessin(double valeur)
{
    // The range is tested before rounding, so arrondi only receives values near the accepted ones.
    // Written as a negation, the test also refuses a NaN. The exact limits are applied after
    // rounding: 107.8 gets past this line, becomes 108 and is refused below.
    if (!(valeur > -1 && valeur < 109))
        return false;
    const int n = arrondi(valeur);
    return n >= 0 && n <= 107;
}

// A term whose value is 0 is a number only when it is written "0".
bool estnombre(const std::string& terme) { return valeurnumerique(terme) != 0 || terme == "0"; }

// A term that valeurnumerique reads as 0 passes as picture 0, even when it is not written "0".
// Where only numbers are allowed, estnombre must therefore be checked first.
bool nommedessin(const std::string& terme) { return numerodessin(valeurnumerique(terme)); }

// Compares the keys that cle draws from each pair, so the caller decides what "identical" means:
// the exact text in jumeaux, the rounded number in cachecache. An empty or single-term list has no
// pair and gives false.
template <typename Liste, typename Cle>
bool doublons(const Liste& liste, Cle cle)
{
    for (std::size_t a = 0; a < liste.size(); ++a)
        for (std::size_t b = a + 1; b < liste.size(); ++b)
            if (cle(liste[a]) == cle(liste[b]))
                return true;
    return false;
}

const std::string messagenumero = cp1252(u8"contient un numéro qui n'est pas correct.") + finligne
                                  + cp1252(u8"Les numéros doivent se situer entre 0 et 107.");
const std::string messagepasnombre = cp1252(u8"contient un élément qui n'est pas un nombre.") + finligne
                                     + cp1252(u8"Tous les éléments doivent être des nombres.");

// The checks run from the general to the particular and the first failure is the one reported.
// Once the first test is passed, the later ones can count on exactly four terms.
Refus jumeaux(const std::string& item, const std::string& designation)
{
    const auto liste = termes(item, 6);
    if (liste.size() != 4)
        return designation + contient(liste.size()) + finligne
               + cp1252(u8"Il doit contenir 4 numéros ou 4 groupes de lettres.");
    // In Windows-1252 a character is one byte, so size() counts an accented letter once.
    if (std::any_of(liste.begin(), liste.end(), [](const std::string& t) { return t.size() > 4; }))
        return designation + "contient un terme qui compte plus de 4 lettres." + finligne
               + cp1252(u8"Chaque terme doit contenir 1 à 4 lettres.");
    // estnombre is not called here because groups of letters are allowed; they pass when their
    // value reads as 0. What this line stops is a number outside the range, such as 200.
    if (!std::all_of(liste.begin(), liste.end(), nommedessin))
        return designation + messagenumero;
    // The mixture is looked for in the whole item, not term by term: "12 ab 3 4" is refused
    // although each of its terms is uniform. Any character other than a blank or a digit counts as
    // a letter here, so "1.5 2 3 4" is refused too.
    const bool chiffres = std::any_of(item.begin(), item.end(), chiffre);
    const bool autres = std::any_of(item.begin(), item.end(), [](char c) { return c != ' ' && !chiffre(c); });
    if (chiffres && autres)
        return designation + "contient des chiffres et des lettres." + finligne
               + cp1252(u8"Un item doit contenir 4 numéros ou 4 groupes de lettres.");
    if (doublons(liste, [](const std::string& t) { return t; }))
        return designation + cp1252(u8"contient des éléments identiques.") + finligne
               + cp1252(u8"Les quatre éléments doivent être différents.");
    return std::nullopt;
}

Refus cachecache(const std::string& item, const std::string& designation)
{
    const auto liste = termes(item, 6);
    if (liste.size() < 2 || liste.size() > 4)
        return designation + contient(liste.size()) + finligne + cp1252(u8"Il doit contenir 2 à 4 numéros.");
    // Comes before the picture test, since a word read as 0 would otherwise pass as picture 0. A
    // zero written "00" is refused here as well.
    if (!std::all_of(liste.begin(), liste.end(), estnombre))
        return designation + messagepasnombre;
    if (!std::all_of(liste.begin(), liste.end(), nommedessin))
        return designation + messagenumero;
    // The activity shows pictures, so "5" and "05" name the same one.
    if (doublons(liste, [](const std::string& t) { return arrondi(valeurnumerique(t)); }))
        return designation + cp1252(u8"contient des numéros identiques.") + finligne
               + cp1252(u8"Les quatre éléments doivent être différents.");
    return std::nullopt;
}

Refus train(const std::string& item, const std::string& designation)
{
    // elements keeps every term for the number checks, differents keeps each distinct text once
    // for the button limit, and sequence counts the terms outside parentheses. "12 5 7 (30)" gives
    // 4 elements, 4 different texts and a sequence of 3.
    std::vector<std::string> elements;
    std::vector<std::string> differents;
    std::size_t sequence = 0;
    for (const auto& terme : termes(item, 6)) {
        // An extra, between parentheses, only adds a button. It is read as the train reads it,
        // from the four characters after "(" (room for "107)"), so that what is accepted here is
        // what the train shows.
        const bool extra = terme[0] == '(';
        // substr(1, 4) cannot throw, because the "(" just found guarantees at least one character.
        // A lone "(" gives an empty element.
        elements.push_back(extra ? terme.substr(1, 4) : terme);
        if (!extra)
            ++sequence;
        if (std::find(differents.begin(), differents.end(), elements.back()) == differents.end())
            differents.push_back(elements.back());
    }
    // Repeats cost nothing here: "7 7 7 7 (3)" has only two different elements. "1 2 3 4 (5)" has
    // five and is refused, although its sequence of four is allowed.
    if (differents.size() > 4)
        return designation + cp1252(u8"contient plus de 4 éléments différents.") + finligne
               + cp1252(u8"Avec les boutons, un item ne doit pas compter plus de 4 éléments différents.");
    if (sequence < 2 || sequence > 4)
        return designation + contient(sequence) + finligne
               + cp1252(u8"Il doit contenir 2 à 4 numéros en excluant ceux écrits entre parenthèses.");
    if (!std::all_of(elements.begin(), elements.end(), estnombre))
        return designation + messagepasnombre;
    if (!std::all_of(elements.begin(), elements.end(), nommedessin))
        return designation + messagenumero;
    return std::nullopt;
}

// The groups of a text ending with "/": the trimmed texts before each "/".
std::vector<std::string> groupes(const std::string& texte)
{
    // Whatever follows the last "/" is dropped, so callers must pass a text that ends with one.
    // "le chat/dort/" gives two groups, "le chat/dort" only the first, and a text without "/" an
    // empty list.
    std::vector<std::string> liste;
    std::size_t debut = 0;
    for (std::size_t fin = texte.find('/'); fin != std::string::npos; fin = texte.find('/', debut)) {
        liste.push_back(sansespaces(texte.substr(debut, fin - debut)));
        debut = fin + 1;
    }
    return liste;
}

// The refusal of the first group that is empty or longer than 28 characters.
Refus groupesincorrects(const std::vector<std::string>& liste, const std::string& designation)
{
    // Groups are already trimmed, so "a/ /b/" is refused like "a//b/". A "*" inside a group counts
    // towards the 28 characters.
    for (const auto& groupe : liste) {
        if (groupe.empty())
            return designation + "contient deux traits obliques entre lesquels il n'y a pas de lettres.";
        if (groupe.size() > 28)
            return designation + cp1252(u8"a plus de 28 caractères entre deux traits obliques.");
    }
    return std::nullopt;
}

Refus forteresse(const std::string& item, const std::string& designation)
{
    std::string phrase = sansespaces(item);
    // This minimum length also guarantees that back() below is not called on an empty string.
    if (phrase.size() < 10)
        return designation + cp1252(u8"contient moins de 10 caractères.") + finligne
               + cp1252(u8"Une phrase doit compter au moins 10 caractères.");
    // The closing "/" lets groupes return the last group. It is added only when absent, since a
    // second one would create an empty group and a refusal.
    if (phrase.back() != '/')
        phrase += '/';
    const auto liste = groupes(phrase);
    if (auto refus = groupesincorrects(liste, designation))
        return refus;
    // One group means that the only "/" is the closing one, so the sentence was never cut.
    if (liste.size() == 1)
        return designation + "ne contient pas de traits obliques (/).";
    if (liste.size() > 8)
        return designation + "contient plus de 8 groupes de mots." + finligne
               + cp1252(u8"Une phrase doit être divisée au maximum en 8 parties.");
    return std::nullopt;
}

// The parts of a sentence cut at "*", each trimmed.
std::vector<std::string> parties(const std::string& phrase)
{
    // Unlike groupes, this keeps the text after the last separator. The list is therefore never
    // empty, and n asterisks give n + 1 parts.
    std::vector<std::string> liste;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = phrase.find('*', debut)) != std::string::npos; debut = fin + 1)
        liste.push_back(sansespaces(phrase.substr(debut, fin - debut)));
    liste.push_back(sansespaces(phrase.substr(debut)));
    return liste;
}

// The first part is never a piece of activity H, so it may be empty or long when others follow.
Refus partiesincorrectes(const std::vector<std::string>& liste, const std::string& designation)
{
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const bool vide = liste[i].empty();
        // The first part is excused only when another follows. "*abc" passes this test with its
        // empty first part, while "abc*" is refused for its empty last one.
        if ((!vide && liste[i].size() <= 35) || (i == 0 && liste.size() > 1))
            continue;
        if (vide)
            return designation
                   + cp1252(u8"contient deux astérisques (*) entre lesquels il n'y a pas de lettres.");
        return designation + cp1252(u8"a plus de 35 caractères entre deux astérisques (*).");
    }
    if (liste.size() == 1)
        return designation + cp1252(u8"ne contient aucun astérisque (*).") + finligne
               + cp1252(u8"Il faut diviser la phrase entre 2 et 5 groupes en utilisant des astérisques.");
    if (liste.size() > 5)
        return designation + cp1252(u8"contient plus de 5 parties séparées par des astérisques.") + finligne
               + cp1252(u8"Une phrase doit être divisée au maximum en 5 parties.");
    return std::nullopt;
}

Refus pecheur(const std::string& item, const std::string& designation)
{
    std::string texte = sansespaces(item);
    if (texte.size() < 20)
        return designation + cp1252(u8"contient moins de 20 caractères.") + finligne
               + cp1252(u8"Une phrase doit compter au moins 20 caractères.");
    if (texte.back() == '/')
        texte.pop_back();
    // Everything before this "/" is the sentence and everything after it the answer; all the
    // checks below rely on that cut. The test for index 0 must come before the reading of dernier
    // - 1. The full stop has to touch the "/", with no blank between them.
    const std::size_t dernier = texte.rfind('/');
    // A blank answer is no answer either: the fish would carry nothing.
    if (dernier == std::string::npos || dernier == 0 || texte[dernier - 1] != '.'
        || sansespaces(texte.substr(dernier + 1)).empty())
        return designation + cp1252(u8"n'a pas de réponse.") + finligne
               + cp1252(u8"Après le point, taper un « / » suivi de la réponse.  (Exemple : une montre)");
    if (sansespaces(texte.substr(dernier + 1)).size() > 17)
        return designation + cp1252(u8"a une réponse contenant plus de 17 caractères.") + finligne
               + cp1252(u8"La réponse doit compter au maximum 17 caractères.");
    // The "/" at dernier is kept as the closing one groupes needs, and the answer is left out. The
    // example above gives "Elle donne" and "*l'heure.".
    const auto liste = groupes(texte.substr(0, dernier + 1));
    if (auto refus = groupesincorrects(liste, designation))
        return refus;
    if (liste.size() == 1)
        return designation + "ne contient pas de traits obliques (/).";
    // The same sentence is now cut at "*" instead, without its final "/". The other "/" stay in
    // the parts and count towards the 35 characters.
    if (auto refus = partiesincorrectes(parties(texte.substr(0, dernier)), designation))
        return refus;
    if (liste.size() > 18)
        return designation + "contient plus de 18 groupes de mots." + finligne
               + cp1252(u8"Un maximum 18 groupes de mots est accepté.");
    return std::nullopt;
}

// Trimming comes after the removal, so blanks uncovered at either end go too: "/ Il dort.v *"
// becomes "Il dort.v". Both tableau and itemtableau start from this text and so look at the same
// full stop and letter.
std::string sanssignes(const std::string& item)
{
    std::string texte;
    std::copy_if(item.begin(), item.end(), std::back_inserter(texte),
                 [](char c) { return c != '/' && c != '*'; });
    return sansespaces(texte);
}

Refus tableau(const std::string& item, const std::string& designation)
{
    const std::string texte = sanssignes(item);
    const std::size_t point = texte.find('.');
    if (point == std::string::npos)
        return designation + "ne contient pas de point final.";
    // The letter must touch the full stop: "Il dort.v" passes, "Il dort. v" does not. When nothing
    // follows, the null character stands in and fails the test below.
    const char lettre = point + 1 < texte.size() ? texte[point + 1] : '\0';
    if (lettre != 'f' && lettre != 'F' && lettre != 'v' && lettre != 'V')
        return designation + cp1252(u8"ne se termine pas par la lettre «f» (fausse) ou «v» (vraie).")
               + finligne + cp1252(u8"Écrire «f» ou «v» après le point");
    return std::nullopt;
}

}

// Chooses the rule set from the controle field of the activity's catalogue entry, not from its
// number, so changing that field changes the checks applied. The chosen function receives the
// designation ready made and puts it in front of its refusal.
std::optional<std::string> verifieritem(int activite, const std::string& item, int numero)
{
    const std::string item3 = "L'item" + nombre(numero) + " ";
    const std::string phrase = "La phrase" + nombre(numero) + " ";
    // Must precede fiche, which is then asked only about an activity that activitevalide accepts.
    // Any other number yields no refusal.
    if (!activitevalide(activite))
        return std::nullopt;
    switch (fiche(activite).controle) {
    case Controle::jumeaux:
        return jumeaux(item, item3);
    case Controle::cachecache:
        return cachecache(item, item3);
    case Controle::train:
        return train(item, item3);
    case Controle::phrase:
        return forteresse(item, phrase);
    case Controle::devinette:
        return pecheur(item, phrase);
    case Controle::affirmation:
        return tableau(item, phrase);
    default:
        return std::nullopt;
    }
}

std::string itemtableau(const std::string& item)
{
    std::string texte = sanssignes(item);
    const std::size_t point = texte.find('.');
    // A text without a full stop, or ending with it, is returned with only its signs and outer
    // blanks removed. Otherwise "Le/ ciel est* bleu.V" becomes "Le ciel est bleu.v".
    if (point != std::string::npos && point + 1 < texte.size())
        texte[point + 1] = minuscule(texte[point + 1]);
    return texte;
}

}
