// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motpasrep.h"

#include "core/accesgestion.h"
#include "core/mdi1.h"
#include "core/miseechelle.h"
#include "core/motpasse.h"
#include "core/programme.h"
#include "platform/cp1252.h"
#include "platform/filtresaisie.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace norva {
namespace {

// Password boxes show each character as "*", whatever the platform's habit.
class StyleEtoiles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint indice, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override
    {
        if (indice == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(indice, option, widget, retour);
    }
};

QLabel* etiquette(QWidget* parent, const char* nom, const char* texte, const QRect& place)
{
    auto* label = new QLabel(QString::fromUtf8(texte), parent);
    label->setObjectName(nom);
    label->setGeometry(place);
    label->setWordWrap(true);
    QFont police = label->font();
    police.setPointSizeF(10);
    label->setFont(police);
    return label;
}

}

void filtrermotpasse(QLineEdit* boite)
{
    boite->setMaxLength(static_cast<int>(longueurmotpasse));
    boite->setEchoMode(QLineEdit::Password);
    // Built from the name of the application's style, so the proxy gets a base style of its own;
    // handed the application's style object, it would take ownership of it. setStyle takes no
    // ownership, hence the box as parent, which frees the style with it.
    auto* style = new StyleEtoiles(QApplication::style()->name());
    style->setParent(boite);
    boite->setStyle(style);
    filtrersaisie(boite, [](QChar c, int) {
        const QChar grande = c.toUpper();
        // The range test comes before the cast to one byte, which would otherwise turn U+0141 into
        // 0x41, an "A". A typed "a" gives "A"; "é" becomes "É", code 201, and is refused with a
        // null QChar.
        return grande.unicode() < 128 && caracteremotpasse(static_cast<unsigned char>(grande.unicode())) ? grande
                                                                                                         : QChar();
    });
}

motpasrep::motpasrep(Programme& programme, int niveau)
    : QWidget(programme.fenetre().zoneecrans()), programme_(programme), niveau_(niveau)
{
    setObjectName("motpasrep");
    QWidget* zone = parentWidget();
    setGeometry(zone->rect());
    zone->installEventFilter(this);

    // The box, on the 640 x 480 design: x 2265, y 1620 twips.
    auto* boite = new QFrame(this);
    boite->setObjectName("cadre");
    boite->setGeometry(pixelsdesign(2265), pixelsdesign(1620), 340, 150);
    boite->setStyleSheet("QFrame#cadre { background: #c0c0c0; border: 2px solid #404040; }"
                         "QLabel#titre { background: #000080; color: white; font-weight: bold; }");

    auto* titre = etiquette(boite, "titre", " NORVA", QRect(2, 2, 336, 22));
    titre->setWordWrap(false);
    etiquette(boite, "Etiquette1", "Pour accéder au menu choisi, il faut écrire un mot de passe.",
              QRect(14, 30, 312, 40));
    etiquette(boite, "Etiquette2", "Mot de passe :", QRect(14, 78, 110, 24));

    texte1_ = new QLineEdit(boite);
    texte1_->setObjectName("Texte1");
    texte1_->setGeometry(126, 76, 200, 26);
    QFont police = texte1_->font();
    police.setPointSizeF(11);
    texte1_->setFont(police);
    filtrermotpasse(texte1_);

    const char* const titres[2] = {"&OK", "&Annuler"};
    for (int i = 0; i < 2; ++i) {
        commande1_[i] = new QPushButton(QString::fromUtf8(titres[i]), boite);
        commande1_[i]->setObjectName(QString("Commande1(%1)").arg(i));
        commande1_[i]->setGeometry(96 + 120 * i, 112, 104, 28);
        QFont p = commande1_[i]->font();
        p.setPointSizeF(10);
        commande1_[i]->setFont(p);
        connect(commande1_[i], &QPushButton::clicked, this, [this, i] { repondre(i == 0); });
    }
    commande1_[0]->setDefault(true);

    mettreaechelle(boite, programme.g.echelle);
}

bool motpasrep::focusNextPrevChild(bool suivant)
{
    // Tab stays inside the prompt, as in a dialog box.
    QWidget* ordre[3] = {texte1_, commande1_[0], commande1_[1]};
    int courant = 0;
    for (int i = 0; i < 3; ++i)
        if (ordre[i]->hasFocus())
            courant = i;
    // Going back adds 2, which modulo 3 is one step back: from the text box (0) to "&Annuler" (2).
    // With the focus on none of the three, `courant` stays 0 and Tab goes to "&OK".
    ordre[(courant + (suivant ? 1 : 2)) % 3]->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool motpasrep::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == parentWidget() && evenement->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the area handle its own resize as well.
    return false;
}

// Enter arrives here when the focused child leaves it unhandled, as a QLineEdit does. It then
// counts as "&OK", except with the focus on "&Annuler".
void motpasrep::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape)
        repondre(false);
    else if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter)
        repondre(!commande1_[1]->hasFocus());
    else
        QWidget::keyPressEvent(evenement);
}

void motpasrep::repondre(bool ok)
{
    // The prompt lives on until the event loop deletes it, so a second click or key could still
    // arrive; accesgestion must run only once per prompt.
    if (repondu_)
        return;
    repondu_ = true;
    Module11& g = programme_.g;
    // Cleared first, so that a level granted earlier does not outlive a cancelled prompt.
    g.niveauacces = 0;
    if (ok)
        g.niveauacces = niveauaccorde(g, verscp1252(texte1_->text()));
    programme_.fenetre().reprendremenus();
    hide();
    // Deferred because this runs inside a signal of a child button or a key event of the prompt
    // itself; the members are still valid for the call below.
    deleteLater();
    accesgestion(programme_, niveau_);
}

void ouvrirmotpasrep(Programme& programme, int niveau)
{
    auto* invite = new motpasrep(programme, niveau);
    // Undone in repondre, the path shared by both buttons, Enter and Escape.
    programme.fenetre().suspendremenus();
    invite->show();
    invite->raise();
    // Found by the object name set in the constructor; the two strings must change together.
    invite->findChild<QLineEdit*>("Texte1")->setFocus();
}

}
