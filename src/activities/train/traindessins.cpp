// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/train/traindessins.h"

#include "platform/images.h"

#include <QPainter>

namespace norva::train {

QString imagetrain() { return ":/activites/train/train.svg"; }

QString imagepiece(int image) { return QString(":/activites/train/voie%1.svg").arg(image); }

QString imageplateau() { return ":/activites/train/plateau.svg"; }

QString imagepointeur() { return ":/activites/train/pointeur.svg"; }

QString imagebouton() { return ":/activites/train/bouton.svg"; }

QString imageetagere() { return ":/activites/train/etagere.svg"; }

Image::Image(const QString& nom, const QString& chemin, QWidget* parent) : QWidget(parent), chemin_(chemin)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::choisirimage(const QString& chemin)
{
    // Choosing the same picture again keeps the one already drawn and asks for no repaint.
    if (chemin == chemin_)
        return;
    chemin_ = chemin;
    // Emptying the image makes its size differ from the widget's, which is what makes paintEvent
    // load the new path.
    rendu_ = QImage();
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    // Loading waits until the first paint, so a widget that stays hidden costs no drawing.
    if (rendu_.size() != size())
        rendu_ = chargerimage(chemin_, size());
    QPainter peintre(this);
    peintre.drawImage(0, 0, rendu_);
}

}
