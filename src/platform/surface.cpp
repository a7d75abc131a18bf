// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include "platform/cp1252.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace norva {
namespace {

// Draws lines, boxes, text and raster copies into an RGB32 image that is the surface's lasting
// content. Lines and outlines go through appliquer, which draws the shape in a temporary mask and
// then combines each covered pixel according to the mode; filled boxes use the same pixel step
// without a mask, and text ignores the mode. Program colours hold red in the low byte while Qt
// pixels hold it in the third, so colours are swapped on the way in and out: 0x0000FF becomes
// 0xFFFF0000.
QRgb versqrgb(std::uint32_t couleur)
{
    return qRgb(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

std::uint32_t depuisqrgb(QRgb pixel)
{
    return static_cast<std::uint32_t>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
}

// The pixels from one corner to the other, both included, whatever their order.
QRect entre(QPoint de, QPoint a)
{
    return QRect(QPoint(std::min(de.x(), a.x()), std::min(de.y(), a.y())),
                 QPoint(std::max(de.x(), a.x()), std::max(de.y(), a.y())));
}

// The image's pixels keep 0xFF in their top byte. teinte limits an operation to the three colour
// bytes; opaque restores the top byte, which XOR of two pixels would turn to 0.
constexpr QRgb opaque = 0xFF000000;
constexpr QRgb teinte = 0x00FFFFFF;

}

QColor versqcolor(std::uint32_t couleur) { return QColor(versqrgb(couleur)); }

std::uint32_t depuisqcolor(const QColor& couleur) { return depuisqrgb(couleur.rgb()); }

// A zero or negative size becomes 1, since an empty QImage is null and cannot be painted on.
Surface::Surface(int largeur, int hauteur, std::uint32_t fond)
    : image_(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32), fond_(fond)
{
    effacer();
}

Surface::Surface(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

void Surface::effacer()
{
    remplir(fond_);
    position_ = QPoint(0, 0);
}

void Surface::remplir(std::uint32_t couleur) { image_.fill(versqrgb(couleur)); }

void Surface::appliquerpixel(QRgb& pixel, QRgb stylo) const
{
    switch (mode_) {
    case ModeDessin::copie: pixel = stylo; break;
    case ModeDessin::inversion: pixel ^= teinte; break;
    // A red pen, 0xFFFF0000, inverts to 0x0000FFFF within the colour bytes, so black underneath
    // becomes cyan; a white pen changes nothing.
    case ModeDessin::fusionnonstylo: pixel |= ~stylo & teinte; break;
    }
}

// The shape is first drawn without smoothing into a mask the size of its extent, so a pixel
// the shape covers twice (a box's corners, say) is still combined once.
template <typename Trace>
void Surface::appliquer(const QRect& etendue, std::uint32_t couleur, Trace trace)
{
    const QRect zone = etendue.intersected(image_.rect());
    if (zone.isEmpty())
        return;
    QImage masque(zone.size(), QImage::Format_ARGB32_Premultiplied);
    masque.fill(Qt::transparent);
    {
        QPainter peintre(&masque);
        // Lets trace draw in surface coordinates although the mask starts at the zone's corner.
        peintre.translate(-zone.topLeft());
        QPen pen(Qt::white, largeurtrait_);
        // A one-pixel line leaves out its last point; wider pens have round ends.
        pen.setCapStyle(largeurtrait_ == 1 ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        peintre.setPen(pen);
        trace(peintre);
    }
    const QRgb stylo = versqrgb(couleur);
    for (int y = 0; y < zone.height(); ++y) {
        const auto* couvert = reinterpret_cast<const QRgb*>(masque.constScanLine(y));
        auto* pixels = reinterpret_cast<QRgb*>(image_.scanLine(zone.top() + y)) + zone.left();
        for (int x = 0; x < zone.width(); ++x)
            if (qAlpha(couvert[x]))
                appliquerpixel(pixels[x], stylo);
    }
}

void Surface::ligne(QPoint de, QPoint a, std::uint32_t couleur)
{
    // A wide pen spills over by about half its width, so a full width on each side keeps the mask
    // from cutting it off.
    const int marge = largeurtrait_;
    appliquer(entre(de, a).adjusted(-marge, -marge, marge, marge), couleur,
              [&](QPainter& peintre) { peintre.drawLine(de, a); });
    position_ = a;
}

void Surface::boite(QPoint de, QPoint a, std::uint32_t couleur)
{
    const QRect cadre = entre(de, a);
    const int marge = largeurtrait_;
    appliquer(cadre.adjusted(-marge, -marge, marge, marge), couleur, [&](QPainter& peintre) {
        // With a one-pixel pen drawRect reaches one pixel past the rectangle's size. Corners (2,2)
        // and (5,4) make a 4 by 3 frame, passed as 3 by 2, which paints columns 2 to 5 and rows 2
        // to 4.
        peintre.drawRect(QRect(cadre.topLeft(), cadre.size() - QSize(1, 1)));
    });
    position_ = a;
}

void Surface::boitepleine(QPoint de, QPoint a, std::uint32_t couleur)
{
    // A box wholly outside gives an empty zone whose bottom is above its top, so the loop does not
    // run; the pen still moves.
    const QRect zone = entre(de, a).intersected(image_.rect());
    const QRgb stylo = versqrgb(couleur);
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x)
            appliquerpixel(pixels[x], stylo);
    }
    position_ = a;
}

void Surface::ecrire(std::string_view texte)
{
    const QString chaine = versqstring(texte);
    QPainter peintre(&image_);
    peintre.setFont(police_);
    peintre.setPen(versqcolor(couleurstylo_));
    const QFontMetrics mesure(police_, &image_);
    // drawText places the baseline, so the ascent is added to bring the top of the text cell to
    // the pen.
    peintre.drawText(QPoint(position_.x(), position_.y() + mesure.ascent()), chaine);
    position_.rx() += mesure.horizontalAdvance(chaine);
}

int Surface::largeurtexte(std::string_view texte) const
{
    return QFontMetrics(police_, &image_).horizontalAdvance(versqstring(texte));
}

int Surface::hauteurtexte(std::string_view texte) const
{
    // Empty text counts as one line, and a final newline adds one.
    const auto lignes = std::count(texte.begin(), texte.end(), '\n') + 1;
    return static_cast<int>(lignes) * QFontMetrics(police_, &image_).height();
}

long Surface::couleurpoint(QPoint point) const
{
    if (!image_.rect().contains(point))
        return -1;
    return static_cast<long>(depuisqrgb(image_.pixel(point)));
}

void Surface::copier(QPoint point, const Surface& source, const QRect& zone, OperationCopie operation)
{
    // Keep the part of the zone that lies in the source and lands in this surface.
    QRect depart = zone.normalized().intersected(source.image_.rect());
    const QPoint decalage = point - zone.normalized().topLeft();
    // The destination's limits are brought into source coordinates. Copying columns 0 to 9 to x =
    // -3, between surfaces 10 wide, keeps columns 3 to 9, which land on 0 to 6.
    depart = depart.intersected(image_.rect().translated(-decalage));
    if (depart.isEmpty())
        return;
    const QImage morceau = source.image_.copy(depart); // a copy, in case source is this surface
    const QPoint arrivee = depart.topLeft() + decalage;
    for (int y = 0; y < morceau.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(morceau.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(arrivee.y() + y)) + arrivee.x();
        for (int x = 0; x < morceau.width(); ++x) {
            switch (operation) {
            case OperationCopie::copie: d[x] = s[x]; break;
            case OperationCopie::et: d[x] = (s[x] & d[x]) | opaque; break;
            case OperationCopie::ouexclusif: d[x] = ((s[x] ^ d[x]) & teinte) | opaque; break;
            }
        }
    }
}

}
