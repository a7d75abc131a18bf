// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/pecheur/pecheurdessins.h"

#include "platform/surface.h"

#include <QPainter>

#include <algorithm>

namespace norva::pecheur {

QString imagescene() { return ":/activites/pecheur/scene.svg"; }

QString imageeau() { return ":/activites/pecheur/eau.svg"; }

QString imagepoisson() { return ":/activites/pecheur/poisson.svg"; }

QString imagehamecon() { return ":/activites/pecheur/hamecon.svg"; }

QString imagepanier() { return ":/activites/pecheur/panier.svg"; }

QString imageprise() { return ":/activites/pecheur/prise.svg"; }

Ligne::Ligne(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
}

void Ligne::tracer(QPoint de, QPoint a, int epaisseur)
{
    de_ = de;
    a_ = a;
    epaisseur_ = epaisseur;
    setGeometry(parentWidget()->rect());
    update();
}

void Ligne::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(QColor(20, 20, 20), epaisseur_, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(de_, a_);
}

// The segment is drawn in black on a strip of three rows around the one scanned, so that the
// point found is the pixel the scene's own drawing would blacken.
int croisement(QPoint de, QPoint a, int y, int gauche, int droite)
{
    const QPoint decalage(0, y - 1);
    Surface bande(droite + 1, 3, 0xFFFFFF);
    bande.ligne(de - decalage, a - decalage, 0x000000);
    for (int x = std::max(gauche, 0); x <= droite; ++x)
        if (bande.couleurpoint(QPoint(x, 1)) == 0x000000)
            return x;
    return 0;
}

}
