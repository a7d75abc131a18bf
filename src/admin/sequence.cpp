// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/sequence.h"

#include "admin/editeurs.h"
#include "admin/enregistrementsequence.h"
#include "admin/sequencesaisie.h"
#include "core/mdi1.h"
#include "core/nomsecrans.h"
#include "core/programme.h"
#include "learner/sequences.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/minuterie.h"
#include "platform/polices.h"
#include "platform/texte.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include <functional>

namespace norva {
namespace {

// Edits lesson sequences in a screen with two states: choosing a number, then editing the title
// and lessons of the opened sequence. montrerchoix sets the first state, ouvrirsequence the
// second, and montrerlecons reveals the lesson box once the title is confirmed. The visibility of
// liste1_ tells eventFilter which state holds. ouverte_ keeps the sequence as read at opening and
// goes, with the typed text, to enregistrersequenceouverte when saving. Moving to a neighbour or
// back to the choice saves first.
const QColor fondaide(0, 0, 160);

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The title is stored in Windows-1252: a character it cannot hold is refused as it is typed.
class FiltreTitre : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& saisie, int&) const override
    {
        // The text is converted to Windows-1252 and back; a character lost on the way comes back
        // different and the entry is refused. An accented "é" passes, a Greek omega does not.
        return versqstring(verscp1252(saisie)) == saisie ? Acceptable : Invalid;
    }
};

// The lesson box: every character typed or pasted goes through the typing rules of a lesson
// list; Enter types nothing.
class BoiteLecons : public QPlainTextEdit {
public:
    // The box only reports a number with too many digits through this callback; the screen decides
    // on the message.
    BoiteLecons(QWidget* parent, std::function<void()> tropdechiffres)
        : QPlainTextEdit(parent), tropdechiffres_(std::move(tropdechiffres))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        const int touche = evenement->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            return;
        // Only a single printable character without Ctrl or Alt goes through the lesson rules.
        // Arrows, Backspace and shortcuts keep their usual effect, and a paste comes back through
        // insertFromMimeData.
        const bool caractere = evenement->text().size() == 1 && evenement->text()[0].isPrint()
                               && !(evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!caractere) {
            QPlainTextEdit::keyPressEvent(evenement);
            return;
        }
        taper(evenement->text());
    }

    // Pasted text goes in as if typed, up to a number of too many digits.
    void insertFromMimeData(const QMimeData* source) override
    {
        // Each accepted character is in the text before the next one is judged. Line breaks are
        // not printable and are skipped, other refused characters are dropped, and stopping at the
        // first number too long keeps the message from being repeated.
        for (QChar c : source->text())
            if (c.isPrint() && taper(QString(c)) == Verdict::tropdechiffres)
                return;
    }

private:
    Verdict taper(const QString& caractere)
    {
        // A typed character replaces the selection: the rules see the text without it.
        QTextCursor curseur = textCursor();
        const QString tout = toPlainText();
        const int debut = curseur.selectionStart();
        // With "12 34" in the box, "34" selected and 5 typed, the rules receive "12 " and position
        // 3.
        const std::string texte = verscp1252(tout.left(debut) + tout.mid(curseur.selectionEnd()));
        const std::string octet = verscp1252(caractere);
        // A "?" that was not typed as such stands for a character Windows-1252 cannot hold. It is
        // passed as a null character, so that it is not mistaken for a real question mark.
        const char touche = octet == "?" && caractere != u"?" ? '\0' : octet[0];
        const Frappe frappe = frappelecon(texte, static_cast<std::size_t>(debut), touche);
        if (frappe.verdict == Verdict::tropdechiffres)
            tropdechiffres_();
        // The character inserted is the one given back by the rules, not the one typed. On a
        // refusal neither the text nor the selection changes.
        if (frappe.verdict == Verdict::acceptee) {
            curseur.insertText(QString(QChar(frappe.caractere)));
            // textCursor() returns a copy, so the box's own cursor has to be set for the next
            // character to follow this one.
            setTextCursor(curseur);
        }
        return frappe.verdict;
    }

    std::function<void()> tropdechiffres_;
};

// The blue panel recalling the activity letters: a heading, then two columns.
class PanneauAide : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), fondaide);
        peintre.setPen(Qt::white);
        peintre.setFont(font());
        const QFontMetrics mesures(font());
        const int colonne = mesures.averageCharWidth();
        const int pas = mesures.height();
        // drawText takes a baseline: half a line of margin, then the ascent.
        int y = pas / 2 + mesures.ascent();
        peintre.drawText(2 * colonne, y, versqstring(enteteaide()));
        // The lines start 300 design twips lower (20 of the panel's 128 design pixels).
        y += height() * 20 / 128;
        for (const LigneAide& ligne : lignesaide()) {
            peintre.drawText(2 * colonne, y, versqstring(ligne.gauche));
            peintre.drawText(width() / 2, y, versqstring(ligne.droite));
            y += pas;
        }
    }
};

}

sequence::sequence(Programme& programme, QWidget* zone)
    : QWidget(zone), programme_(programme), minuterie1_(new Minuterie(this, "Minuterie1"))
{
    setObjectName(ecrans::sequence.qnom());
    setGeometry(0, 0, 640, 480);

    auto etiquette = [this](const QString& nom, const QRect& place, double points = 9, bool gras = true) {
        return etiquetteediteur(this, nom, place, points, gras);
    };
    auto bouton = [this](const QString& nom, const char* legende, const QRect& place) {
        return boutonediteur(this, nom, u(legende), place);
    };

    etiquette6_ = etiquette("Etiquette6", {24, 16, 240, 20});
    etiquette6_->setText(u("Numéro des séquences"));
    liste1_ = new QComboBox(this);
    liste1_->setObjectName("Liste1");
    liste1_->setGeometry(24, 40, 110, 26);
    liste1_->setFont(policeediteur(10));
    liste1_->setMaxVisibleItems(16); // 5400 twips of list
    // The item at index 0 is sequence 1, so the number is everywhere the index plus 1.
    for (int n = 1; n <= nombresequences; ++n)
        liste1_->addItem(QString::number(n));
    liste1_->installEventFilter(this);
    commande1_ = bouton("Commande1", "&Choisir", {144, 40, 110, 26});
    commande1_->setDefault(true);

    etiquette2_[0] = etiquette("Etiquette2(0)", {288, 16, 328, 20});
    titre_ = new QLineEdit(this);
    titre_->setObjectName("Texte1(0)");
    titre_->setGeometry(288, 40, 328, 26);
    titre_->setFont(policeediteur(10));
    // A title fills a slot of fixed width in the stored text, so the field accepts no more
    // characters than the slot holds.
    titre_->setMaxLength(largeurtitre);
    titre_->setValidator(new FiltreTitre(titre_));
    titre_->installEventFilter(this);
    etiquette1_ = etiquette("Etiquette1", {288, 68, 328, 30}, 8, false);
    etiquette1_->setText(u("Après avoir écrit le titre de la séquence, appuyer sur «ENTER»."));
    etiquette1_->setWordWrap(true);
    etiquette1_->hide();

    lecons_ = new BoiteLecons(this, [this] {
        boitemessage(versqstring(messagetropdechiffres(programme_.g.finligne)),
                     versqstring(programme_.g.titremessage), Icone::avertissement);
    });
    lecons_->setObjectName("Texte1(1)");
    lecons_->setGeometry(24, 104, 400, 186);
    lecons_->setFont(police("Times New Roman", 12));
    lecons_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Also runs when the program fills the box, so the count follows any change of text.
    connect(lecons_, &QPlainTextEdit::textChanged, this, &sequence::compter);
    etiquette2_[2] = etiquette("Etiquette2(2)", {24, 294, 400, 18}, 8);
    etiquette2_[2]->setText(u("Une séquence peut contenir 400 leçons."));
    etiquette2_[1] = etiquette("Etiquette2(1)", {24, 314, 400, 18}, 8);

    image1_ = new PanneauAide(this);
    image1_->setObjectName("Image1");
    image1_->setGeometry(24, 340, 592, 128);
    image1_->setFont(policeediteur(8, true));

    // The empty first caption lets ranks 1 to 6 serve directly as indexes of commande3_; rank 0
    // has no button.
    const char* legendes[] = {"",
                              "Lire la séquence &suivante",
                              "Lire la séquence &précédente",
                              "&Choisir une autre séquence",
                              "S&upprimer cette séquence",
                              "&Enregistrer et quitter",
                              "&Quitter sans enregistrer"};
    for (int i = 1; i <= 6; ++i)
        commande3_[i] = bouton(QString("Commande3(%1)").arg(i), legendes[i], {440, 104 + 36 * (i - 1), 176, 30});

    connect(commande1_, &QPushButton::clicked, this, &sequence::ouvrirsequence);
    // Connected after the list has been filled: the first item added becomes the current one, and
    // the signal would otherwise call afficherchoisie before titres_ has been read.
    connect(liste1_, &QComboBox::currentIndexChanged, this, &sequence::afficherchoisie);
    connect(commande3_[1], &QPushButton::clicked, this, [this] { voisine(1); });
    connect(commande3_[2], &QPushButton::clicked, this, [this] { voisine(-1); });
    // The save comes first, since montrerchoix replaces the title field with the stored one.
    connect(commande3_[3], &QPushButton::clicked, this, [this] {
        enregistrersequence();
        montrerchoix();
    });
    connect(commande3_[4], &QPushButton::clicked, this, &sequence::supprimer);
    connect(commande3_[5], &QPushButton::clicked, this, [this] { quitter(true); });
    connect(commande3_[6], &QPushButton::clicked, this, [this] { quitter(false); });
    connect(minuterie1_, &Minuterie::tic, this, &sequence::montrerchoix);
}

void sequence::charger()
{
    ouvrirediteur(programme_, this, ecrans::sequence.code(), u("Créer ou modifier des séquences de leçons"));

    show();
    // The first display comes from the timer's tick, once the screen is shown; montrerchoix stops
    // the timer itself.
    minuterie1_->setintervalle(1);
    minuterie1_->setactif(true);
}

void sequence::montrerchoix()
{
    minuterie1_->setactif(false);
    image1_->hide();
    // Stops at 5: the sixth button, which quits without saving, is available in both states.
    for (int i = 1; i <= 5; ++i)
        commande3_[i]->hide();
    lecons_->hide();
    etiquette2_[2]->hide();
    etiquette2_[1]->clear();

    etiquette6_->show();
    liste1_->show();
    commande1_->show();
    // Read again at each return to the choice, so that titles saved meanwhile appear in the list's
    // title field.
    titres_ = liresequence(programme_.g, 1, largeurtitres);
    if (liste1_->currentIndex() < 0)
        liste1_->setCurrentIndex(0);
    // Called directly, because the list sends no signal when its index has not changed.
    afficherchoisie();
    liste1_->setFocus();
}

void sequence::afficherchoisie()
{
    const int n = liste1_->currentIndex() + 1;
    etiquette2_[0]->setText(u("Titre de la séquence") + " " + QString::number(n));
    // Titles follow one another in slots of equal width: sequence 3 starts after two slots.
    // titres_ must reach that position, as substr throws when the start lies beyond the end.
    const std::string slot = titres_.substr(static_cast<std::size_t>(largeurtitre) * (n - 1), largeurtitre);
    titre_->setText(versqstring(sansespaces(slot)));
}

void sequence::ouvrirsequence()
{
    // From here on numero_ names the sequence being edited; saving and moving rely on it and not
    // on the list.
    numero_ = liste1_->currentIndex() + 1;
    afficherchoisie();
    etiquette6_->hide();
    liste1_->hide();
    commande1_->hide();
    etiquette2_[1]->clear();
    // The lesson box stays hidden until Enter or Down in the title calls montrerlecons.
    lecons_->hide();
    etiquette2_[2]->hide();
    // The sequence as the disk holds it now, another computer's title included.
    ouverte_ = sequencestockee(programme_.g, numero_);
    // The title takes the first largeurtitre bytes of the sequence and the lessons all the rest.
    titre_->setText(versqstring(sansespaces(ouverte_.substr(0, largeurtitre))));
    lecons_->setPlainText(versqstring(textesequence(ouverte_.substr(largeurtitre))));
    for (int i = 1; i <= 5; ++i) {
        commande3_[i]->show();
        commande3_[i]->setEnabled(true);
    }
    // Sequences 1 to 20 cannot be deleted from this screen.
    commande3_[4]->setEnabled(numero_ > 20);
    // Disabling the buttons at both ends is what keeps voisine within the list; it makes no check
    // of its own.
    commande3_[2]->setEnabled(numero_ > 1);
    commande3_[1]->setEnabled(numero_ < nombresequences);
    // The list is already hidden, so this focus makes eventFilter show the hint under the title.
    titre_->setFocus();
}

void sequence::montrerlecons()
{
    image1_->show();
    lecons_->show();
    etiquette2_[2]->show();
    compter();
    lecons_->setFocus();
}

void sequence::compter()
{
    etiquette2_[1]->setText(versqstring(etiquettecompte(compterlecons(verscp1252(lecons_->toPlainText())))));
}

void sequence::enregistrersequence()
{
    Module11& g = programme_.g;
    // The last argument is asked whether to try again after a message: true means the user chose
    // to retry, false that he cancelled.
    enregistrersequenceouverte(g, numero_, titres_, ouverte_, verscp1252(titre_->text()),
                               verscp1252(lecons_->toPlainText()), [&](const std::string& message) {
                                   return boitemessage(versqstring(message), versqstring(g.titremessage),
                                                       Icone::avertissement, Boutons::reessayerannuler)
                                          == Reponse::reessayer;
                               });
}

void sequence::voisine(int pas)
{
    // Saving must come before the index changes, because that change makes afficherchoisie
    // overwrite the typed title. With sequence 5 open and a step of 1, index 5 is selected, which
    // is sequence 6.
    enregistrersequence();
    liste1_->setCurrentIndex(numero_ - 1 + pas);
    ouvrirsequence();
}

void sequence::supprimer()
{
    const Module11& g = programme_.g;
    // The default answer is No, so a hasty Enter deletes nothing.
    const Reponse reponse = boitemessage(u("Désirez-vous effacer cette séquence de leçons?"), versqstring(g.titremessage),
                                         Icone::question, Boutons::ouinon, Reponse::non);
    if (reponse == Reponse::oui) {
        // Deleting is an ordinary save with an empty lesson box; the title field is not touched
        // here.
        lecons_->clear();
        enregistrersequence();
    }
    titre_->setFocus();
}

void sequence::quitter(bool enregistrer)
{
    if (enregistrer)
        enregistrersequence();
    programme_.ouvrirecran(ecrans::identification);
    programme_.fenetre().fermerecran(ecrans::sequence);
}

bool sequence::eventFilter(QObject* objet, QEvent* evenement)
{
    // A visible list means that a sequence is still being chosen; hidden, that one is open.
    const bool choix = liste1_->isVisible();
    if (objet == titre_) {
        // Focus events only switch the hint and then go on to the field, which still needs them.
        if (evenement->type() == QEvent::FocusIn)
            etiquette1_->setVisible(!choix);
        else if (evenement->type() == QEvent::FocusOut)
            etiquette1_->hide();
        else if (evenement->type() == QEvent::MouseButtonPress && choix) {
            // While choosing, a click on the title opens the selected sequence instead of placing
            // the cursor. The click is consumed, as ouvrirsequence gives the focus itself.
            ouvrirsequence();
            return true;
        } else if (evenement->type() == QEvent::KeyPress && !choix) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            // Enter or Down confirms the title and leads to the lessons.
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Down) {
                montrerlecons();
                return true;
            }
        }
    } else if (objet == liste1_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            ouvrirsequence();
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

}
