// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace norva {
namespace {

// Builds the whole menu bar in one pass and returns a table of pointers to its entries. Small
// helpers create a menu or an entry and name it; construiremenus calls them in the order the
// entries appear on screen. The lesson and exercise entries come from the catalogue, so a new
// activity's caption is written there. Nothing is connected here: brancherentrees does that from
// the returned table, by the same indexes.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString indice(const char* nom, int i) { return QString::fromUtf8(nom) + QString("(%1)").arg(i); }

QMenu* menu(QMenuBar* barre, const char* nom, const char* titre)
{
    QMenu* m = barre->addMenu(u(titre));
    m->setObjectName(QString::fromUtf8(nom));
    // The menu's action gets the same name, so a search finds it both as a QMenu and as a QAction.
    m->menuAction()->setObjectName(QString::fromUtf8(nom));
    return m;
}

QAction* entree(QWidget* parent, const QString& nom, const QString& titre)
{
    // The action belongs to the parent, a menu or the bar itself; the Menus table only points to
    // it.
    QAction* a = parent->addAction(titre);
    a->setObjectName(nom);
    return a;
}

// Position i must match couleursmenu[i], since choisircouleur receives the index of the entry.
const char* const titrescouleurs[6] = {"&bleu", "&gris", "gris &foncé", "blan&c", "&violet", "&turquoise"};

}

Menus construiremenus(QMenuBar* barre)
{
    Menus m;

    m.quitte = menu(barre, "quitte", "&Quitter");
    m.quitter[0] = entree(m.quitte, "quitter(0)", u("&Redémarrer le logiciel"));
    m.quitter[1] = entree(m.quitte, "quitter(1)", u("&Quitter le logiciel"));

    m.lecons = menu(barre, "Leçons", "&Leçons");
    // Slots are filled by the catalogue's own index, while the order on screen is the catalogue's
    // order.
    for (const FicheActivite& a : catalogue)
        m.activite[a.index] = entree(m.lecons, indice("activité", a.index), QString::fromUtf8(a.titremenu));

    // Placed directly on the bar, with no menu below it: a click triggers it at once.
    m.bilan = entree(barre, "bilan", u("&Bilan"));

    m.couleur = menu(barre, "couleur", "&Couleurs");
    for (int i = 0; i < 6; ++i)
        m.scouleur[i] = entree(m.couleur, indice("scouleur", i), u(titrescouleurs[i]));

    m.gestionnaire = menu(barre, "gestionnaire", "&Gestionnaire");
    m.gestion[0] = entree(m.gestionnaire, "gestion(0)", u("&Inscrire des utilisateurs"));
    m.gestion[1] = entree(m.gestionnaire, "gestion(1)", u("&Supprimer des inscriptions"));
    m.gestion[2] = entree(m.gestionnaire, "gestion(2)", u("&Modifier des inscriptions"));
    m.gestion[3] = entree(m.gestionnaire, "gestion(3)", u("&Afficher les résultats "));
    m.gestion[4] = m.gestionnaire->addSeparator();
    m.gestion[4]->setObjectName("gestion(4)");
    m.gestion[5] = entree(m.gestionnaire, "gestion(5)", u("Modifier les &paramètres"));
    m.modifierlecons = m.gestionnaire->addMenu(u("Modifier des &leçons"));
    m.modifierlecons->setObjectName("gestion(6)");
    // A submenu is enabled through its menuAction, so this slot can be handled like the other
    // entries.
    m.gestion[6] = m.modifierlecons->menuAction();
    m.gestion[6]->setObjectName("gestion(6)");
    for (const FicheActivite& a : catalogue)
        m.exercice[a.index] = entree(m.modifierlecons, indice("exercice", a.index),
                                     u("de l'activité «") + QString::fromUtf8(a.titremenu) + u("»"));
    m.gestion[7] = entree(m.gestionnaire, "gestion(7)", u("Créer une sé&quence de leçons"));
    m.gestion[8] = entree(m.gestionnaire, "gestion(8)", u("Modifier le m&ot de passe"));
    // Slot 9 stays null, so a loop over gestion must skip it.
    m.gestion[10] = entree(m.gestionnaire, "gestion(10)", u("&Créer des questionnaires"));
    m.gestion[11] = entree(m.gestionnaire, "gestion(11)", u("&Gérer les questionnaires"));
    m.gestion[12] = entree(m.gestionnaire, "gestion(12)", u("Impor&ter des questionnaires"));

    m.info = menu(barre, "info", "&Informations");
    m.infor[0] = entree(m.info, "infor(0)", u("É&diteur"));
    m.infor[1] = entree(m.info, "infor(1)", u("&Guide"));

    m.aide = entree(barre, "aide", u("&Aide"));

    m.total = entree(barre, "total", QString());
    // Stays hidden until MDI1::definirtotal receives a text that is not empty.
    m.total->setVisible(false);
    return m;
}

}
