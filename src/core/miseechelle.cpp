// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/miseechelle.h"

#include "platform/arrondi.h"
#include "platform/boutonoption.h"
#include "platform/surface.h"

#include <QEvent>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace norva {
namespace {

int grandir(int valeur, double echelle) { return arrondi(valeur * echelle); }

void grandirwidget(QWidget* w, double echelle)
{
    const QRect r = w->geometry();
    w->setGeometry(grandir(r.x(), echelle), grandir(r.y(), echelle), grandir(r.width(), echelle),
                   grandir(r.height(), echelle));
    // Only fonts set on the widget itself are enlarged. A font sized in pixels reports a point
    // size of -1 and keeps its size.
    if (w->testAttribute(Qt::WA_SetFont)) {
        QFont police = w->font();
        if (police.pointSizeF() > 0)
            police.setPointSizeF(police.pointSizeF() * echelle);
        w->setFont(police);
    }
}

// An option's mark as tall as its letters, never smaller than a child's click; a screen that
// wants another size names it in design pixels in the property "coteoption".
int coteoption(QRadioButton* option, double echelle)
{
    const QVariant voulu = option->property("coteoption");
    if (voulu.isValid())
        return grandir(voulu.toInt(), echelle);
    return std::max(grandir(14, echelle), option->fontMetrics().height() * 4 / 5);
}

}

void mettreaechelle(QWidget* ecran, double echelle)
{
    grandirwidget(ecran, echelle);
    for (QWidget* controle : ecran->findChildren<QWidget*>())
        grandirwidget(controle, echelle);
    for (QRadioButton* option : ecran->findChildren<QRadioButton*>())
        dessinerboutonoption(option, coteoption(option, echelle));
}

// Keeps a screen at the top of the main window and centred while the window takes its size
// (a window shown full screen gets its final size only once the system has placed it).
class Centreur : public QObject {
public:
    // Owned by the screen, so it goes away with it and needs no other care.
    explicit Centreur(QWidget* ecran) : QObject(ecran), ecran_(ecran)
    {
        ecran->parentWidget()->installEventFilter(this);
        centrer();
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == ecran_->parentWidget() && evenement->type() == QEvent::Resize)
            centrer();
        // The event is only watched: the parent still handles its own resizing.
        return false;
    }

private:
    void centrer() { ecran_->move((ecran_->parentWidget()->width() - ecran_->width()) / 2, 0); }

    QWidget* ecran_;
};

void placerecran(QWidget* ecran)
{
    // The property marks a screen already placed, so a second call adds no second helper.
    if (!ecran->parentWidget() || ecran->property("centre").toBool())
        return;
    ecran->setProperty("centre", true);
    new Centreur(ecran);
}

void peindrefond(QWidget* widget, std::uint32_t couleur)
{
    widget->setAutoFillBackground(true);
    QPalette fond = widget->palette();
    fond.setColor(QPalette::Window, versqcolor(couleur));
    widget->setPalette(fond);
}

}
