// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/aide.h"

#include "core/catalogue.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <initializer_list>

namespace norva {
namespace {

// Finds the help text for the current screen and shows it in a message box. The identification
// screen and the lesson chooser have their texts here, while an activity's paragraphs come from
// its catalogue entry. Both kinds are converted to Windows-1252 before display.
const std::string crlf = "\r\n";

// Paragraphs joined by an empty line; a null paragraph ends the list.
template <typename Textes>
std::string joindre(const Textes& textes)
{
    std::string texte;
    for (const char8_t* p : textes) {
        if (!p)
            break;
        // The separator goes before each paragraph but the first, so the text does not end with an
        // empty line.
        if (!texte.empty())
            texte += crlf + crlf;
        texte += cp1252(p);
    }
    return texte;
}

// A template parameter cannot be deduced from a braced list, so this overload names the type for
// joindre.
std::string paragraphes(std::initializer_list<const char8_t*> textes) { return joindre(textes); }

}

std::optional<TexteAide> texteaide(int formeactive, bool fichevisible)
{
    switch (formeactive) {
    case ecrans::identification.code():
        if (fichevisible)
            return TexteAide{paragraphes({u8"Remplir la fiche en indiquant d'abord\r\nnuméro d'un groupe entre 0 et 99.",
                                          u8"Écrire ensuite ton prénom et ton nom.",
                                          u8"Après chaque information, appuyer sur\r\nla touche TAB ou ENTER.\r\n"})};
        return TexteAide{cp1252(u8"Appuyer sur le dessin ou le bouton\r\npour indiquer si tu désires ...\r\n\r\n"
                                u8"améliorer ton habileté à lire (MOTS)\r\nou être interrogé sur un livre déjà lu (LIVRES).")};
    case ecrans::choixlecons.code():
        return TexteAide{paragraphes({u8"Pour choisir une leçon, il faut pointer avec la souris.",
                                      u8"Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.",
                                      u8"On peut effectuer plusieurs choix."}),
                         true};
    default:
        // Codes 4 to 11 belong to activities: 6 finds "Les jumeaux". Another code finds null and
        // gives no help.
        if (const FicheActivite* activite = ficheparcode(formeactive))
            return TexteAide{joindre(activite->aide)};
        return std::nullopt;
    }
}

void afficheraide(Programme& programme)
{
    const Module11& g = programme.g;
    // A choixmotslivres of -1 means no choice has been made, so the choice panel is showing, not
    // the card.
    const auto aide = texteaide(g.formeactive, g.choixmotslivres != -1);
    if (!aide)
        return;
    boitemessage(versqstring(aide->texte), versqstring(g.titremessage),
                 aide->information ? Icone::information : Icone::avertissement);
}

}
