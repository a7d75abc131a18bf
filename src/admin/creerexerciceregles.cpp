// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/creerexerciceregles.h"

#include "admin/verificationitems.h"
#include "core/catalogue.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/texte.h"

#include <algorithm>

namespace norva {
namespace {

// The bound keeps the value well inside an int before rounding, however large the number typed.
constexpr int numeromaximal = 30000;

// A number inserted into a text carries one leading space when not negative.
std::string nombre(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

}

// The upper limit is applied first and the lower one last, so that 1 wins for a short lesson: with
// 12 items, a start of 11 becomes 8; with 3 items the limit is -1 and the result is 1.
int debutpage(int premier, int nbitems) { return std::max(1, std::min(premier, nbitems - itemsparpage + 1)); }

int numerotape(const std::string& texte)
{
    const double valeur = valeurnumerique(texte);
    // Clamping comes before rounding: 99999 becomes 30000, which choisir then compares with the
    // number of lessons.
    return arrondi(std::clamp(valeur, -1.0 * numeromaximal, 1.0 * numeromaximal));
}

// The last lesson has no successor and leads back to 1, as does a numlecon of 0 or less.
int leconproposee(int numlecon, int nblecons) { return numlecon > 0 && numlecon < nblecons ? numlecon + 1 : 1; }

std::string messagechoix(int nblecons, const std::string& finligne)
{
    // No space follows "et" in the literal, because nombre brings its own; adding one would double
    // it.
    return cp1252(u8"Choisir un numéro") + finligne + "entre 1 et" + nombre(nblecons) + ".";
}

// The number begins the text here, so std::to_string is used rather than nombre, which would put a
// space in front.
std::string entetelecons(int nblecons) { return std::to_string(nblecons) + cp1252(u8" leçons"); }

std::string enteteactivite(int activite)
{
    // The activity is tested before fiche is called; for one that is not valid the label stands
    // without a title.
    return cp1252(u8"Activité : ") + (activitevalide(activite) ? fiche(activite).titre : "");
}

std::string entetelecon(int numlecon) { return cp1252(u8"Leçon") + nombre(numlecon); }

std::string enteteitems(int nbitems) { return std::to_string(nbitems) + " items"; }

std::string legendeitem(int numero, int largeur)
{
    // The space after "#" comes from nombre, and the two after the colon from the literal and
    // nombre together.
    return "ITEM #" + nombre(numero) + " (Maximum : " + nombre(largeur) + cp1252(u8" caractères)");
}

std::string consignes(int activite, const std::string& finligne)
{
    // Leaves before fiche is asked about an activity that is not valid; the label is then empty.
    if (!activitevalide(activite))
        return {};
    switch (fiche(activite).controle) {
    case Controle::jumeaux:
        return cp1252(u8"Écrire quatre numéros de dessins ou quatre ensembles de lettres dans chaque item.") + finligne
               + cp1252(u8"Séparer chacun des quatre éléments par un espace.");
    case Controle::cachecache:
        return cp1252(u8"Écrire deux à quatre numéros de dessins dans chaque item.") + finligne
               + cp1252(u8"Séparer chacun des quatre éléments par un espace.");
    case Controle::train:
        return cp1252(u8"Écrire deux à quatre numéros ou lettres dans chaque item.  On peut ajouter des boutons en "
                      u8"plaçant l'élément entre parenthèses.  Séparer chacun des quatre éléments par un espace.");
    case Controle::phrase:
        return cp1252(u8"Écrire une phrase en séparant chaque groupe de mots par un trait oblique (/).") + finligne
               + cp1252(u8"Entre chaque trait oblique, on peut placer un maximum de 28 caractères.");
    case Controle::devinette:
        return cp1252(u8"Écrire une phrase en séparant chaque groupe de mots par un « / ».  Le dernier groupe est la "
                      u8"réponse.")
               + finligne
               + cp1252(u8"Diviser également la phrase entre 2 et 4 parties en utilisant des astérisques.");
    case Controle::affirmation:
        return cp1252(u8"Écrire une phrase VRAIE ou FAUSSE.") + finligne
               + cp1252(u8"Après le point final, taper «f» si elle est «fausse » ou «v» si elle est «vraie».");
    default:
        return {};
    }
}

bool pageblanche(const Page& page)
{
    // Each item is stripped before the test, so a box holding only spaces counts as blank and
    // enregistreretquitter can skip the save.
    return std::all_of(page.begin(), page.end(), [](const std::string& item) { return sansespaces(item).empty(); });
}

Examen examiner(int activite, const std::string& item, int numero)
{
    // The item starts as typed and keeps that form when it is refused or when its activity has
    // another kind of check; only an accepted affirmation is rewritten by itemtableau.
    Examen examen{verifieritem(activite, item, numero), item};
    if (!examen.refus && activitevalide(activite) && fiche(activite).controle == Controle::affirmation)
        examen.item = itemtableau(item);
    return examen;
}

// Stops at the first refusal. The items after it are then still empty, so a caller may use `items`
// only when `refuse` is -1. The number given to the check is that of the lesson, not of the box:
// with premier 6, the third box is item 8.
ExamenPage examinerpage(int activite, const Page& page, int premier)
{
    ExamenPage resultat;
    for (int i = 0; i < itemsparpage; ++i) {
        Examen examen = examiner(activite, page[i], premier + i);
        if (examen.refus) {
            resultat.refuse = i;
            // The refusal is moved out because examen ends with this return.
            resultat.refus = std::move(*examen.refus);
            return resultat;
        }
        resultat.items[i] = std::move(examen.item);
    }
    return resultat;
}

std::string echecenregistrement(int numlecon, const std::string& banque, const std::string& finligne)
{
    // The double finligne leaves a blank line between what failed and what to do about it.
    return cp1252(u8"Impossible d'enregistrer la leçon") + nombre(numlecon) + cp1252(u8" dans le fichier «") + banque
           + cp1252(u8"».") + finligne + finligne
           + cp1252(u8"Les items restent à l'écran : vérifiez que le fichier n'est pas protégé en écriture et que "
                    u8"le disque n'est pas plein, puis appuyez sur «Réessayer».");
}

std::string leconchangee(int numlecon, const std::string& finligne)
{
    // The lesson number gets its leading space from nombre, and the next literal begins with the
    // space that follows it.
    return cp1252(u8"La leçon") + nombre(numlecon)
           + cp1252(u8" a été modifiée sur un autre ordinateur depuis que vous l'avez ouverte.") + finligne
           + finligne
           + cp1252(u8"Appuyez sur «Réessayer» pour enregistrer vos items à la place de cette modification, "
                    u8"ou sur «Annuler» pour ne pas les enregistrer.");
}

}
