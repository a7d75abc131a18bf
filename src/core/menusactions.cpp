// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/menusactions.h"

#include "core/accesgestion.h"
#include "core/aide.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

#include <QAction>

#include <functional>

namespace norva {
namespace {

// Connects the menu entries to their actions and holds the simpler of these actions. Each handler
// receives the programme and, for numbered entries, the index of the entry clicked. The handlers
// work through the shared state and the main window: they first set what the next screen will
// read, then close and open screens by name.
const char* const sitesediteur[2] = {"https://www.norva-lecture.fr/", "https://www.petite-bibliotheque.fr/"};

void brancher(QAction* entree, std::function<void()> action)
{
    // The entry is also the context object, so the connection ends with it.
    QObject::connect(entree, &QAction::triggered, entree, std::move(action));
}

}

void brancherentrees(Programme& programme, const Menus& menus)
{
    // The handlers keep this pointer, so the programme must outlive the menu entries.
    Programme* p = &programme;
    brancher(menus.quitter[0], [p] { p->redemarrer(); });
    brancher(menus.quitter[1], [p] { quitterlogiciel(*p); });
    for (int i = 0; i < 8; ++i)
        brancher(menus.activite[i], [p, i] { ouvrirlecons(*p, i); });
    brancher(menus.bilan, [p] { ouvrirbilan(*p); });
    for (int i = 0; i < 6; ++i)
        brancher(menus.scouleur[i], [p, i] { choisircouleur(*p, i); });
    // Leaves out 4, a separator, 6, a submenu that opens by itself, and 9, which is null.
    for (int i : {0, 1, 2, 3, 5, 7, 8, 10, 11, 12})
        brancher(menus.gestion[i], [p, i] { entreegestion(*p, i); });
    for (int i = 0; i < 8; ++i)
        brancher(menus.exercice[i], [p, i] { entreeexercice(*p, i); });
    brancher(menus.infor[0], [p] { afficherediteur(*p); });
    brancher(menus.infor[1], [p] { entreeguide(*p); });
    brancher(menus.aide, [p] { afficheraide(*p); });
}

void quitterlogiciel(Programme& programme)
{
    // The learner is saved before the flag enregistrer is cleared and the closing starts.
    programme.enregistrereleve();
    programme.g.enregistrer = 0;
    programme.fermerlogiciel();
}

void ouvrirlecons(Programme& programme, int activite)
{
    MDI1& fenetre = programme.fenetre();
    // Must precede the next line: the reset also puts activite back to its default.
    reinitialiser(programme.g);
    programme.g.activite = activite;
    fenetre.activerlecons(false);
    fenetre.activergestionnaire(false);
    fenetre.activerguide(false);
    // Drops a chooser already open, so that the new one loads for the chosen activity.
    fenetre.fermerecran(ecrans::choixlecons);
    programme.ouvrirecran(ecrans::choixlecons);
    fenetre.fermerecran(ecrans::identification);
}

void ouvrirbilan(Programme& programme)
{
    programme.fenetre().fermerecran(ecrans::resultat);
    programme.ouvrirecran(ecrans::resultat);
}

void choisircouleur(Programme& programme, int couleur)
{
    programme.g.couleurfond = couleursmenu[couleur];
    // Asks each open screen's meta-object for recolorer() first, so the call is made only on
    // screens that offer it.
    for (QWidget* ecran : programme.fenetre().zoneecrans()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ecran->metaObject()->indexOfMethod("recolorer()") >= 0)
            QMetaObject::invokeMethod(ecran, "recolorer");
}

void afficherediteur(Programme& programme)
{
    // The text is assembled in Windows-1252 bytes and converted to QString only for the message
    // box.
    const std::string& fl = programme.g.finligne;
    std::string texte = "Pour vous informer sur nos logiciels," + fl + "visitez un de nos sites Internet :" + fl;
    for (const char* site : sitesediteur)
        texte += site + fl;
    texte += fl;
    boitemessage(versqstring(texte), versqstring(cp1252(u8"Éditeur")), Icone::aucune, Boutons::ok);
}

}
