// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zoneecrans.h"

#include <QChildEvent>
#include <QPainter>

namespace norva {

// Paints the area black through its palette, then carries the background of a visible, auto-filled
// direct child that ends higher up down to the bottom edge. childEvent puts this object as event
// filter on added widgets; eventFilter then asks for a repaint when one changes place, visibility
// or palette.
ZoneEcrans::ZoneEcrans(QWidget* parent) : QWidget(parent)
{
    setObjectName("zoneecrans");
    setAutoFillBackground(true);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
}

void ZoneEcrans::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    for (QWidget* ecran : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = ecran->geometry();
        // bottom() is the last row inside the child: at top 0 and height 443 it is 442, so in an
        // area 460 high the band starts at row 443 and is 17 rows high.
        if (!ecran->isVisible() || !ecran->autoFillBackground() || place.bottom() >= height() - 1)
            continue;
        peintre.fillRect(QRect(place.left(), place.bottom() + 1, place.width(), height() - place.bottom() - 1),
                         ecran->palette().color(QPalette::Window));
    }
}

void ZoneEcrans::childEvent(QChildEvent* evenement)
{
    if (evenement->added() && evenement->child()->isWidgetType())
        evenement->child()->installEventFilter(this);
    // Also reached when a child is removed, so that its band goes with it.
    update();
    QWidget::childEvent(evenement);
}

bool ZoneEcrans::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objet, evenement);
}

}
