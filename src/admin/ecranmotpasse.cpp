// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/ecranmotpasse.h"

#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/motpasrep.h"
#include "core/motpasse.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/polices.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace norva {
namespace {

// Edits who may open nine menus, as nine rows of three radio buttons, along with two passwords,
// and writes both through ecrirepasse. The rights are a string with one digit per row:
// afficherdroits turns the digits into checked buttons and droitschoisis turns the buttons back
// into digits. charger arms a timer whose single tick does the first filling, and the cancel
// button runs the same filling again. eventFilter changes the help text with the focus and lets
// Enter walk down the rows, through the password boxes and on to the save button.
constexpr int nbrangees = 9;

// Rows down the screen: the strip of rank k and its label. Ranks 7 and 8 lie on the strips
// numbered 8 and 7.
struct Rangee {
    // Goes only into the object name Image1(n). The row's place on the screen and its digit in the
    // rights come from its rank.
    int bande;
    const char* libelle;
};

const Rangee rangees[nbrangees] = {
    {0, " Inscrire des utilisateurs"}, {1, " Supprimer des inscriptions"}, {2, " Modifier des inscriptions"},
    {3, " Afficher des inscriptions"}, {4, " Modifier les paramètres"},     {5, " Modifier ou créer une leçon"},
    {6, " Créer séquence de leçons"},  {8, " Créer des questionnaires"},   {7, " Gérer les questionnaires"},
};

const char* const groupesacces[3] = {"Tous", "Enseignant", "Gestionnaire"};

const char* const aideoptions =
    "Indiquer le groupe qui pourra utiliser chaque menu.\r\n\r\n"
    "Choisir «Tous» si vous désirez que tous puissent avoir accès à ce menu (sans mot de passe).\r\n\r\n"
    "Choisir «Enseignant» si vous désirez que l'enseignant puisse utiliser ce menu après avoir écrit son "
    "mot de passe.\r\n\r\n"
    "Choisir «Gestionnaire» si vous désirez que seulement le gestionnaire des ordinateurs ait accès à ce "
    "menu après avoir écrit son mot de passe.";

const char* const aidemotspasse =
    "\r\n\r\n\r\n"
    "Écrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est nécessaire.\r\n\r\n"
    "Chaque mot de passe peut compter jusqu'à douze caractères.\r\n\r\n"
    "Les caractères possibles sont: les lettres non accentuées et les chiffres.";

// Layout on the 640 x 480 design, in pixels.
constexpr int hautrangees = 34;
// Strips are 27 pixels high, so a step of 31 leaves 4 between them; the last, rank 8, starts at 34
// + 31 * 8 = 282.
constexpr int pasrangees = 31;
constexpr int xoptions[3] = {186, 244, 338}; // inside the strip
constexpr int largeursoptions[3] = {56, 92, 90};

QString texte(const char* utf8) { return QString::fromUtf8(utf8); }

QFont policeecran(double points, bool gras = false) { return police("MS Sans Serif", points, gras); }

void colorer(QWidget* w, const QColor& fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    // A plain child widget does not paint its palette's window colour unless this is on.
    w->setAutoFillBackground(true);
}

const char* const stylebleu = "color: #80ffff; background: #000080; padding: 0 4px;";

QLabel* etiquette(QWidget* parent, const QString& nom, const char* legende, const QRect& place, double points,
                  bool gras = false)
{
    auto* label = new QLabel(texte(legende), parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setFont(policeecran(points, gras));
    return label;
}

// The article before the name changes with the sentence, so it comes apart from it: "au ",
// "gestionnaire", "le " give "réservés au gestionnaire" and then "pour le gestionnaire". For the
// teacher the article is already inside qui, and pour is empty.
std::string messagemanquant(std::u8string_view a, std::u8string_view qui, std::u8string_view pour)
{
    return cp1252(u8"Comme certains menus sont réservés ") + cp1252(a) + cp1252(qui) + ", "
           + cp1252(u8"il faut écrire un mot de passe pour ") + cp1252(pour) + cp1252(qui) + ".";
}

}

motpasse::motpasse(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::motpasse.qnom());
    setGeometry(0, 0, 640, 443);
    colorer(this, QColor(0x00, 0x80, 0x80));

    etiquette(this, "Etiquette1(0)", "Menus du gestionnaire", QRect(10, 8, 180, 22), 9, true)->setStyleSheet(stylebleu);
    etiquette(this, "Etiquette1(1)", "Accessibilité", QRect(196, 8, 244, 22), 9, true)->setStyleSheet(stylebleu);

    for (int rang = 0; rang < nbrangees; ++rang) {
        auto* bande = new QWidget(this);
        bande->setObjectName(QString("Image1(%1)").arg(rangees[rang].bande));
        bande->setGeometry(10, hautrangees + pasrangees * rang, 430, 27);
        colorer(bande, QColor(0xC0, 0xC0, 0xC0));
        etiquette(bande, QString("Etiquette2(%1)").arg(rang), rangees[rang].libelle, QRect(0, 0, 184, 27), 8.5);
        for (int j = 0; j < 3; ++j) {
            // The strip is the parent because Qt makes radio buttons exclusive among those with
            // the same parent: each row so keeps its own choice. With the screen as parent, one
            // choice would hold for all nine rows.
            auto* option = new QRadioButton(texte(groupesacces[j]), bande);
            option->setObjectName(QString("option1(%1)").arg(3 * rang + j));
            option->setGeometry(xoptions[j], 3, largeursoptions[j], 21);
            option->setFont(policeecran(8.5));
            // eventFilter reads this rank back to know which row comes next on Enter.
            option->setProperty("rangee", rang);
            option->installEventFilter(this);
            // Three buttons to a row, in the order of the digits: the manager's choice of row 4 is
            // at 3 * 4 + 2 = 14.
            option1_[3 * rang + j] = option;
        }
    }

    // The first line under the rows: 34 + 31 * 9 + 10 = 323. The second password box then starts
    // at 359 and ends at 385, inside the height of 443.
    const int ybas = hautrangees + pasrangees * nbrangees + 10;
    const char* const libelles[2] = {"Mot de passe de l'enseignant :", "Mot de passe du gestionnaire :"};
    for (int i = 0; i < 2; ++i) {
        etiquette(this, QString("Etiquette3(%1)").arg(i), libelles[i], QRect(10, ybas + 36 * i, 210, 26), 9)
            ->setStyleSheet(stylebleu);
        texte1_[i] = new QLineEdit(this);
        texte1_[i]->setObjectName(QString("Texte1(%1)").arg(i));
        texte1_[i]->setGeometry(228, ybas + 36 * i, 212, 26);
        texte1_[i]->setFont(policeecran(11));
        filtrermotpasse(texte1_[i]);
        texte1_[i]->installEventFilter(this);
    }

    etiquette4_ = etiquette(this, "Etiquette4", "", QRect(452, 34, 178, 300), 8.5);
    etiquette4_->setWordWrap(true);
    etiquette4_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette4_->setStyleSheet("color: #80ffff; background: #000080; padding: 6px;");

    const char* const legendes[2] = {"&Enregistrer ces données", "&Annuler les modifications"};
    for (int i = 0; i < 2; ++i) {
        commande1_[i] = new QPushButton(texte(legendes[i]), this);
        commande1_[i]->setObjectName(QString("Commande1(%1)").arg(i));
        commande1_[i]->setGeometry(452, ybas - 4 + 40 * i, 178, 34);
        commande1_[i]->setFont(policeecran(9));
        // Enter in the second password box moves the focus to the save button; autoDefault is what
        // lets a further Enter press it.
        commande1_[i]->setAutoDefault(true);
    }
    connect(commande1_[0], &QPushButton::clicked, this, &motpasse::enregistrer);
    connect(commande1_[1], &QPushButton::clicked, this, &motpasse::afficherdroits);

    connect(minuterie1_, &Minuterie::tic, this, [this] {
        // The timer is stopped on its first tick, otherwise each later tick would wipe the
        // teacher's choices by filling the form again.
        minuterie1_->setactif(false);
        afficherdroits();
    });
}

void motpasse::charger()
{
    const double echelle = programme_.g.echelle;
    mettreaechelle(this, echelle);
    placerecran(this);
    programme_.fenetre().definirtitre(texte("NORVA -- Modifier le mot de passe"));
    show();
    minuterie1_->setintervalle(1);
    minuterie1_->setactif(true);
}

// Reads everything again from g, so choices and passwords typed but not saved are dropped. This is
// what makes it serve as the cancel button too.
void motpasse::afficherdroits()
{
    const Module11& g = programme_.g;
    commande1_[0]->setDefault(false);
    for (int rang = 0; rang < nbrangees; ++rang) {
        // A rights string shorter than nine digits, or a character that is not a digit, counts as
        // '0', open to all. With "02", row 1 shows the manager and rows 2 to 8 show "Tous".
        const char c = rang < int(g.droitsmenus.size()) ? g.droitsmenus[rang] : '0';
        // A digit above 2 asks for more than a teacher: only the manager passes it.
        const int choix = c >= '0' && c <= '9' ? std::min(c - '0', 2) : 0;
        option1_[3 * rang + choix]->setChecked(true);
    }
    texte1_[0]->setText(versqstring(g.motpasseenseignant));
    texte1_[1]->setText(versqstring(g.motpassegestionnaire));
    // The loop above has checked one button in each row, so choixrangee cannot give -1 here.
    option1_[3 * 0 + choixrangee(0)]->setFocus();
}

int motpasse::choixrangee(int rang) const
{
    for (int j = 0; j < 3; ++j)
        if (option1_[3 * rang + j]->isChecked())
            return j;
    return -1;
}

void motpasse::rangeesuivante(int rang)
{
    // Past the last row, Enter goes on to the teacher's password.
    if (rang + 1 >= nbrangees) {
        texte1_[0]->setFocus();
        return;
    }
    const int choix = choixrangee(rang + 1);
    option1_[3 * (rang + 1) + (choix < 0 ? 2 : choix)]->setFocus();
}

// Installed on the radio buttons and the two password boxes. Focus events are looked at and passed
// on; Enter is consumed, so that the control itself does not act on it as well.
bool motpasse::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusIn) {
        const bool boite = objet == texte1_[0] || objet == texte1_[1];
        etiquette4_->setText(texte(boite ? aidemotspasse : aideoptions));
    } else if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (objet == texte1_[0])
                texte1_[1]->setFocus();
            else if (objet == texte1_[1])
                commande1_[0]->setFocus();
            else
                rangeesuivante(objet->property("rangee").toInt());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

std::string motpasse::droitschoisis() const
{
    std::string droits = programme_.g.droitsmenus;
    // Brings the string to 15 characters, filling a short one with '0' and cutting a long one, so
    // the writes at 0 to 8 below stay inside it and the digits after them survive a save.
    droits.resize(15, '0');
    for (int rang = 0; rang < nbrangees; ++rang)
        droits[rang] = static_cast<char>('0' + std::max(choixrangee(rang), 0));
    return droits;
}

void motpasse::enregistrer()
{
    Module11& g = programme_.g;
    const std::string droits = droitschoisis();
    // Only the nine digits that have a row are searched. A '1' kept further on in the string must
    // not demand a password for a menu the screen does not show.
    const auto demande = [&droits](char niveau) { return droits.substr(0, nbrangees).find(niveau) != std::string::npos; };
    const auto avertir = [&g](const std::string& message) {
        boitemessage(versqstring(message), versqstring(g.titremessage), Icone::avertissement);
    };
    // A password is required just when a row is reserved for its holder. With rows set to 0 and 2
    // but none to 1, the teacher's box may stay empty. The checks come before the write, so a
    // refusal leaves the stored rights as they were.
    if (demande('1') && texte1_[0]->text().isEmpty()) {
        avertir(messagemanquant(u8"à ", u8"l'enseignant", u8""));
        texte1_[0]->setFocus();
        return;
    }
    if (demande('2') && texte1_[1]->text().isEmpty()) {
        avertir(messagemanquant(u8"au ", u8"gestionnaire", u8"le "));
        texte1_[1]->setFocus();
        return;
    }
    if (!ecrirepasse(g, droits, verscp1252(texte1_[0]->text()), verscp1252(texte1_[1]->text())))
        avertir("Impossible d'enregistrer" + g.finligne + g.fichiermotpasse);
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::motpasse);
}

}
