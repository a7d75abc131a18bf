#include "core/programme.h"

#include "core/choixpolice.h"
#include "core/depart.h"
#include "core/mdi1.h"
#include "platform/affichage.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/polices.h"

#include <QApplication>

namespace norva {

Programme::Programme(const MesureEcran& mesure)
    : terminer([] { QCoreApplication::exit(0); }),
      changeraffichage([](int largeur, int hauteur) { return norva::changeraffichage(largeur, hauteur); }),
      mesure_(mesure),
      fenetre_(std::make_unique<MDI1>(*this))
{
}

Programme::~Programme() = default;

void Programme::enregistrerecran(const std::string& nom, Fabrique fabrique)
{
    fabriques_[nom] = std::move(fabrique);
}

QWidget* Programme::ouvrirecran(const std::string& nom)
{
    auto fabrique = fabriques_.find(nom);
    if (fabrique == fabriques_.end())
        return nullptr;
    return fabrique->second(*this, fenetre_->zoneecrans());
}

void Programme::initialiser()
{
    norva::initialiser(g);
    choisirpolice(g, [](const std::string& nom) { return policedisponible(QString::fromStdString(nom)); });
}

void Programme::demarrer()
{
    const Echelle echelle = calculerechelle(mesure_);
    g.echelle = echelle.echelle;
    g.rapportpoints = echelle.rapportpoints;
    g.formeactive = 0;

    Hasard::instance().semerhorloge();
    initialiser();
    g.choixmotslivres = -1;
    g.largeurecran = largeurpixels(mesure_);
    g.hauteurecran = hauteurpixels(mesure_);
    if (g.largeurecran > 640 && g.rapportpoints == 1) {
        changerecran(640, 480);
        if (g.ecranmodifie)
            g.echelle = 1;
    }

    fenetre_->showFullScreen();
    auto* ecran = new depart(*this, fenetre_->zoneecrans());
    ecran->charger();
}

void Programme::changerecran(int largeur, int hauteur)
{
    g.ecranmodifie = 0;
    if (!fichiers::trouvernom(g.dossierlogiciel, "tail640.oui"))
        return;
    if (changeraffichage(largeur, hauteur))
        g.ecranmodifie = -1;
}

void Programme::enregistrereleve()
{
    // The learner file is written here once learners exist in the program.
}

void Programme::fermerlogiciel()
{
    if (enfin_)
        return;
    enfin_ = true;
    enregistrereleve();
    if (g.ecranmodifie)
        changerecran(g.largeurecran, g.hauteurecran);
    fermerecrans();
    fenetre_->close();
    terminer();
}

void Programme::redemarrer()
{
    enregistrereleve();
    g.niveauacces = 0;
    reinitialiser(g);
    initialiser();
    g.choixmotslivres = -1;
    fermerecrans();
    ouvrirecran("Feuille1");
}

void Programme::fermerecrans()
{
    for (QWidget* ecran : fenetre_->zoneecrans()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ecran->deleteLater();
}

}
