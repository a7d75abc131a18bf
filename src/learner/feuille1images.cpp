/*
 * Renders an SVG to fit the widget, straight to the screen for the normal look, or through an
 * off-screen image when a button needs its pixels altered; mouse events flip one pressed flag that
 * painting reads.
 */
#include "learner/feuille1images.h"

#include <QMouseEvent>
#include <QPainter>

namespace norva {

ImageSvg::ImageSvg(const QString& chemin, QWidget* parent) : QWidget(parent), rendu_(chemin) {}

QImage ImageSvg::rendu()
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // An opaque base matters to the button: Grayscale8 has no alpha, so bare areas would turn
    // black, and inversion would miss them.
    image.fill(parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole()) : Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    rendu_.render(&peintre, QRectF(image.rect()));
    return image;
}

void ImageSvg::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    rendu_.render(&peintre, QRectF(rect()));
}

ImageBouton::ImageBouton(const QString& chemin, QWidget* parent) : ImageSvg(chemin, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ImageBouton::paintEvent(QPaintEvent* evenement)
{
    if (!enfonce_ && isEnabled()) {
        ImageSvg::paintEvent(evenement);
        return;
    }
    QPainter peintre(this);
    // Tested before the pressed look, so a button disabled while held down shows faded, not
    // inverted.
    if (!isEnabled()) {
        peintre.setOpacity(0.3);
        peintre.drawImage(0, 0, rendu().convertToFormat(QImage::Format_Grayscale8));
        return;
    }
    QImage image = rendu();
    image.invertPixels();
    peintre.drawImage(0, 0, image);
}

void ImageBouton::inverser()
{
    enfonce_ = !enfonce_;
    update();
}

void ImageBouton::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton)
        inverser();
}

void ImageBouton::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton)
        inverser();
}

void ImageBouton::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton || !enfonce_)
        return;
    // Flag cleared before the signal, so slots see the button already up; the pointer's position
    // is not checked.
    inverser();
    emit relache();
}

}
