// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/depart.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/motpasse.h"
#include "core/parametres.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/minuterie.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace norva {
namespace {

// Shows the title screen while the program gets ready, then hands over to identification, or to
// the parameters on first use. The constructor only builds the widgets; charger checks the
// delivered files, runs the questionnaire import and starts the timer. From then on tic drives the
// sequence, and the timer's interval doubles as its state. The screen deletes itself once the next
// one is open.
const char* const textesnoms[3] = {"Conception : l'\xC3\xA9quipe NORVA",
                                   "\xC3\x89" "ditions de la Petite Biblioth\xC3\xA8que",
                                   "\xC2\xA9 2026"};

QLabel* etiquette(QWidget* parent, const QString& nom, const QRect& place, double points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    QFont police = label->font();
    police.setPointSizeF(points);
    label->setFont(police);
    return label;
}

}

depart::depart(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this))
{
    setObjectName(ecrans::depart.qnom());
    // The design surface of every screen, 640 x 443: the menu bar takes the rest of the display.
    setGeometry(0, 0, 640, 443);
    setAutoFillBackground(true);

    titre_ = etiquette(this, "titre", QRect(0, 0, 640, 443), 10);
    titre_->setScaledContents(true);

    // The import's progress panel: a red box with rounded corners, its caption and one line.
    forme2_ = new QFrame(this);
    forme2_->setObjectName("Forme2");
    forme2_->setGeometry(120, 190, 400, 104);
    forme2_->setStyleSheet("QFrame#Forme2 { background: #c00000; border: 2px solid #800000; border-radius: 14px; }");
    forme2_->hide();
    etiquette5_ = etiquette(forme2_, "Etiquette5", QRect(10, 10, 380, 28), 10);
    etiquette5_->setAlignment(Qt::AlignCenter);
    etiquette5_->setStyleSheet("background: transparent; color: white; font-weight: bold;");
    // The literal is split after the accent because the following "e" is a hexadecimal digit and
    // would be read as part of the escape.
    etiquette5_->setText(QString::fromUtf8("Entr\xC3\xA9" "e de questionnaires pour NORVA-LIVRES"));
    // 4750 twips wide.
    image1_ = etiquette(forme2_, "Image1", QRect(42, 48, 316, 40), 10);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setStyleSheet("background: white; color: black; border: 1px solid #800000;");

    for (int i = 0; i < 3; ++i) {
        // The left edges fall at 15, 220 and 425, so the last label ends at 625 of the 640 pixels.
        noms_[i] = etiquette(this, QString("Etiquette2(%1)").arg(i), QRect(15 + 205 * i, 414, 200, 20), 9);
        noms_[i]->setText(QString::fromUtf8(textesnoms[i]));
        noms_[i]->setAlignment(Qt::AlignCenter);
        noms_[i]->setStyleSheet("color: #203060; background: rgba(255, 255, 255, 170); border-radius: 6px;");
    }

    cadre_ = new QFrame(this);
    cadre_->setObjectName("Cadre1");
    cadre_->setGeometry(110, 150, 420, 190);
    cadre_->setStyleSheet("QFrame#Cadre1 { background: #c0c0c0; border: 2px solid #808080; border-radius: 18px; }");
    cadre_->hide();

    etiquette1_ = etiquette(cadre_, "Etiquette1", QRect(20, 16, 380, 110), 12);
    etiquette1_->setWordWrap(true);
    etiquette1_->setStyleSheet("background: transparent; color: black;");
    etiquette1_->setText(QString::fromUtf8(
        "Comme vous utilisez NORVA pour la premi\xC3\xA8re fois, nous allons vous demander de "
        "d\xC3\xA9" "finir certaines options du logiciel.\r\n\r\nVous pourrez toujours modifier ces choix."));

    commande1_ = new QPushButton(QString::fromUtf8("&Continuer"), cadre_);
    commande1_->setObjectName("Commande1");
    commande1_->setGeometry(140, 138, 140, 34);
    QFont police = commande1_->font();
    police.setPointSizeF(11);
    commande1_->setFont(police);
    commande1_->setAutoDefault(true); // Enter presses the button that has the focus
    connect(commande1_, &QPushButton::clicked, this, &depart::continuer);

    minuterie1_->setObjectName("Minuterie1");
    connect(minuterie1_, &Minuterie::tic, this, &depart::tic);
}

// Returns false as soon as a required file is missing; verifierfichier has by then told the user
// and asked the program to close.
bool depart::charger()
{
    Module11& g = programme_.g;
    mettreaechelle(this, g.echelle);
    placerecran(this);
    // Nothing but the way out while the title and the first-use notice are shown: a screen
    // opened over them would skip the parameters, and the program would run without a
    // learners' folder. The screen that follows enables what it allows.
    MDI1& fenetre = programme_.fenetre();
    fenetre.activermenus(false);
    fenetre.activerredemarrer(false);

    if (!verifierfichier("titre.wmf"))
        return false;
    // The dereference relies on verifierfichier having just found this name. The picture is made
    // to the label's size, so this comes after mettreaechelle.
    titre_->setPixmap(QPixmap::fromImage(chargerimage(
        versqstring(*fichiers::trouvernom(g.dossierlogiciel, "titre.wmf")), titre_->size())));

    // The hidden bank of stock pictures: a screen without a window, loaded once.
    programme_.ouvrirecran(ecrans::banqueicones);

    g.fichiermotpasse = g.dossierlogiciel + "motpasse";
    for (const char* nom : {"LECONS.LEC", "SEQUENCE.LEC", "DESSINS.LEC"})
        if (!verifierfichier(nom))
            return false;

    lirepasse(g);

    show();
    // An interval of 1 marks that the title's waiting time is still to come. It must be set before
    // importer, which may change it to 2, and the timer starts only after the import, so no tick
    // comes first.
    minuterie1_->setintervalle(1);
    importer();
    minuterie1_->setactif(true);
    return true;
}

void depart::importer()
{
    Module11& g = programme_.g;
    // The import is an optional callback; when none is installed the title simply runs its normal
    // time.
    if (!programme_.importerquestionnaires)
        return;
    const std::string message =
        programme_.importerquestionnaires(g, [this](const std::string& ligne) { progression(ligne); });
    // An empty message means there is nothing to report.
    if (!message.empty())
        boitemessage(versqstring(message), versqstring(g.titremessage), Icone::aucune, Boutons::ok);
    forme2_->hide();
}

void depart::progression(const std::string& ligne)
{
    // True only for the first line of an import, so the panel is shown and the interval changed
    // once.
    if (forme2_->isHidden()) {
        forme2_->show();
        // Files were imported: the title has been seen long enough.
        minuterie1_->setintervalle(2);
    }
    image1_->setText(versqstring(ligne));
    // Draws at once: the import runs inside charger, before control returns to the event loop, so
    // an ordinary update would wait until it ended.
    forme2_->repaint();
}

// Looks the name up in the program folder. On failure it shows the expected path and closes the
// program, so callers need only stop.
bool depart::verifierfichier(const std::string& nom)
{
    Module11& g = programme_.g;
    auto chemin = fichiers::trouvernom(g.dossierlogiciel, nom);
    if (chemin && fichiers::existe(*chemin))
        return true;
    boitemessage(versqstring(cp1252(u8"Le fichier «") + g.dossierlogiciel + nom
                             + cp1252(u8"» est absent ou défectueux.")),
                 versqstring(g.titremessage), Icone::avertissement, Boutons::ok);
    programme_.fermerlogiciel();
    return false;
}

// So that the groups' folders never lie among the program's files.
std::string dossierelevespropose(const std::string& dossierlogiciel)
{
    std::string dossier = dossierlogiciel;
    // Without this the suffix would land inside the folder: "/home/a/Norva/" must become
    // "/home/a/Norva-eleves/", not "/home/a/Norva/-eleves/". A lone "/" is kept and handled below.
    while (dossier.size() > 1 && dossier.back() == '/')
        dossier.pop_back();
    if (dossier.empty() || dossier == "/")
        return "/eleves/";
    return dossier + "-eleves/";
}

void depart::tic()
{
    // First tick without an import: the interval goes from 1 to 4000 and the title stays about
    // four seconds. After an import the interval is 2, so the first tick goes straight on.
    if (minuterie1_->intervalle() == 1) {
        minuterie1_->setintervalle(4000);
        return;
    }
    minuterie1_->setactif(false);
    Module11& g = programme_.g;
    chargerparametres(g);
    // No learners' folder in the parameters means first use. This screen then stays alive until
    // continuer is called.
    if (g.dossiereleves.empty()) {
        premiereutilisation();
        return;
    }
    titre_->clear();
    // back() needs a non-empty string, which the return above ensures.
    if (g.dossiereleves.back() != '/')
        g.dossiereleves += '/';
    programme_.ouvrirecran(ecrans::identification);
    // Deletion waits for the event loop because this slot is running on a signal from minuterie1_,
    // a child that would be destroyed with the screen.
    deleteLater();
}

void depart::premiereutilisation()
{
    Module11& g = programme_.g;
    g.modegestion = -99;
    // Only a proposal, placed in g before the parameters screen opens. For a program folder "/" it
    // is "/eleves/".
    g.dossiereleves = dossierelevespropose(g.dossierlogiciel);
    for (QLabel* nom : noms_)
        nom->hide();
    cadre_->show();
    commande1_->setFocus();
}

// Reached from the button of the first-use notice. It opens the parameters instead of
// identification, and defers deletion because the clicked button belongs to this screen.
void depart::continuer()
{
    titre_->clear();
    programme_.ouvrirecran(ecrans::parametre);
    deleteLater();
}

}
