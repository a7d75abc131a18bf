// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mdi1.h"

#include "core/catalogue.h"
#include "core/menusactions.h"
#include "core/programme.h"
#include "core/zoneecrans.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace norva {
namespace {

// Property kept on the actions: what the screens asked for.
constexpr const char* souhait = "norva_souhait";

}

// Builds the main window and decides which menu entries can be used. Each entry tied to a screen
// is enabled only when two conditions meet: the last wish expressed through the activer...
// methods, kept as a property on the action, and the presence of its screen in the program. The
// constructor ties the entries while they are all still disabled, and actualisermenus replays the
// wishes once screens exist. Screens are found by object name among the direct children of the
// central area.
MDI1::MDI1(Programme& programme) : programme_(programme), zone_(new ZoneEcrans(this))
{
    setObjectName("MDI1");
    setWindowTitle("NORVA");
    setStyleSheet("QMainWindow { background: black; }");
    setCentralWidget(zone_);

    // Must come before the calls to exiger, which use the entries it creates.
    menus_ = construiremenus(menuBar());
    for (QAction* a : menus_.activite)
        exiger(a, ecrans::choixlecons);
    exiger(menus_.bilan, ecrans::resultat);
    for (int i : {0, 1, 2, 3})
        exiger(menus_.gestion[i], ecrans::inscription);
    exiger(menus_.gestion[5], ecrans::parametre);
    for (const FicheActivite& activite : catalogue)
        if (!activite.sansediteur) // an entry without editor only explains why
            exiger(menus_.exercice[activite.index], ecrans::creerexercice);
    exiger(menus_.gestion[7], ecrans::sequence);
    exiger(menus_.gestion[8], ecrans::motpasse);
    exiger(menus_.gestion[10], ecrans::gestionlivres);
    exiger(menus_.gestion[11], ecrans::gestionlivres);
    exiger(menus_.infor[1], ecrans::document);
    brancherentrees(programme_, menus_);
}

QWidget* MDI1::ecran(const QString& nom) const
{
    // Direct children only, so a control inside a screen that bears the same name is never taken
    // for a screen.
    return zone_->findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly);
}

void MDI1::fermerecran(NomEcran nom)
{
    if (QWidget* e = ecran(nom.qnom())) {
        e->hide();
        // deleteLater destroys the screen only when control returns to the event loop. Without its
        // name, a screen of the same name opened at once, as ouvrirbilan does, is not confused
        // with the old one.
        e->setObjectName(QString());
        e->deleteLater();
    }
}

void MDI1::definirtitre(const QString& titre) { setWindowTitle(titre); }

void MDI1::definirtotal(const QString& texte)
{
    menus_.total->setText(texte);
    menus_.total->setVisible(!texte.isEmpty());
}

void MDI1::activerbilan(bool actif) { activer(menus_.bilan, actif); }
void MDI1::activerredemarrer(bool actif) { activer(menus_.quitter[0], actif); }
void MDI1::activerlecons(bool actif) { activer(menus_.lecons->menuAction(), actif); }
void MDI1::activercouleurs(bool actif) { activer(menus_.couleur->menuAction(), actif); }
void MDI1::activergestionnaire(bool actif) { activer(menus_.gestionnaire->menuAction(), actif); }
void MDI1::activerguide(bool actif) { activer(menus_.infor[1], actif); }
void MDI1::activeraide(bool actif) { activer(menus_.aide, actif); }
void MDI1::activerquitte(bool actif) { activer(menus_.quitte->menuAction(), actif); }

void MDI1::activermenus(bool actif)
{
    activergestionnaire(actif);
    activerguide(actif);
    activerbilan(actif);
    activercouleurs(actif);
    activerlecons(actif);
    activeraide(actif);
}

void MDI1::activer(QAction* entree, bool actif)
{
    // The wish is stored even when it cannot be granted yet, so that actualisermenus can grant it
    // later.
    entree->setProperty(souhait, actif);
    const auto requis = requis_.find(entree);
    // An entry absent from requis_, such as the colours menu, simply follows the wish.
    entree->setEnabled(actif && (requis == requis_.end() || programme_.possede(requis->second)));
}

void MDI1::exiger(QAction* entree, NomEcran ecran)
{
    // Built before the program registers any screen: the entry waits for its screen.
    requis_.insert_or_assign(entree, ecran);
    entree->setProperty(souhait, true);
    entree->setEnabled(false);
}

void MDI1::actualisermenus()
{
    for (const auto& [entree, ecran] : requis_)
        activer(entree, entree->property(souhait).toBool());
}

void MDI1::suspendremenus()
{
    // A second call while the bar is off must not replace the saved states with those of a
    // disabled bar.
    if (!menuBar()->isEnabled())
        return;
    suspendus_.clear();
    for (QAction* entree : menuBar()->findChildren<QAction*>())
        suspendus_.emplace_back(entree, entree->isEnabled());
    menuBar()->setEnabled(false);
}

void MDI1::reprendremenus()
{
    // The bar comes first: switching it on can enable its menus, so the saved states must be
    // written afterwards.
    menuBar()->setEnabled(true);
    // The QPointer is null for an entry destroyed in the meantime, which is then skipped.
    for (const auto& [entree, actif] : suspendus_)
        if (entree)
            entree->setEnabled(actif);
    suspendus_.clear();
}

void MDI1::closeEvent(QCloseEvent* evenement)
{
    // The user's close command ends the program in order; the end itself closes the window.
    if (!programme_.enfin())
        programme_.fermerlogiciel();
    evenement->accept();
}

}
