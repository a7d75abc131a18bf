// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quilles/quillesdessins.h"

#include "platform/surface.h"

#include <QPainter>

namespace norva::quilles {

// Gives the resource paths of the activity's four pictures and paints the board on which buttons
// and skittles lie.
QString imageeteinte() { return ":/activites/quilles/eteint.svg"; }

QString imageallumee() { return ":/activites/quilles/allume.svg"; }

QString imagequille() { return ":/activites/quilles/quille.svg"; }

QString imageindice() { return ":/activites/quilles/indice.svg"; }

Plateau::Plateau(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    // The board is only a background: mouse events pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Plateau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(versqcolor(cyanclair));
    // The corners follow the board's height, so they keep their proportion at any scale: 24 pixels
    // for a height of 288.
    const double rayon = height() / 12.0;
    peintre.drawRoundedRect(QRectF(rect()), rayon, rayon);
}

}
