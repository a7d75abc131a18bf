#include "core/mdi1.h"

#include "core/menusactions.h"
#include "core/programme.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace norva {
namespace {

// Property names kept on the actions: what the screens asked for, and which screen the entry opens.
constexpr const char* souhait = "norva_souhait";
constexpr const char* ecranrequis = "norva_ecran";

}

MDI1::MDI1(Programme& programme) : programme_(programme), zone_(new QWidget(this))
{
    setObjectName("MDI1");
    setWindowTitle("NORVA");
    setStyleSheet("QMainWindow { background: black; }");
    zone_->setObjectName("zoneecrans");
    zone_->setAutoFillBackground(true);
    QPalette noir = zone_->palette();
    noir.setColor(QPalette::Window, Qt::black);
    zone_->setPalette(noir);
    setCentralWidget(zone_);

    menus_ = construiremenus(menuBar());
    for (QAction* a : menus_.activite)
        exiger(a, "Feuille3");
    exiger(menus_.bilan, "resultat");
    for (int i : {0, 1, 2, 3})
        exiger(menus_.gestion[i], "inscription");
    exiger(menus_.gestion[5], "parametre");
    for (int i = 0; i < 8; ++i)
        if (i != 4) // activity E has no editor: its entry only explains why
            exiger(menus_.exercice[i], "creerexercice");
    exiger(menus_.gestion[7], "sequence");
    exiger(menus_.gestion[8], "motpasse");
    exiger(menus_.gestion[10], "Feuille13");
    exiger(menus_.gestion[11], "Feuille13");
    exiger(menus_.infor[1], "document");
    brancherentrees(programme_, menus_);
}

QWidget* MDI1::ecran(const QString& nom) const
{
    return zone_->findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly);
}

void MDI1::fermerecran(const QString& nom)
{
    if (QWidget* e = ecran(nom)) {
        e->hide();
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
    entree->setProperty(souhait, actif);
    const QString requis = entree->property(ecranrequis).toString();
    entree->setEnabled(actif && (requis.isEmpty() || programme_.possede(requis.toStdString())));
}

void MDI1::exiger(QAction* entree, const char* ecran)
{
    // Built before the program registers any screen: the entry waits for its screen.
    entree->setProperty(ecranrequis, QString::fromUtf8(ecran));
    entree->setProperty(souhait, true);
    entree->setEnabled(false);
}

void MDI1::actualisermenus()
{
    for (QAction* entree : menuBar()->findChildren<QAction*>())
        if (entree->property(ecranrequis).isValid())
            activer(entree, entree->property(souhait).toBool());
}

void MDI1::closeEvent(QCloseEvent* evenement)
{
    // The user's close command ends the program in order; the end itself closes the window.
    if (!programme_.enfin())
        programme_.fermerlogiciel();
    evenement->accept();
}

}
