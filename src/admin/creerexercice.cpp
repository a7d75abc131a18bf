// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/creerexercice.h"

#include "admin/editeurs.h"
#include "admin/enregistrementlecon.h"
#include "core/catalogue.h"
#include "core/mdi1.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "learner/banquelecons.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/texte.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace norva {

// An item box: Enter types nothing, and Enter and the arrows up and down go to the editor; what
// is typed or pasted keeps to the lesson's item width and to the characters the bank can store,
// line breaks becoming spaces.
class BoiteItem : public QPlainTextEdit {
public:
    BoiteItem(QWidget* parent, std::function<void(int touche)> touche)
        : QPlainTextEdit(parent), touche_(std::move(touche))
    {
        // Tab moves to the next widget instead of typing a tab into the item.
        setTabChangesFocus(true);
    }

    // The limit applies to what is typed or pasted from then on; a text set with setPlainText does
    // not pass through inserer and is not cut.
    void setlongueurmax(int longueur) { longueurmax_ = longueur; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        const int touche = evenement->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Up || touche == Qt::Key_Down) {
            touche_(touche);
            return;
        }
        // Keys held with Ctrl or Alt, and those without printable text such as Backspace, go to
        // the base class, so the usual editing shortcuts still work; a paste comes back through
        // insertFromMimeData and meets the same limits.
        const bool caractere = !evenement->text().isEmpty() && evenement->text()[0].isPrint()
                               && !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (caractere)
            inserer(evenement->text());
        else
            QPlainTextEdit::keyPressEvent(evenement);
    }

    void insertFromMimeData(const QMimeData* source) override { inserer(source->text()); }

private:
    void inserer(const QString& texte)
    {
        QTextCursor curseur = textCursor();
        // The selection will be replaced, so its length counts as free room: with a limit of 20,
        // 18 characters present and 5 of them selected, 20 - (18 - 5) leaves 7.
        const int restant = longueurmax_ - (toPlainText().size() - (curseur.selectionEnd() - curseur.selectionStart()));
        QString retenu;
        for (QChar c : texte) {
            if (c == '\n' || c == '\r' || c == '\t' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = ' ';
            // A character is kept only if it comes back unchanged from Windows-1252, which drops
            // what the bank's encoding cannot hold.
            if (c.isPrint() && versqstring(verscp1252(QString(c))) == QString(c))
                retenu += c;
        }
        // The room is negative when the box was filled with a text longer than the limit; nothing
        // more is then taken.
        retenu.truncate(std::max(0, restant));
        // Leaving before insertText keeps the selection, which inserting an empty text would
        // delete.
        if (retenu.isEmpty())
            return;
        curseur.insertText(retenu);
        setTextCursor(curseur);
    }

    std::function<void(int)> touche_;
    int longueurmax_ = 20;
};

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}

creerexercice::creerexercice(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::creerexercice.qnom());
    setGeometry(0, 0, 640, 480);

    const QRect entetes[] = {{16, 8, 150, 26}, {176, 8, 300, 26}, {486, 8, 138, 26}};
    for (int i = 0; i < 3; ++i) {
        etiquette2_[i] = etiquetteediteur(this, QString("Etiquette2(%1)").arg(i), entetes[i]);
        etiquette2_[i]->setAlignment(Qt::AlignCenter);
        etiquette2_[i]->setStyleSheet("color: white; border: 1px solid white;");
    }

    etiquette6_ = etiquetteediteur(this, "Etiquette6", {16, 56, 230, 20});
    etiquette6_->setText(u("Numéro des leçons"));
    liste1_ = new QComboBox(this);
    liste1_->setObjectName("Liste1");
    liste1_->setGeometry(16, 80, 110, 26);
    liste1_->setFont(policeediteur(10));
    liste1_->setEditable(true);
    liste1_->setInsertPolicy(QComboBox::NoInsert);
    liste1_->setMaxVisibleItems(16);
    // The validator only limits the typing to five digits and also lets the box be empty; whether
    // the lesson exists is checked in choisir.
    liste1_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), liste1_));
    // Both the list and its inner line edit are watched, because either can be the object that
    // receives the key or the double click handled in eventFilter.
    liste1_->installEventFilter(this);
    liste1_->lineEdit()->installEventFilter(this);
    commande1_ = boutonediteur(this, "Commande1", u("&Choisir"), {136, 80, 110, 26});
    commande1_->setDefault(true);

    for (int i = 0; i < itemsparpage; ++i) {
        cadre1_[i] = new QGroupBox(this);
        cadre1_[i]->setObjectName(QString("Cadre1(%1)").arg(i));
        cadre1_[i]->setGeometry(16, 42 + 66 * i, 420, 62);
        cadre1_[i]->setFont(policeediteur(8, true));
        cadre1_[i]->setStyleSheet("QGroupBox { color: white; }");
        // The index is captured by value, so each box reports its own position to toucheitem after
        // the loop has ended.
        texte2_[i] = new BoiteItem(cadre1_[i], [this, i](int touche) { toucheitem(i, touche); });
        texte2_[i]->setObjectName(QString("Texte2(%1)").arg(i));
        texte2_[i]->setGeometry(8, 18, 404, 40);
        texte2_[i]->setFont(policeediteur(9));
        texte2_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    etiquette7_ = etiquetteediteur(this, "Etiquette7", {16, 376, 608, 96});
    etiquette7_->setWordWrap(true);
    etiquette7_->setMargin(8);

    const char* legendes[] = {"",
                              "Présenter les 5 items &suivants",
                              "Présenter les 5 items &précédents",
                              "&Choisir une autre leçon",
                              "&Enregistrer et quitter",
                              "&Quitter sans enregistrer"};
    // Buttons are numbered from 1 like their captions; entry 0 stays null, so loops over
    // commande3_ must start at 1.
    for (int i = 1; i <= 5; ++i)
        commande3_[i] = boutonediteur(this, QString("Commande3(%1)").arg(i), u(legendes[i]),
                                      {448, 50 + 40 * (i - 1), 176, 32}, 8);

    // Nothing but the header shows before the choice.
    for (QGroupBox* cadre : cadre1_)
        cadre->hide();
    // Button 5 is left out of this loop, so the teacher can quit before choosing a lesson.
    for (int i = 1; i <= 4; ++i)
        commande3_[i]->hide();
    etiquette7_->hide();

    connect(commande1_, &QPushButton::clicked, this, &creerexercice::choisir);
    connect(liste1_, &QComboBox::currentTextChanged, this, &creerexercice::afficherchoisie);
    connect(commande3_[1], &QPushButton::clicked, this, [this] { paginer(1); });
    connect(commande3_[2], &QPushButton::clicked, this, [this] { paginer(-1); });
    // The choice comes back only if the page was accepted and written; otherwise the page stays
    // open.
    connect(commande3_[3], &QPushButton::clicked, this, [this] {
        if (enregistrerpage())
            montrerchoix();
    });
    connect(commande3_[4], &QPushButton::clicked, this, &creerexercice::enregistreretquitter);
    connect(commande3_[5], &QPushButton::clicked, this, &creerexercice::quitter);
    connect(minuterie1_, &Minuterie::tic, this, &creerexercice::montrerchoix);
}

void creerexercice::charger()
{
    ouvrirediteur(programme_, this, ecrans::creerexercice.code(), u("Modifier des leçons"));

    Module11& g = programme_.g;
    g.numlecon = 1;
    placerlecon(g, false);
    // With 0 as the current lesson, leconproposee answers 1, so the first choice proposes lesson
    // 1.
    g.numlecon = 0;
    {
        // Filling the list selects nothing yet: the choice proposes its lesson when it shows.
        const QSignalBlocker bloqueur(liste1_);
        for (int n = 1; n <= g.nblecons; ++n)
            liste1_->addItem(QString::number(n));
    }

    show();
    // montrerchoix runs on the first tick and stops the timer itself, so it is not called again by
    // it.
    minuterie1_->setintervalle(1);
    minuterie1_->setactif(true);
}

// Reached from the timer when the screen opens and from button 3 after a successful save. It
// undoes what choisir showed, then proposes the next lesson: 8 after lesson 7 of 50, and 1 after
// lesson 50.
void creerexercice::montrerchoix()
{
    minuterie1_->setactif(false);
    const Module11& g = programme_.g;
    for (QGroupBox* cadre : cadre1_)
        cadre->hide();
    for (int i = 1; i <= 4; ++i)
        commande3_[i]->hide();
    etiquette7_->hide();

    etiquette2_[0]->setText(versqstring(entetelecons(g.nblecons)));
    etiquette2_[1]->setText(versqstring(enteteactivite(g.activite)));
    etiquette6_->show();
    liste1_->show();
    commande1_->show();
    const int proposee = leconproposee(g.numlecon, g.nblecons);
    // List indexes start at 0 and lessons at 1. Setting the index it already has would send no
    // change signal, so afficherchoisie is then called directly.
    if (liste1_->currentIndex() == proposee - 1)
        afficherchoisie();
    else
        liste1_->setCurrentIndex(proposee - 1);
    liste1_->setFocus();
}

// Runs at each change of the list's text, also in the middle of typing, so numlecon may be outside
// the activity's lessons here; choisir tests it before anything is read.
void creerexercice::afficherchoisie()
{
    Module11& g = programme_.g;
    g.numlecon = numerotape(verscp1252(liste1_->currentText()));
    placerlecon(g, false);
    etiquette2_[2]->setText(versqstring(enteteitems(fiche(g.activite).nbitems)));
}

void creerexercice::choisir()
{
    Module11& g = programme_.g;
    g.numlecon = numerotape(verscp1252(liste1_->currentText()));
    if (g.numlecon < 1 || g.numlecon > g.nblecons) {
        boitemessage(versqstring(messagechoix(g.nblecons, g.finligne)), versqstring(g.titremessage),
                     Icone::avertissement);
        liste1_->setFocus();
        return;
    }
    lirelecon(g);
    // The bytes are kept straight after the reading, before an item can be changed, because
    // enregistrerlecon later hands them over as the state the editor started from.
    ouverte_ = enregistrementlecon(g);
    // On a failed reading the function leaves before hiding the choice, so another number can be
    // picked at once.
    if (g.codeerreur != 0) {
        boitemessage(versqstring(cp1252(u8"Impossible de lire cette leçon dans le fichier «LECONS.LEC».")),
                     versqstring(g.titremessage), Icone::avertissement);
        liste1_->setFocus();
        return;
    }
    etiquette6_->hide();
    liste1_->hide();
    commande1_->hide();
    etiquette2_[0]->setText(versqstring(entetelecon(g.numlecon)));
    // The item width belongs to the lesson just read, so the boxes take it before the teacher can
    // type in them.
    for (BoiteItem* boite : texte2_)
        boite->setlongueurmax(g.largeuritem);
    montrerconsignes();
    etiquette7_->show();
    for (QGroupBox* cadre : cadre1_)
        cadre->show();
    for (int i = 1; i <= 4; ++i)
        commande3_[i]->show();
    montrerpage(1);
}

// Replaces the contents of the five boxes without saving them, so a caller must have saved the
// page first, as paginer does. The start is adjusted by debutpage: with 18 items, asking for 16
// shows 14 to 18, and premier_ keeps 14, the number that saving relies on.
void creerexercice::montrerpage(int premier)
{
    const Module11& g = programme_.g;
    premier_ = debutpage(premier, g.nbitems);
    for (int i = 0; i < itemsparpage; ++i) {
        texte2_[i]->setPlainText(versqstring(sansespaces(g.itemslecon[premier_ + i])));
        cadre1_[i]->setTitle(versqstring(legendeitem(premier_ + i, g.largeuritem)));
    }
    // There is a next page only if an item follows the last one shown: with 10 items, 6 <= 10
    // enables the button on the first page and 11 <= 10 disables it on the second.
    commande3_[1]->setEnabled(premier_ + itemsparpage <= g.nbitems);
    commande3_[2]->setEnabled(premier_ >= 6);
    texte2_[0]->setFocus();
}

Page creerexercice::page() const
{
    Page items;
    for (int i = 0; i < itemsparpage; ++i)
        items[i] = verscp1252(texte2_[i]->toPlainText());
    return items;
}

void creerexercice::montrerconsignes()
{
    etiquette7_->setText(versqstring(consignes(programme_.g.activite, "\n")));
    etiquette7_->setStyleSheet("background: #0000A0; color: white;");
}

void creerexercice::montrerrefus(const std::string& refus)
{
    QString texte = versqstring(refus);
    // The rules separate lines with CR LF, while the label needs a plain line feed;
    // montrerconsignes asks for "\n" directly.
    texte.replace("\r\n", "\n");
    etiquette7_->setText(texte);
    // The refusal stays in yellow until an accepted check calls montrerconsignes, which restores
    // both the text and the colours.
    etiquette7_->setStyleSheet("background: #FFFF00; color: black;");
}

bool creerexercice::examineritem(int i)
{
    const Examen examen = examiner(programme_.g.activite, verscp1252(texte2_[i]->toPlainText()), premier_ + i);
    if (examen.refus) {
        montrerrefus(*examen.refus);
        return false;
    }
    const QString accepte = versqstring(examen.item);
    // The box is rewritten only when the check changed the item, since setPlainText moves the
    // cursor to the start and clears the undo history.
    if (accepte != texte2_[i]->toPlainText())
        texte2_[i]->setPlainText(accepte);
    montrerconsignes();
    return true;
}

// Enter and Down leave an item only once it is accepted, and go from the fifth box back to the
// first: (4 + 1) % 5 = 0. Up also leaves a blank item unchecked, so the teacher can go back from a
// box not yet filled; in the first box the focus stays.
void creerexercice::toucheitem(int i, int touche)
{
    if (touche == Qt::Key_Up) {
        const bool blanc = sansespaces(verscp1252(texte2_[i]->toPlainText())).empty();
        if ((blanc || examineritem(i)) && i > 0)
            texte2_[i - 1]->setFocus();
        return;
    }
    if (examineritem(i))
        texte2_[(i + 1) % itemsparpage]->setFocus();
}

// The five items are checked before one is stored, so a refusal leaves the lesson in memory as it
// was and puts the focus on the item at fault. Once accepted, the items enter itemslecon under
// their own numbers and the whole lesson is written.
bool creerexercice::enregistrerpage()
{
    Module11& g = programme_.g;
    const ExamenPage examen = examinerpage(g.activite, page(), premier_);
    if (examen.refuse >= 0) {
        montrerrefus(examen.refus);
        texte2_[examen.refuse]->setFocus();
        return false;
    }
    for (int i = 0; i < itemsparpage; ++i) {
        if (versqstring(examen.items[i]) != texte2_[i]->toPlainText())
            texte2_[i]->setPlainText(versqstring(examen.items[i]));
        g.itemslecon[premier_ + i] = examen.items[i];
    }
    montrerconsignes();
    return enregistrerlecon();
}

// A write the bank refuses, or one that would go over another computer's change of the lesson,
// is offered again: giving up keeps the page on screen, nothing of it lost, and the next save
// writes it with the rest of the lesson.
bool creerexercice::enregistrerlecon()
{
    Module11& g = programme_.g;
    placerlecon(g, false);
    // The lambda shows the message it is given and answers true for another try; with false, the
    // save is given up and the focus returns to the first item.
    const bool ecrite = enregistrerleconouverte(g, ouverte_, [&](const std::string& message) {
        return boitemessage(versqstring(message), versqstring(g.titremessage), Icone::avertissement,
                            Boutons::reessayerannuler)
               == Reponse::reessayer;
    });
    if (!ecrite)
        texte2_[0]->setFocus();
    return ecrite;
}

void creerexercice::paginer(int pas)
{
    // The page turns only after a successful save, since montrerpage would overwrite the boxes.
    // From item 6, a step of -1 asks for item 1.
    if (enregistrerpage())
        montrerpage(premier_ + itemsparpage * pas);
}

void creerexercice::enregistreretquitter()
{
    // A blank page is neither checked nor written: the screen just closes. Otherwise a refused
    // item or an abandoned save keeps it open.
    if (pageblanche(page()) || enregistrerpage())
        quitter();
}

// Closes without saving, so callers that want the page kept must save it beforehand. The
// identification screen is opened before this one is closed.
void creerexercice::quitter()
{
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::creerexercice);
}

bool creerexercice::eventFilter(QObject* objet, QEvent* evenement)
{
    const bool liste = objet == liste1_ || objet == liste1_->lineEdit();
    if (liste && evenement->type() == QEvent::MouseButtonDblClick) {
        choisir();
        return true;
    }
    if (liste && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            choisir();
            // Returning true ends the event here, so the list does not handle the same key after
            // choisir.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

}
