// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cachecache/vignette.h"

#include "activities/commun/banqueicones.h"
#include "platform/images.h"

#include <QPainter>

namespace norva::cachecache {

// Shows one picture, from a file or from the stock, as an image rendered at the widget's size
// whenever the choice or the size changes, so that painting only copies it.
Vignette::Vignette(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Vignette::choisirimage(const QString& chemin)
{
    chemin_ = chemin;
    dessin_ = -1;
    rendre();
}

void Vignette::choisirdessin(int numero)
{
    // Each choice clears the other source, so `rendre` has at most one to draw.
    chemin_.clear();
    dessin_ = numero >= 0 && numero < banqueicones::nombredessins ? numero : -1;
    setAccessibleName(dessin_ >= 0 ? QString("dessin %1").arg(dessin_) : QString());
    rendre();
}

void Vignette::rendre()
{
    if (!chemin_.isEmpty())
        rendu_ = chargerimage(chemin_, size());
    else if (dessin_ >= 0)
        rendu_ = banqueicones::dessin(dessin_, size());
    else
        rendu_ = QImage();
    update();
}

void Vignette::resizeEvent(QResizeEvent*) { rendre(); }

void Vignette::paintEvent(QPaintEvent*)
{
    // With no picture chosen, or none that could be loaded, the widget stays transparent.
    if (rendu_.isNull())
        return;
    QPainter peintre(this);
    peintre.drawImage(rect(), rendu_);
}

}
