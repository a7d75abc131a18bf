// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programme.h"

#include "core/choixpolice.h"
#include "core/depart.h"
#include "core/mdi1.h"
#include "core/menustotal.h"
#include "platform/affichage.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/hasard.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/polices.h"

#include <QApplication>
#include <QScreen>

namespace norva {
namespace {

// Points of the texts of message boxes on the 640 x 480 design, as the screens' texts.
constexpr double taillemessages = 12;

}

Programme::Programme(const MesureEcran& mesure)
    : terminer([] { QCoreApplication::exit(0); }),
      changeraffichage([](int largeur, int hauteur) { return norva::changeraffichage(largeur, hauteur); }),
      mesure_(mesure),
      fenetre_(std::make_unique<MDI1>(*this))
{
    // Message boxes in the look of the screens: their font at the size of their texts, grown
    // with the screen.
    definirstyleboites([this] { return StyleBoites{versqstring(g.policeactivites), taillemessages * g.echelle, g.echelle}; });
    // A shared file another computer keeps locked: the user says whether to wait again.
    g.reessaiverrou = [this](const std::string& message) {
        return boitemessage(versqstring(message), versqstring(g.titremessage), Icone::avertissement,
                            Boutons::reessayerannuler) == Reponse::reessayer;
    };
}

Programme::~Programme() { definirstyleboites({}); }

void Programme::enregistrerecran(NomEcran nom, Fabrique fabrique)
{
    fabriques_[nom] = std::move(fabrique);
    fenetre_->actualisermenus();
}

QWidget* Programme::ouvrirecran(NomEcran nom)
{
    auto fabrique = fabriques_.find(nom);
    if (fabrique == fabriques_.end())
        return nullptr;
    return fabrique->second(*this, fenetre_->zoneecrans());
}

bool Programme::possede(NomEcran nom) const
{
    return fabriques_.contains(nom);
}

void Programme::initialiser()
{
    norva::initialiser(g);
    fenetre_->definirtotal(versqstring(textetotal(g.etatlecons)));
    fenetre_->activerredemarrer(true);
    choisirpolice(g, [](const std::string& nom) { return policedisponible(QString::fromStdString(nom)); });
}

void Programme::demarrer()
{
    const Echelle echelle = calculerechelle(mesure_);
    g.echelle = echelle.echelle;
    g.rapportpoints = echelle.rapportpoints;
    g.formeactive = aucunecode;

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

    // Full screen; the geometry is given too, for displays without a window manager to apply it.
    fenetre_->setGeometry(QGuiApplication::primaryScreen()->geometry());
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
    if (g.fichiereleve.empty() || !g.enregistrer || !ecrirefiche)
        return;
    ecrirefiche(g, g.fichiereleve, [this](const std::string& message) {
        return boitemessage(versqstring(message), versqstring(g.titremessage), Icone::avertissement,
                            Boutons::reessayerannuler)
            == Reponse::reessayer;
    });
}

void Programme::fermerlogiciel()
{
    if (enfin_)
        return;
    enfin_ = true;
    arreterecrans();
    enregistrereleve();
    if (bilanjour)
        bilanjour(g);
    if (g.ecranmodifie)
        changerecran(g.largeurecran, g.hauteurecran);
    fermerecrans();
    fenetre_->close();
    terminer();
}

void Programme::redemarrer()
{
    enregistrereleve();
    g.enregistrer = 0;
    if (bilanjour)
        bilanjour(g);
    g.niveauacces = 0;
    reinitialiser(g);
    initialiser();
    g.choixmotslivres = -1;
    fermerecrans();
    ouvrirecran(ecrans::identification);
}

// The open screens stop before the learner is saved and the day summed up: no timer tick or end
// of a pause of theirs may change the lesson's state, or open another screen, while the
// program ends. The activity screen is closed at once.
void Programme::arreterecrans()
{
    Ordonnanceur& ordonnanceur = Ordonnanceur::instance();
    for (QWidget* ecran : fenetre_->zoneecrans()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        for (Minuterie* minuterie : ecran->findChildren<Minuterie*>())
            minuterie->setactif(false);
        for (QObject* objet : ecran->findChildren<QObject*>())
            ordonnanceur.annulertout(objet);
        ordonnanceur.annulertout(ecran);
        const FicheActivite* activite = ficheparcode(g.formeactive);
        if (activite && ecran->objectName() == activite->ecran)
            fenetre_->fermerecran(ecranactivite(*activite));
    }
}

void Programme::fermerecrans()
{
    for (QWidget* ecran : fenetre_->zoneecrans()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ecran->deleteLater();
}

}
