#include "core/aide.h"

#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <initializer_list>

namespace norva {
namespace {

const std::string crlf = "\r\n";

// Paragraphs joined by an empty line.
std::string paragraphes(std::initializer_list<const char8_t*> textes)
{
    std::string texte;
    for (const char8_t* p : textes) {
        if (!texte.empty())
            texte += crlf + crlf;
        texte += cp1252(p);
    }
    return texte;
}

}

std::optional<TexteAide> texteaide(int formeactive, bool fichevisible)
{
    switch (formeactive) {
    case 1:
        if (fichevisible)
            return TexteAide{paragraphes({u8"Remplir la fiche en indiquant d'abord\r\nnuméro d'un groupe entre 0 et 99.",
                                          u8"Écrire ensuite ton prénom et ton nom.",
                                          u8"Après chaque information, appuyer sur\r\nla touche TAB ou ENTER.\r\n"})};
        return TexteAide{cp1252(u8"Appuyer sur le dessin ou le bouton\r\npour indiquer si tu désires ...\r\n\r\n"
                                u8"améliorer ton habileté à lire (MOTS)\r\nou être interrogé sur un livre déjà lu (LIVRES).")};
    case 3:
        return TexteAide{paragraphes({u8"Pour choisir une leçon, il faut pointer avec la souris.",
                                      u8"Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde fois.",
                                      u8"On peut effectuer plusieurs choix."}),
                         true};
    case 4:
        return TexteAide{paragraphes({u8"Cette activité présente une phrase tronquée et quatre boutons contenant des mots.",
                                      u8"L'élève doit cliquer sur le bouton dont les mots complètent la phrase.",
                                      u8"Chaque bonne réponse ajoute des pierres à une forteresse."})};
    case 5:
        return TexteAide{paragraphes({u8"Cette activité vise à développer la concentration et la mémoire visuelle.",
                                      u8"Deux à quatre dessins, formes ou lettres sont présentés au haut de l'écran.",
                                      u8"Après avoir observé la position de chaque élément, le jeune appuie sur le bouton «CONTINUE».",
                                      u8"Toutes les illustrations s'effacent sauf une.  Avec la souris, il faut placer l'illustration dans son carreau et cliquer."})};
    case 6:
        return TexteAide{paragraphes({u8"Cette activité vise à identifier les formes qui sont pareilles.",
                                      u8"Le carré de gauche présente un objet, une forme ou une lettre.",
                                      u8"Un des quatre boutons de droite contient ce même élément.",
                                      u8"Le jeune place le curseur sur ce bouton et clique avec la souris."})};
    case 7:
        return TexteAide{paragraphes({u8"Cette activité vise développer l'habileté à lire en ordre, de gauche à droite, des figures et des lettres.",
                                      u8"Le train transporte deux à quatre illustrations.",
                                      u8"Après avoir mémorisé la suite des éléments, le jeune appuie sur le bouton « CONTINUE ».",
                                      u8"Toutes les illustrations s'effacent.  Avec la souris, il faut placer chaque illustration dans son wagon en appuyant sur les boutons."})};
    case 8:
        return TexteAide{paragraphes({u8"Cette activité présente 6 ou 9 boutons contenant des mots, des phrases ou des points d'interrogations.",
                                      u8"Un à un, les boutons s'allument pour révéler leur contenu; puis, ils s'éteignent.",
                                      u8"L'élève doit ensuite cliquer sur le bouton qui contient les mots indiqués.",
                                      u8"Chaque bonne réponse peut placer jusqu'à trois quilles sur le jeu."})};
    case 9:
        return TexteAide{paragraphes({u8"Cette activité affiche les paroles que pourrait dire un objet ou un animal.",
                                      u8"Après la lecture du texte, six mots sont écrits sur des poissons.  "
                                      u8"L'élève déplace la flèche pour que l'hameçon soit devant la réponse;  puis, il appuie sur un bouton de la souris.",
                                      u8"Si la réponse est choisie au premier essai, le pêcheur attrape le poisson.  La leçon se termine quand douze poissons sont pêchés."})};
    case 10:
        return TexteAide{paragraphes({u8"Cette activité présente deux affirmations",
                                      u8"Après leur lecture, l'élève indique pour chaque phrase si elle est vraie ou fausse.",
                                      u8"Chaque bon choix ajoute des éléments à un tableau.  La leçon se termine quand le dessin est complété."})};
    case 11:
        return TexteAide{paragraphes({u8"Cette activité affiche plusieurs bouts de phrases.",
                                      u8"Parmi ces segments, l'élève choisit ceux de la phrase qui définit le mot présenté au haut de l'écran.",
                                      u8"Si l'élément choisi est le bon, un avion vient le saisir et le dépose à la suite de la phrase.",
                                      u8"Chaque bonne réponse permet d'accumuler des points.  La leçon se termine quand le total atteint 200."})};
    default:
        return std::nullopt;
    }
}

void afficheraide(Programme& programme)
{
    const Module11& g = programme.g;
    const auto aide = texteaide(g.formeactive, g.choixmotslivres != -1);
    if (!aide)
        return;
    boitemessage(versqstring(aide->texte), versqstring(g.titremessage),
                 aide->information ? Icone::information : Icone::avertissement);
}

}
