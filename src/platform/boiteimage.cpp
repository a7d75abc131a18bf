// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/boiteimage.h"

#include "platform/images.h"

#include <QMouseEvent>
#include <QPainter>

namespace norva {

// Composes the box on surface_ and copies it to the screen when Qt asks for a paint. The setters
// store their value and call redessiner(), which lays down the background, the picture, the
// screen's own drawing and then the pressed look. Fading and cutting out to the picture's shape
// happen only in paintEvent(), so the surface keeps its full content. Mouse events toggle the
// inversion first and emit their signal afterwards, with enfonce_ telling whether the surface is
// inverted at that moment.
BoiteImage::BoiteImage(const QString& nom, QWidget* parent) : QWidget(parent), surface_(1, 1)
{
    setObjectName(nom);
}

void BoiteImage::choisirfond(std::uint32_t couleur)
{
    fond_ = couleur;
    // A colour chosen here ends the following of the parent, which would otherwise overwrite fond_
    // at the next redraw.
    fondparent_ = false;
    redessiner();
}

void BoiteImage::choisirfondparent()
{
    fondparent_ = true;
    redessiner();
}

void BoiteImage::choisirfondtransparent()
{
    transparent_ = true;
    // The surface does not depend on this flag, so a repaint is enough.
    update();
}

void BoiteImage::choisirimage(const QString& chemin, std::optional<QRect> zone)
{
    chemin_ = chemin;
    image_ = QImage();
    // The cached rendering must go: imagecomposee() compares sizes only, and would keep showing
    // the former file in a zone of the same size.
    rendu_ = QImage();
    zone_ = zone;
    redessiner();
}

void BoiteImage::choisirimage(const QImage& image, std::optional<QRect> zone)
{
    // A non-empty path takes precedence over image_, so it is cleared for the loaded picture to
    // show.
    chemin_.clear();
    image_ = image;
    zone_ = zone;
    redessiner();
}

void BoiteImage::choisirdessin(Dessin dessin)
{
    dessin_ = std::move(dessin);
    redessiner();
}

// The background with the picture over it; a picture file is drawn at the size it is shown,
// so that it stays sharp at every scale.
QImage BoiteImage::imagecomposee()
{
    // At least 1x1, since a painter cannot work on an empty image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // The parent's colour is stored in fond_, so that fond() and the surface agree with what is
    // shown.
    if (fondparent_ && parentWidget())
        fond_ = depuisqcolor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    image.fill(versqcolor(fond_));
    const QRect zone = zone_.value_or(image.rect());
    // The file is loaded again only when the size differs: going from 40x40 to 60x60 reloads it, a
    // new caption does not.
    if (!chemin_.isEmpty() && rendu_.size() != zone.size())
        rendu_ = chargerimage(chemin_, zone.size());
    const QImage& dessin = chemin_.isEmpty() ? image_ : rendu_;
    if (!dessin.isNull() && !zone.isEmpty()) {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.drawImage(zone, dessin);
    }
    return image;
}

void BoiteImage::redessiner()
{
    surface_ = Surface(imagecomposee());
    surface_.choisirfond(fond_);
    if (dessin_)
        dessin_(surface_);
    if (enfonce_) {
        // The new surface is not inverted yet, so the flag is cleared first; inverser() then
        // inverts it and sets the flag back to true.
        enfonce_ = false;
        inverser();
    }
    update();
}

// The pressed look: a filled box in inversion mode over the whole box; drawn again, it restores.
void BoiteImage::inverser()
{
    // The surface's mode is put back afterwards, so later drawing does not run in inversion mode.
    const ModeDessin mode = surface_.mode();
    surface_.choisirmode(ModeDessin::inversion);
    surface_.boitepleine(QPoint(0, 0), QPoint(surface_.largeur(), surface_.hauteur()), 0);
    surface_.choisirmode(mode);
    enfonce_ = !enfonce_;
    update();
}

void BoiteImage::relever()
{
    if (enfonce_)
        inverser();
}

QImage BoiteImage::forme() const
{
    QImage forme(surface_.image().size(), QImage::Format_ARGB32_Premultiplied);
    forme.fill(Qt::transparent);
    const QImage& dessin = chemin_.isEmpty() ? image_ : rendu_;
    if (!dessin.isNull()) {
        QPainter peintre(&forme);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.drawImage(zone_.value_or(forme.rect()), dessin);
    }
    return forme;
}

void BoiteImage::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    QImage vue = isEnabled() ? surface_.image() : surface_.image().convertToFormat(QImage::Format_Grayscale8);
    if (transparent_) {
        // The cut needs an alpha channel, which neither the surface's format nor the greyscale one
        // has.
        vue = vue.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter decoupe(&vue);
        // Keeps the view in proportion to the shape's opacity: clear where the shape is clear,
        // unchanged where it is opaque. Anything drawn outside the picture disappears too.
        decoupe.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        decoupe.drawImage(0, 0, forme());
    }
    if (!isEnabled())
        peintre.setOpacity(0.3);
    peintre.drawImage(0, 0, vue);
}

void BoiteImage::resizeEvent(QResizeEvent*) { redessiner(); }

void BoiteImage::changeEvent(QEvent* evenement)
{
    if (evenement->type() == QEvent::PaletteChange && fondparent_)
        redessiner();
    else if (evenement->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(evenement);
}

void BoiteImage::mousePressEvent(QMouseEvent* evenement)
{
    if (!accepte_ || evenement->button() != Qt::LeftButton) {
        // An ignored mouse event goes on to the parent widget.
        evenement->ignore();
        return;
    }
    inverser();
    emit enfoncee();
}

void BoiteImage::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // Qt sends a double click in place of the second press; without this the release that follows
    // would find the box not pressed and do nothing.
    mousePressEvent(evenement);
}

void BoiteImage::mouseReleaseEvent(QMouseEvent* evenement)
{
    // After relever() the box is no longer pressed, so the release that follows emits nothing.
    if (!accepte_ || evenement->button() != Qt::LeftButton || !enfonce_) {
        evenement->ignore();
        return;
    }
    inverser();
    emit relachee();
}

BoiteImage* creerboutonimage(const QString& nom, const QString& chemin, QWidget* parent)
{
    auto* bouton = new BoiteImage(nom, parent);
    bouton->choisirfondparent();
    bouton->choisirimage(chemin);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

BoiteImage* creerimage(const QString& nom, const QString& chemin, QWidget* parent)
{
    auto* image = new BoiteImage(nom, parent);
    image->choisirfondparent();
    image->choisirimage(chemin);
    image->accepterpressions(false);
    return image;
}

}
