// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/inscription.h"

#include "core/fermerbilan.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "learner/nomfiche.h"
#include "learner/saisienom.h"
#include "learner/sequences.h"
#include "learner/trierliste.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"
#include "platform/minuterie.h"
#include "platform/polices.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace norva {
namespace {

// Handles registration, modification, deletion and the choice of results for groups of learners on
// one screen, the task being set by mode_. charger fixes the mode and arms a timer whose tick runs
// choixgroupe, the state where a group number is awaited. ouvrirgroupe then loads the group into
// g.listenoms and g.listefichiers, montrergroupe enables the controls, and commande3 sends the
// buttons to the mode's own method. In modes 1 to 3 a row of the list is also an index into those
// two vectors, so their order must stay the same. Typed and pasted text enters the boxes through
// taper.
constexpr std::uint32_t fondecran = 0x808000;
const QColor fondpanneau(0, 0, 160);
const QColor fondavis(0xff, 0xff, 0xc0);
constexpr int groupesparligne = 20;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString indice(const char* nom, int i) { return u(nom) + QString("(%1)").arg(i); }

QFont policeecran(double points, bool gras = true) { return police("MS Sans Serif", points, gras); }

// The help when no registration is chosen in the list of several choices.
std::string aideinscriptions(const std::string& fl)
{
    return aidechoix("e inscription", "la", "e", "On peut effectuer plusieurs choix.", fl);
}

bool entree(const QKeyEvent* touche) { return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter; }

// Captions of a mode.
struct Legendes {
    const char* titre;
    const char* groupe;
    const char* invite;
    const char* entete;
    // disposer hides a button whose caption is empty, which is how modes 2 and 3 do without the
    // fifth one.
    std::array<const char*, 5> commande3;
    // Here an empty caption hides nothing: choixgroupe decides by the mode, showing the first
    // button in modes 1 and 2 and the second in mode 1.
    std::array<const char*, 2> commande4;
};

// Indexed by mode_, so the order is fixed: 0 registers, 1 modifies, 2 deletes, 3 shows results.
// The place of a caption matters as well, because commande3 receives the button's index; moving a
// text means changing the switch that acts on it.
const std::array<Legendes, 4> legendes = {{
    {"Inscrire des utilisateurs", "Numéro du groupe (0 à 99) : ", "", "Nom des élèves",
     {"Inscription &suivante", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"}, {"", ""}},
    {"Modifier des inscriptions", "Numéro du groupe désiré : ", "Choisir un des noms de la liste.", "Nom des élèves",
     {"Choisir un autre &nom", "&Corriger", "&Changer de &groupe", "&Annuler", "&Quitter"}, {"&Choisir", "&Annuler"}},
    {"Supprimer des inscriptions", "Numéro du groupe : ", "Choisir une ou plusieurs inscriptions.",
     "Liste des inscriptions",
     {"&Supprimer les inscriptions choisies", "Supprimer &tout ce groupe", "Choisir un &autre groupe", "&Quitter", ""},
     {"Supprimer tous les groupes", ""}},
    {"Afficher les résultats", "Numéro du groupe : ", "Choisir une ou plusieurs inscriptions.",
     "Liste des inscriptions",
     {"Visualiser les inscriptions &choisies", "Visualiser &tout le groupe", "Choisir un &autre groupe", "&Quitter",
      ""},
     {"", ""}},
}};

// The numbers of the created groups, twenty to a row; in red when there is none.
class PanneauGroupes : public QWidget {
public:
    using QWidget::QWidget;

    void montrer(const std::vector<int>& groupes)
    {
        groupes_ = groupes;
        QStringList textes;
        for (int groupe : groupes)
            textes << QString::number(groupe);
        // The numbers are also put in a property, as text such as "0 3 12", where they can be read
        // without looking at the painting.
        setProperty("groupes", textes.join(' '));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.setFont(font());
        const QFontMetrics mesures(font());
        if (groupes_.empty()) {
            // Red on a light ground, readable on the screen's teal.
            const QString texte = u("Aucun groupe n'a été créé.");
            const QRect cadre(0, 0, mesures.horizontalAdvance(texte) + 2 * mesures.averageCharWidth(),
                              mesures.height() + 4);
            peintre.fillRect(cadre, fondavis);
            peintre.setPen(Qt::red);
            peintre.drawText(cadre, Qt::AlignCenter, texte);
            return;
        }
        peintre.setPen(Qt::white);
        // The column follows the widget's present width, so it grows with the screen's scale: 420
        // design pixels give 21 for each number. The 24th group, k = 23, falls in column 3 of the
        // second row.
        const int colonne = width() / groupesparligne;
        for (std::size_t k = 0; k < groupes_.size(); ++k) {
            const int x = static_cast<int>(k % groupesparligne) * colonne;
            const int y = static_cast<int>(k / groupesparligne) * mesures.lineSpacing();
            peintre.drawText(QRect(x, y, colonne, mesures.lineSpacing()), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(groupes_[k]) + ' ');
        }
    }

private:
    std::vector<int> groupes_;
};

// The sequences a learner may be given: a heading, then columns of eleven lines.
class PanneauSequencesEcran : public QWidget {
public:
    using QWidget::QWidget;

    void montrer(const PanneauSequences& panneau)
    {
        panneau_ = panneau;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), fondpanneau);
        peintre.setPen(Qt::white);
        QFont police = font();
        // Shrinks the text a quarter of a point at a time until it fits, and stops at about 5
        // points even if it does not. A font sized in pixels reports -1 here, so the loop ends at
        // once for it.
        while (!tient(police) && police.pointSizeF() > 5)
            police.setPointSizeF(police.pointSizeF() - 0.25);
        peintre.setFont(police);
        const Disposition d = disposer(police);
        peintre.drawText(d.marge, d.pas / 2 + d.mesures.ascent(), versqstring(panneau_.entete));
        for (std::size_t k = 0; k < panneau_.lignes.size(); ++k) {
            const int x = d.marge + static_cast<int>(k / lignespanneau) * d.largeur;
            // Two line steps are left above the first line for the heading and a blank. With
            // eleven lines to a column, k = 13 is in the second column at rank 2, four steps down.
            const int y = d.mesures.ascent() + d.pas * (2 + static_cast<int>(k % lignespanneau));
            peintre.drawText(x, y, versqstring(panneau_.lignes[k]));
        }
    }

private:
    struct Disposition {
        QFontMetrics mesures;
        int marge;
        int pas;
        int largeur; // of a column
    };

    Disposition disposer(const QFont& police) const
    {
        const QFontMetrics mesures(police);
        const int marge = mesures.averageCharWidth() * 2;
        // Rounds up, so 23 lines need (23 + 10) / 11 = 3 columns. The width is then shared between
        // at least three, which keeps short lists in narrow columns and avoids a division by zero
        // when there is no line.
        const int colonnes = (static_cast<int>(panneau_.lignes.size()) + lignespanneau - 1) / lignespanneau;
        return {mesures, marge, mesures.lineSpacing(), (width() - marge) / std::max(colonnes, 3)};
    }

    // The heading, a blank line and eleven lines in the height, each line in its column's width.
    bool tient(const QFont& police) const
    {
        const Disposition d = disposer(police);
        // Mirrors the painting: the last of eleven lines has its baseline at ascent + 12 steps,
        // and its descent must still be inside the height. A change to the vertical placing in
        // paintEvent has to be made here too.
        if (d.mesures.ascent() + d.pas * (1 + lignespanneau) + d.mesures.descent() > height())
            return false;
        if (d.marge + d.mesures.horizontalAdvance(versqstring(panneau_.entete)) > width())
            return false;
        return std::all_of(panneau_.lignes.begin(), panneau_.lignes.end(), [&](const std::string& ligne) {
            // One average character is kept free in each column, so that a full line does not
            // touch the next column.
            return d.mesures.horizontalAdvance(versqstring(ligne)) + d.mesures.averageCharWidth() <= d.largeur;
        });
    }

    PanneauSequences panneau_;
};

QLabel* etiquette(QWidget* parent, const QString& nom, const QRect& place, double points = 9, bool gras = true)
{
    auto* e = new QLabel(parent);
    e->setObjectName(nom);
    e->setGeometry(place);
    e->setFont(policeecran(points, gras));
    return e;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QRect& place)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(policeecran(8));
    b->setAutoDefault(true);
    return b;
}

QLineEdit* boitetexte(QWidget* parent, const QString& nom, const QRect& place, int longueur)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setMaxLength(longueur);
    b->setFont(policeecran(10));
    // Text comes only through the keys and the paste key, which the screen filters.
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->setAcceptDrops(false);
    return b;
}

QListWidget* liste(QWidget* parent, const char* nom)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    l->setFont(policeecran(9, false));
    l->hide();
    return l;
}

}

inscription::inscription(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::inscription.qnom());
    // The design surface of every screen, 640 x 443: the menu bar takes the rest of the display.
    setGeometry(0, 0, 640, 443);
    // The Etiquette4 rule is tied to the object name given to image3_ in construirelistes. If one
    // is renamed without the other, the prompt falls back to the white text of the other labels
    // and loses its light ground.
    setStyleSheet("QLabel { color: white; }"
                  "QLabel#Etiquette4 { color: black; background: #ffffc0; border: 1px solid black; }"
                  "QRadioButton { color: white; }");
    construirehaut();
    construirelistes();
    construirefiche();
    construireboutons();
    connect(minuterie1_, &Minuterie::tic, this, &inscription::choixgroupe);
}

void inscription::construirehaut()
{
    etiquette1haut_ = etiquette(this, "Etiquette1(0)", {8, 6, 420, 20});
    etiquette1haut_->setText(u("Liste des groupes déjà créés"));
    auto* groupes = new PanneauGroupes(this);
    groupes->setObjectName("groupes");
    groupes->setGeometry(8, 30, 420, 100);
    groupes->setFont(policeecran(9));
    groupes_ = groupes;

    etiquette2_ = etiquette(this, "Etiquette2", {444, 6, 188, 36});
    etiquette2_->setWordWrap(true);
    eleve_[0] = boitetexte(this, u("élève(0)"), {444, 44, 56, 28}, 2);
    eleve_[0]->setFont(policeecran(12));
    eleve_[0]->setAlignment(Qt::AlignCenter);
    commande1_ = bouton(this, "Commande1", {444, 80, 90, 28});
    commande1_->setText(u("&OK"));
    commande2_ = bouton(this, "Commande2", {542, 80, 90, 28});
    commande2_->setText(u("&Quitter"));
    connect(commande1_, &QPushButton::clicked, this, &inscription::ouvrirgroupe);
    connect(commande2_, &QPushButton::clicked, this, &inscription::quitter);

    // Lies over the whole top of the screen, group numbers and number box included, so it starts
    // hidden. eventFilter brings it up while the sequence box has the focus.
    auto* panneau = new PanneauSequencesEcran(this);
    panneau->setObjectName("Image1");
    panneau->setGeometry(8, 4, 624, 156);
    panneau->setFont(policeecran(8));
    panneau->hide();
    image1_ = panneau;
}

void inscription::construirelistes()
{
    etiquette3_ = etiquette(this, "Etiquette3", {8, 166, 220, 20});
    image3_ = etiquette(this, "Etiquette4", {8, 188, 220, 22}, 8);
    image3_->setAlignment(Qt::AlignCenter);
    image3_->hide();

    liste1_ = liste(this, "Liste1");
    // The widget sorts this list by itself, so its rows do not match the indexes of g.listenoms.
    // That is acceptable because it is for display: it takes neither selection nor focus, and
    // choix does not read it. The two other lists must stay unsorted.
    liste1_->setSortingEnabled(true);
    liste1_->setSelectionMode(QAbstractItemView::NoSelection);
    liste1_->setFocusPolicy(Qt::NoFocus);
    liste2_ = liste(this, "Liste2");
    liste2_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste3_ = liste(this, "Liste3");
    liste3_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Two columns of names, read from top to bottom.
    liste3_->setFlow(QListView::TopToBottom);
    liste3_->setWrapping(true);
    liste3_->setResizeMode(QListView::Adjust);
    for (QListWidget* l : {liste2_, liste3_})
        l->installEventFilter(this);
    connect(liste2_, &QListWidget::itemPressed, this, [this] {
        if (!modification_)
            return;
        // The learner on the card stays the one chosen.
        focaliser(Case::prenom);
    });
}

void inscription::construirefiche()
{
    // The card is one container, so that disabling it in activerfiche disables its boxes and
    // options together, and hiding it in disposer hides them too.
    fiche_ = new QWidget(this);
    fiche_->setObjectName("fiche");
    fiche_->setGeometry(236, 162, 200, 278);
    etiquette1fiche_ = etiquette(fiche_, "Etiquette1(1)", {0, 4, 200, 20}, 10);
    const char* libelles[3] = {"Prénom :", "Nom :", "Numéro de la séquence de leçons: "};
    for (int i = 0; i < 3; ++i) {
        libelles_[i] = etiquette(fiche_, indice("libelle", i + 1), {0, 28 + 46 * i, i < 2 ? 200 : 150, i < 2 ? 18 : 32},
                                 8);
        libelles_[i]->setText(u(libelles[i]));
        libelles_[i]->setWordWrap(true);
    }
    eleve_[1] = boitetexte(fiche_, u("élève(1)"), {0, 46, 200, 24}, 24);
    eleve_[2] = boitetexte(fiche_, u("élève(2)"), {0, 92, 200, 24}, 24);
    eleve_[3] = boitetexte(fiche_, u("élève(3)"), {156, 122, 44, 26}, 2);
    eleve_[3]->setAlignment(Qt::AlignCenter);
    // eleve_ also holds the group number's box, which lies outside the card but needs the same
    // filtering of keys.
    for (QLineEdit* b : eleve_)
        b->installEventFilter(this);

    const char* textes[2] = {
        "Dans l'activité «La forteresse», les mots resteront-ils affichés après leur lecture?",
        "L'activité «Les quilles» sera-t-elle incluse dans le programme de l'élève?"};
    for (int q = 0; q < 2; ++q) {
        questions_[q] = etiquette(fiche_, indice("question", q), {0, 156 + 62 * q, 200, 42}, 8, false);
        questions_[q]->setText(u(textes[q]));
        questions_[q]->setWordWrap(true);
        // The four options share the card as parent, and Qt would let just one of them be checked.
        // A group for each question keeps the two answers independent.
        paires_[q] = new QButtonGroup(this);
        for (int r = 0; r < 2; ++r) {
            // Options 0 and 1 are yes and no to the first question, 2 and 3 to the second. The
            // rest of the code tests 0 and 2 for a yes.
            const int i = 2 * q + r;
            option1_[i] = new QRadioButton(r == 0 ? u("Oui") : u("Non"), fiche_);
            option1_[i]->setObjectName(indice("Option1", i));
            option1_[i]->setGeometry(10 + 80 * r, 198 + 62 * q, 70, 18);
            option1_[i]->setFont(policeecran(8));
            option1_[i]->installEventFilter(this);
            paires_[q]->addButton(option1_[i]);
            // clicked answers the user alone; setChecked does not emit it. viderfiche and
            // choisirnom can so set the answers without moving the focus.
            connect(option1_[i], &QRadioButton::clicked, this, [this, i] { optionchoisie(i); });
        }
    }
}

void inscription::construireboutons()
{
    for (int i = 0; i < 5; ++i) {
        commande3_[i] = bouton(this, indice("Commande3", i), {440, 166 + 36 * i, 192, 30});
        connect(commande3_[i], &QPushButton::clicked, this, [this, i] { commande3(i); });
    }
    for (int i = 0; i < 2; ++i)
        commande4_[i] = bouton(this, indice("Commande4", i), {440, 352 + 36 * i, 192, 30});
    // One button with two uses. In mode 1 it opens the card of the chosen name, once a group is
    // open; in mode 2 it deletes every group, and ouvrirgroupe disables it as soon as one is open.
    connect(commande4_[0], &QPushButton::clicked, this, [this] {
        if (mode_ == 1)
            choisirnom();
        else
            supprimertout();
    });
    connect(commande4_[1], &QPushButton::clicked, this, &inscription::choixgroupe);
}

// Where the lists lie depends on the mode: beside the card in modes 0 and 1, across the screen
// under the prompt in modes 2 and 3.
void inscription::disposer()
{
    const Legendes& l = legendes[mode_];
    etiquette2_->setText(u(l.groupe));
    etiquette3_->setText(u(l.entete));
    image3_->setText(u(l.invite));
    for (int i = 0; i < 5; ++i) {
        commande3_[i]->setText(u(l.commande3[i]));
        commande3_[i]->setVisible(*l.commande3[i] != '\0');
    }
    for (int i = 0; i < 2; ++i)
        commande4_[i]->setText(u(l.commande4[i]));

    const bool fiche = mode_ <= 1;
    fiche_->setVisible(fiche);
    const int largeur = fiche ? 220 : 424;
    etiquette3_->setGeometry(8, 166, largeur, 20);
    image3_->setGeometry(8, 188, largeur, 22);
    // Starts at the prompt's own height, 26 pixels above the other lists, since the prompt stays
    // hidden in mode 0.
    liste1_->setGeometry(8, 188, largeur, 246);
    liste2_->setGeometry(8, 214, largeur, 220);
    liste3_->setGeometry(8, 214, largeur, 220);
    liste1_->setVisible(mode_ == 0);
    liste2_->setVisible(mode_ == 1);
    liste3_->setVisible(mode_ >= 2);
}

void inscription::charger()
{
    Module11& g = programme_.g;
    g.formeactive = ecrans::inscription.code();
    // mode_ indexes the table of captions, so a value outside 0 to 3 is brought back to the
    // nearest end.
    mode_ = std::clamp(g.modegestion, 0, 3);
    // disposer places controls in design pixels, so it has to come before mettreaechelle; run
    // afterwards, it would put them back at their unscaled places.
    disposer();
    mettreaechelle(this, g.echelle);
    // Half the list's width for each cell makes the two columns. It is computed after the scaling
    // because it reads the width and font then in force; at scale 1 that is (424 - 4) / 2 = 210.
    liste3_->setGridSize(QSize((liste3_->width() - 4) / 2, liste3_->fontMetrics().lineSpacing() + 2));
    peindrefond(this, fondecran);
    placerecran(this);

    g.motsrestent = g.motsrestentdefaut;
    g.avecquilles = g.quillesdefaut;
    if (!g.dossiereleves.empty())
        fichiers::creerdossier(g.dossiereleves);
    MDI1& fenetre = programme_.fenetre();
    fenetre.activermenus(false);
    fenetre.definirtitre("NORVA -- " + u(legendes[mode_].titre));

    // Reads the whole table of titles in one go, from position 1. The result does more than feed
    // the panel: verifiercase uses sequences_.valides to judge the sequence number typed on a
    // card.
    sequences_ = panneausequences(liresequence(g, 1, nombresequences * largeurtitre));
    static_cast<PanneauSequencesEcran*>(image1_)->montrer(sequences_);

    show();
    minuterie1_->setintervalle(1);
    minuterie1_->setactif(true);
}

// Returns to the state where a group number is awaited: lists, card and the names held in g are
// emptied and the open group's buttons are disabled. It is also the timer's handler, hence the
// stop at the top, without which the form would be emptied at every tick.
void inscription::choixgroupe()
{
    Module11& g = programme_.g;
    minuterie1_->setactif(false);
    modification_ = false;
    g.listenoms.clear();
    g.listefichiers.clear();
    for (QListWidget* l : {liste1_, liste2_, liste3_})
        l->clear();
    eleve_[0]->clear();
    eleve_[0]->setEnabled(true);
    viderfiche();
    activerfiche(false);
    etiquette3_->setText(u(legendes[mode_].entete));
    image3_->hide();
    for (QPushButton* b : commande3_)
        b->setEnabled(false);
    commande4_[0]->setVisible(mode_ == 1 || mode_ == 2);
    commande4_[1]->setVisible(mode_ == 1);
    for (QPushButton* b : commande4_)
        b->setEnabled(false);

    const std::vector<int> groupes = groupescrees(g.dossiereleves);
    // The panel's class is known in this source alone. The cast relies on construirehaut having
    // put a PanneauGroupes in groupes_.
    static_cast<PanneauGroupes*>(groupes_)->montrer(groupes);

    commande1_->setEnabled(true);
    commande2_->setEnabled(true);
    pardefaut(commande1_);
    // Deleting all groups is offered at this stage only, to an access level of 2 or more and when
    // there is something to delete.
    if (mode_ == 2 && !groupes.empty() && g.niveauacces >= 2)
        commande4_[0]->setEnabled(true);
    // Registering may start a new group, but the other modes need an existing one. With none,
    // leaving is what remains, so that button becomes the default.
    if (mode_ >= 1 && groupes.empty()) {
        commande1_->setEnabled(false);
        pardefaut(commande2_);
    }
    eleve_[0]->setFocus();
}

// Takes the typed number to an open group. Every way out before liregroupe leaves the number box
// enabled for another try; after it, the box is locked and choixgroupe is what unlocks it.
void inscription::ouvrirgroupe()
{
    Module11& g = programme_.g;
    if (!verifiercase(Case::groupe))
        return;
    // The dereference relies on verifiercase having accepted this same text just above.
    const int groupe = *nombretape(verscp1252(eleve_[0]->text()));
    const std::optional<std::string> dossier = dossierdugroupe(g.dossiereleves, groupe);
    if (!dossier) {
        eleve_[0]->setFocus();
        return;
    }
    groupe_ = groupe;
    g.dossiergroupe = *dossier;
    if (mode_ == 0) {
        // Registration creates the group's folder. The loop repeats for as long as the teacher
        // asks for another try, and cancelling goes back to the number box.
        while (!fichiers::creerdossier(g.dossiergroupe)) {
            if (boitemessage(u("Impossible d'écrire sur le disque."), versqstring(g.titremessage),
                             Icone::avertissement, Boutons::reessayerannuler)
                != Reponse::reessayer) {
                eleve_[0]->setFocus();
                return;
            }
        }
    } else if (!fichiers::dossierexiste(g.dossiergroupe)) {
        informer(cp1252(u8"Écrire le numéro d'un des groupes déjà créés."), Icone::avertissement);
        eleve_[0]->clear();
        eleve_[0]->setFocus();
        return;
    }

    liregroupe(g);
    if (mode_ == 0) {
        for (const std::string& nom : g.listenoms)
            liste1_->addItem(versqstring(nom));
    } else {
        // Sorted in g before the list is filled, so that row i of the list and g.listefichiers[i]
        // stand for the same learner. Mode 0 needs no such match.
        trierliste(g, static_cast<int>(g.listenoms.size()));
        remplirliste(mode_ == 1 ? liste2_ : liste3_);
    }
    commande1_->setEnabled(false);
    commande2_->setEnabled(false);
    commande4_[0]->setEnabled(false);
    eleve_[0]->setEnabled(false);

    const int inscrits = static_cast<int>(g.listenoms.size());
    // A full group cannot take a new card and an empty one offers nothing to choose, so both give
    // a message and return to the choice of a group. An empty group is normal when registering.
    if (mode_ == 0 && inscrits >= maximuminscrits) {
        informer(messagecomplet(groupe, g.finligne), Icone::information);
        choixgroupe();
        return;
    }
    if (mode_ >= 1 && inscrits == 0) {
        informer(messagevide(groupe, g.finligne), Icone::avertissement);
        choixgroupe();
        return;
    }
    montrergroupe();
}

// Enables what the mode can do with the open group. modifiercarte comes back here for another
// name, which is why case 1 empties the card and clears modification_ again.
void inscription::montrergroupe()
{
    const int inscrits = static_cast<int>(programme_.g.listenoms.size());
    if (mode_ <= 1)
        etiquette3_->setText(versqstring(enteteliste(inscrits)));
    image3_->setVisible(mode_ >= 1);
    switch (mode_) {
    case 0: montrerfiche(); break;
    case 1:
        modification_ = false;
        viderfiche();
        activerfiche(false);
        for (QPushButton* b : commande3_)
            b->setEnabled(false);
        for (QPushButton* b : commande4_)
            b->setEnabled(true);
        pardefaut(commande4_[0]);
        liste2_->setFocus();
        break;
    default:
        // Four buttons, because the fifth has no caption in modes 2 and 3.
        for (int i = 0; i < 4; ++i)
            commande3_[i]->setEnabled(true);
        pardefaut(commande3_[0]);
        liste3_->setFocus();
        break;
    }
}

// Offers a card numbered after those already registered: with 12 names it reads #13. It does not
// empty the boxes; choixgroupe or inscrirecarte has done so with viderfiche beforehand.
void inscription::montrerfiche()
{
    const int inscrits = static_cast<int>(programme_.g.listenoms.size());
    etiquette1fiche_->setText(u("Fiche d'inscription #") + QString::number(inscrits + 1));
    activerfiche(true);
    for (QPushButton* b : commande3_)
        b->setEnabled(true);
    pardefaut(commande3_[0]);
    focaliser(Case::prenom);
}

// Clears the current learner from g before the identification screen opens, so that it does not
// start with one read here. The results screen that ouvrirbilan may have opened is closed as well,
// and this screen last, after which no member is used.
void inscription::quitter()
{
    Module11& g = programme_.g;
    programme_.initialiser();
    g.prenomeleve.clear();
    g.nomeleve.clear();
    g.rangliste = 0;
    g.numsequence = -1;
    g.enregistrer = 0;
    g.choixmotslivres = -1;
    MDI1& fenetre = programme_.fenetre();
    fenetre.fermerecran(ecrans::resultat);
    programme_.ouvrirecran(ecrans::identification);
    fenetre.fermerecran(ecrans::inscription);
}

// The same buttons change meaning with the mode. In the card modes, 1 and 3 are settled here
// without saving anything, so inscrirecarte and modifiercarte receive just 0, 2 and 4.
void inscription::commande3(int bouton)
{
    // The card's "&Corriger" and "&Annuler".
    if (mode_ <= 1 && bouton == 1) {
        focaliser(Case::prenom);
        return;
    }
    if (mode_ <= 1 && bouton == 3) {
        quitter();
        return;
    }
    switch (mode_) {
    case 0: inscrirecarte(bouton); break;
    case 1: modifiercarte(bouton); break;
    case 2: supprimerinscriptions(bouton); break;
    default: afficherresultats(bouton); break;
    }
}

void inscription::inscrirecarte(int bouton)
{
    Module11& g = programme_.g;
    // Starts at the second box, since the first holds the group number, which is filled while a
    // group is open.
    const bool vide = std::all_of(eleve_.begin() + 1, eleve_.end(), [](QLineEdit* b) { return b->text().isEmpty(); });
    // A blank card does not hold the teacher back from changing group or leaving. A card with even
    // one box filled goes on to the checks and is saved first. The next-registration button gets
    // no such way out and needs a complete card.
    if (bouton != 0 && vide) {
        if (bouton == 2)
            choixgroupe();
        else
            quitter();
        return;
    }
    Carte carte;
    if (!lirecarte(carte))
        return;
    switch (inscrire(g, carte, reessai())) {
    case Issue::doublon:
        informer(messagedoublon(g.finligne), Icone::information);
        focaliser(Case::prenom);
        return;
    case Issue::abandon: focaliser(Case::prenom); return;
    default: break;
    }
    // inscrire has added the new name at the end of g.listenoms, so back() is the one to show; the
    // list puts it in its sorted place.
    liste1_->addItem(versqstring(g.listenoms.back()));
    etiquette3_->setText(versqstring(enteteliste(static_cast<int>(g.listenoms.size()))));
    viderfiche();
    // Tested again after each registration, because this one may have filled the group. It comes
    // before the button's own action, so a full group leads to the choice of a group whichever
    // button was pressed.
    if (static_cast<int>(g.listenoms.size()) >= maximuminscrits) {
        informer(messagecomplet(groupe_, g.finligne), Icone::information);
        choixgroupe();
        return;
    }
    if (bouton == 0)
        montrerfiche();
    else if (bouton == 2)
        choixgroupe();
    else
        quitter();
}

void inscription::choisirnom()
{
    Module11& g = programme_.g;
    const std::vector<int> choisis = choix();
    if (choisis.empty()) {
        informer(aidechoix(" nom", "le", "", "", g.finligne), Icone::information);
        liste2_->setFocus();
        return;
    }
    // On success the learner's data is in g, from which the card is filled below. On failure
    // codeerreur tells a damaged file, 2, from one that is not found.
    if (!lireinscrit(g, g.listefichiers[choisis.front()])) {
        informer(g.codeerreur == 2 ? cp1252(u8"Le fichier de cet utilisateur est abîmé.")
                                   : cp1252(u8"Le fichier de cet utilisateur est introuvable."),
                 Icone::avertissement);
        liste2_->setFocus();
        return;
    }
    // Kept from the reading because modifier takes the old sequence number beside the card's new
    // one.
    sequencelue_ = g.numsequence;
    boite(Case::prenom)->setText(versqstring(g.prenomeleve));
    boite(Case::nom)->setText(versqstring(g.nomeleve));
    boite(Case::sequence)->setText(QString::number(g.numsequence));
    option1_[g.motsrestent ? 0 : 1]->setChecked(true);
    option1_[g.avecquilles ? 2 : 3]->setChecked(true);
    // From here until the card is done with, a press in the list sends the focus back to the card
    // instead of choosing another name.
    modification_ = true;
    activerfiche(true);
    for (QPushButton* b : commande3_)
        b->setEnabled(true);
    for (QPushButton* b : commande4_)
        b->setEnabled(false);
    pardefaut(commande3_[0]);
    focaliser(Case::prenom);
}

// Saves the card, then goes where the button says: 0 back to the names of the same group, 2 to
// another group, 4 out. A result that keeps the teacher on the card returns before that point, so
// the next step is taken only after a write or when nothing had changed.
void inscription::modifiercarte(int bouton)
{
    Module11& g = programme_.g;
    Carte carte;
    if (!lirecarte(carte))
        return;
    switch (modifier(g, carte, sequencelue_, reessai())) {
    case Issue::doublon:
        informer(messagedoublon(g.finligne), Icone::information);
        // The names held in g go back in the boxes in place of the refused ones; the sequence and
        // the answers stay as typed.
        boite(Case::prenom)->setText(versqstring(g.prenomeleve));
        boite(Case::nom)->setText(versqstring(g.nomeleve));
        focaliser(Case::prenom);
        return;
    case Issue::abandon: focaliser(Case::prenom); return;
    case Issue::sansverrou:
        informer(messagesansverrou(g.finligne), Icone::avertissement);
        focaliser(Case::prenom);
        return;
    // The list is filled again because a changed name must show, and its rows must match g's
    // vectors for the next choice.
    case Issue::ecrite: remplirliste(liste2_); break;
    case Issue::inchangee: break;
    }
    if (bouton == 0)
        montrergroupe();
    else if (bouton == 2)
        choixgroupe();
    else
        quitter();
}

void inscription::supprimerinscriptions(int bouton)
{
    Module11& g = programme_.g;
    const std::string fl = g.finligne;
    switch (bouton) {
    case 0: {
        const std::vector<int> choisis = choix();
        if (choisis.empty()) {
            informer(aideinscriptions(fl), Icone::information);
            liste3_->setFocus();
            return;
        }
        if (!demander(cp1252(u8"Désirez-vous supprimer les inscriptions sélectionnées?"))) {
            liste3_->setFocus();
            return;
        }
        const bool complet = supprimerchoisis(g, choisis);
        // Filled again before any message, even when not everything could be deleted, so that the
        // rows agree with g.listenoms for a further choice.
        remplirliste(liste3_);
        if (!complet)
            informer("Impossible de supprimer le(s) inscription(s)", Icone::avertissement);
        liste3_->setFocus();
        return;
    }
    case 1:
        if (!demander(cp1252(u8"Désirez-vous supprimer toutes les inscriptions de ce groupe?"))) {
            liste3_->setFocus();
            return;
        }
        if (!supprimergroupe(g.dossiergroupe)) {
            informer("Impossible de supprimer le(s) inscription(s)", Icone::avertissement);
            liste3_->setFocus();
            return;
        }
        // The open group is gone, so the screen returns to the choice of a group, which also draws
        // the group numbers afresh.
        choixgroupe();
        return;
    case 2: choixgroupe(); return;
    default: quitter(); return;
    }
}

void inscription::supprimertout()
{
    Module11& g = programme_.g;
    // Only the manager destroys every group, whatever enabled the button.
    if (g.niveauacces < 2)
        return;
    if (!demander(cp1252(u8"Cette option permet de détruire tous les groupes.") + g.finligne
                  + cp1252(u8"Désirez-vous supprimer toutes les inscriptions de tous les groupes?"))) {
        eleve_[0]->setFocus();
        return;
    }
    supprimertouslesgroupes(g.dossiereleves);
    // Reads the groups again from the folder, so a group still there shows in the panel.
    choixgroupe();
}

void inscription::afficherresultats(int bouton)
{
    Module11& g = programme_.g;
    // The index of the last name, not the count: 12 learners give 11, and an empty list -1, as
    // dernier does.
    g.compteurs[3] = static_cast<int>(g.listenoms.size()) - 1;
    switch (bouton) {
    case 0:
        if (choix().empty()) {
            informer(aideinscriptions(g.finligne), Icone::information);
            liste3_->setFocus();
            return;
        }
        ouvrirbilan();
        return;
    case 1:
        // Selecting all the rows lets both buttons share ouvrirbilan, which counts the selection.
        liste3_->selectAll();
        ouvrirbilan();
        return;
    case 2: choixgroupe(); return;
    default: quitter(); return;
    }
}

void inscription::ouvrirbilan()
{
    Module11& g = programme_.g;
    g.modebilan = 0;
    // The count is taken from the selection at this moment, so the rows must be chosen before the
    // call. A results screen left from an earlier choice is closed before the new one is opened.
    g.compteurs[2] = static_cast<int>(choix().size());
    programme_.fenetre().fermerecran(ecrans::resultat);
    programme_.ouvrirecran(ecrans::resultat);
}

// Receives the clicks that no control has taken, on the bare screen or on a label.
void inscription::mousePressEvent(QMouseEvent*) { fermerbilan(programme_); }

void inscription::mouseDoubleClickEvent(QMouseEvent*) { fermerbilan(programme_); }

int inscription::dernier() const { return liste3_->count() - 1; }

bool inscription::choisi(int indice) const
{
    // item() gives null for an index outside the list, which counts as not chosen.
    const QListWidgetItem* element = liste3_->item(indice);
    return element && element->isSelected();
}

void inscription::autregroupe() { choixgroupe(); }

void inscription::autreschoix()
{
    liste3_->clearSelection();
    liste3_->setFocus();
}

// Checks the boxes in the card's order and stops at the first bad one, already reported and
// focused by verifiercase; carte is then left untouched. The names are trimmed in the boxes
// themselves, so the screen shows what is passed on.
bool inscription::lirecarte(Carte& carte)
{
    for (Case quelle : {Case::prenom, Case::nom, Case::sequence})
        if (!verifiercase(quelle))
            return false;
    for (Case quelle : {Case::prenom, Case::nom})
        boite(quelle)->setText(boite(quelle)->text().trimmed());
    carte.prenom = verscp1252(boite(Case::prenom)->text());
    carte.nom = verscp1252(boite(Case::nom)->text());
    carte.numsequence = *nombretape(verscp1252(boite(Case::sequence)->text()));
    // Yes is -1 and no is 0; code that reads these fields should test for zero, not for 1.
    carte.motsrestent = option1_[0]->isChecked() ? -1 : 0;
    carte.avecquilles = option1_[2]->isChecked() ? -1 : 0;
    return true;
}

// The one check for the group number and the card's boxes, used by ouvrirgroupe, lirecarte and the
// Enter key. It judges the text in CP1252, the form in which it is passed on.
bool inscription::verifiercase(Case quelle)
{
    const std::string texte = verscp1252(boite(quelle)->text());
    if (caseremplie(quelle, texte, sequences_.valides))
        return true;
    informer(messagecase(quelle, texte, programme_.g.finligne), Icone::information);
    focaliser(quelle);
    return false;
}

// Empties the three boxes but puts the answers back to their defaults, since each question must
// have one.
void inscription::viderfiche()
{
    const Module11& g = programme_.g;
    for (Case quelle : {Case::prenom, Case::nom, Case::sequence})
        boite(quelle)->clear();
    option1_[g.motsrestentdefaut ? 0 : 1]->setChecked(true);
    option1_[g.quillesdefaut ? 2 : 3]->setChecked(true);
}

void inscription::activerfiche(bool actif) { fiche_->setEnabled(actif); }

void inscription::remplirliste(QListWidget* liste)
{
    liste->clear();
    for (const std::string& nom : programme_.g.listenoms)
        liste->addItem(versqstring(nom));
}

// Gives the chosen rows in rising order, as indexes valid for g.listenoms and g.listefichiers.
// Mode 1 yields one at most, its list being of single selection.
std::vector<int> inscription::choix() const
{
    const QListWidget* liste = mode_ == 1 ? liste2_ : liste3_;
    std::vector<int> choisis;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected())
            choisis.push_back(i);
    return choisis;
}

void inscription::focaliser(Case quelle) { boite(quelle)->setFocus(); }

// Leaves a single button of the screen as default, the card's and the top ones included. It is
// also kept in defaut_, because eventFilter clicks it when Enter is pressed in a list.
void inscription::pardefaut(QPushButton* bouton)
{
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setDefault(b == bouton);
    defaut_ = bouton;
}

// Leads on through the card: an answer to the first question moves to the checked answer of the
// second, and an answer to the second moves to the first button, ready for Enter.
void inscription::optionchoisie(int option)
{
    if (!fiche_->isEnabled())
        return;
    if (option < 2)
        option1_[option1_[2]->isChecked() ? 2 : 3]->setFocus();
    else
        commande3_[0]->setFocus();
}

// Gathers what the boxes, options and lists do differently from plain Qt controls. The focus part
// comes first and does not return, so the sequence box still handles its own focus events.
// Returning true consumes the event; what is not dealt with goes to QWidget.
bool inscription::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == boite(Case::sequence) && mode_ <= 1) {
        if (evenement->type() == QEvent::FocusIn) {
            image1_->show();
            image1_->raise();
        } else if (evenement->type() == QEvent::FocusOut) {
            image1_->hide();
        }
    }
    // Text that reaches a box without a key press (the middle button pastes the X11 selection, an
    // input method commits its text) goes through the filter of typed text: a comma or a quote
    // in a name would damage the learner's file.
    for (Case quelle : {Case::groupe, Case::prenom, Case::nom, Case::sequence}) {
        if (objet != boite(quelle))
            continue;
        if (evenement->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(evenement)->button() == Qt::MiddleButton) {
            if (QApplication::clipboard()->supportsSelection())
                taper(quelle, QApplication::clipboard()->text(QClipboard::Selection));
            // Consumed even where there is no selection clipboard, so the box never does a
            // middle-button paste of its own.
            return true;
        }
        if (evenement->type() == QEvent::InputMethod) {
            const QString saisi = static_cast<QInputMethodEvent*>(evenement)->commitString();
            // An empty commit means text still being composed; it goes on to the box so that the
            // composition shows. Committed text is typed here and the event stopped, or it would
            // go in twice.
            if (!saisi.isEmpty()) {
                taper(quelle, saisi);
                return true;
            }
        }
    }
    if (evenement->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    for (Case quelle : {Case::groupe, Case::prenom, Case::nom, Case::sequence})
        if (objet == boite(quelle))
            return touchecase(quelle, touche);
    for (int i = 0; i < 4; ++i) {
        if (objet == option1_[i] && entree(touche)) {
            option1_[i]->setChecked(true);
            // setChecked does not emit clicked, so the move to the next step has to be called
            // here.
            optionchoisie(i);
            return true;
        }
    }
    if ((objet == liste2_ || objet == liste3_) && entree(touche)) {
        // Enter acts as the default button would, but a disabled one is left alone. The key is
        // consumed in both cases.
        if (defaut_ && defaut_->isEnabled())
            defaut_->click();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

// Returns true when the key has been dealt with and false to let the box handle it. In the group
// box Enter opens the group, though not when choixgroupe has disabled the OK button for lack of
// groups.
bool inscription::touchecase(Case quelle, QKeyEvent* touche)
{
    if (quelle == Case::groupe) {
        if (entree(touche)) {
            if (commande1_->isEnabled())
                ouvrirgroupe();
            return true;
        }
    } else if (entree(touche) || touche->key() == Qt::Key_Down) {
        // Moving forward needs a valid box; an invalid one keeps the focus after its message.
        // Moving up, below, makes no check, so the teacher can go back and correct an earlier box
        // first.
        if (!verifiercase(quelle))
            return true;
        if (quelle == Case::sequence)
            option1_[option1_[0]->isChecked() ? 0 : 1]->setFocus();
        else
            focaliser(static_cast<Case>(static_cast<int>(quelle) + 1));
        return true;
    } else if (touche->key() == Qt::Key_Up) {
        if (quelle != Case::prenom)
            focaliser(static_cast<Case>(static_cast<int>(quelle) - 1));
        return true;
    }
    if (touche->matches(QKeySequence::Paste)) {
        taper(quelle, QApplication::clipboard()->text());
        return true;
    }
    const QString texte = touche->text();
    // Backspace, arrows and control shortcuts have no printable text or carry a modifier, and are
    // left to the box. The paste key is caught before this test, which would otherwise let it
    // through unfiltered.
    if (texte.isEmpty() || !texte[0].isPrint() || (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    taper(quelle, texte);
    return true;
}

// Typed or pasted text goes in character by character through the box's filter.
void inscription::taper(Case quelle, const QString& texte)
{
    QLineEdit* champ = boite(quelle);
    const bool chiffres = quelle == Case::groupe || quelle == Case::sequence;
    for (const char c : verscp1252(texte)) {
        // Once the box is full the rest of the text is dropped, unless some of it is selected,
        // since insert then replaces the selection.
        if (champ->text().size() >= champ->maxLength() && !champ->hasSelectedText())
            return;
        // A zero character means refused and is skipped without stopping: "1a2" pasted in a number
        // box gives "12". For names the cursor is looked at again for each character, so only one
        // going in at the start of the box is treated as the first letter.
        const char garde = chiffres ? (c >= '0' && c <= '9' ? c : '\0') : lettrenom(c, champ->cursorPosition() == 0);
        if (garde != '\0')
            champ->insert(versqstring(std::string(1, garde)));
    }
}

void inscription::informer(const std::string& texte, Icone icone) const
{
    boitemessage(versqstring(texte), versqstring(programme_.g.titremessage), icone);
}

bool inscription::demander(const std::string& texte) const
{
    // Every question here deletes: Enter pressed twice must not.
    return boitemessage(versqstring(texte), versqstring(programme_.g.titremessage), Icone::question,
                        Boutons::ouinon, Reponse::non)
        == Reponse::oui;
}

DemandeReessai inscription::reessai() const
{
    // The function keeps a pointer to this screen, so it may be used during the call it is passed
    // to, as with inscrire and modifier, but not stored beyond the screen's life.
    return [this](const std::string& message) {
        return boitemessage(versqstring(message), versqstring(programme_.g.titremessage), Icone::avertissement,
                            Boutons::reessayerannuler)
            == Reponse::reessayer;
    };
}

}
