// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteressedessins.h"

#include "activities/forteresse/forteresseregles.h"
#include "platform/surface.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace norva::forteresse {
namespace {

// Design sizes, in pixels of the 640 x 480 surface.
constexpr double cotedesign = 32;
// Sol stretches this rectangle over its whole widget, so its drawing code can use screen design
// coordinates. The area ends at y = 208 + 255 = 463, which is also the bottom of the grass.
constexpr QRect solesign(0, 208, 647, 255);

// A box whose four corners have radii of their own (top left, top right, bottom right,
// bottom left).
QPainterPath boitearrondie(const QRectF& r, double hg, double hd, double bd, double bg)
{
    // The path runs clockwise, and each curve takes the square corner itself as its control point.
    // Two radii on one side must not add up to more than that side, or the straight edge between
    // them would run backwards.
    QPainterPath chemin;
    chemin.moveTo(r.left() + hg, r.top());
    chemin.lineTo(r.right() - hd, r.top());
    chemin.quadTo(r.topRight(), QPointF(r.right(), r.top() + hd));
    chemin.lineTo(r.right(), r.bottom() - bd);
    chemin.quadTo(r.bottomRight(), QPointF(r.right() - bd, r.bottom()));
    chemin.lineTo(r.left() + bg, r.bottom());
    chemin.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - bg));
    chemin.lineTo(r.left(), r.top() + hg);
    chemin.quadTo(r.topLeft(), QPointF(r.left() + hg, r.top()));
    chemin.closeSubpath();
    return chemin;
}

// The outline of a stone in a 32-unit square: wall ends are rounded on their open side,
// merlons on top.
QPainterPath contourpierre(int type)
{
    // The 0.8 inset leaves room for the 1.4 wide outline pen of imagepierre: half of it, 0.7,
    // falls outside the path, so the stroke stays between 0.1 and 31.9.
    const QRectF r(0.8, 0.8, 30.4, 30.4);
    switch (type) {
    case 0:
        return boitearrondie(r, 7, 2, 2, 7);
    case 2:
        return boitearrondie(r, 2, 7, 7, 2);
    case 3:
        return boitearrondie(r, 8, 8, 2, 2);
    default:
        return boitearrondie(r, 2, 2, 2, 2);
    }
}

// Filled by position in teintes(), so the order of the fields matters: gradient top and bottom,
// outline, lit edges, shaded edges and crack, grains.
struct Teintes {
    QColor haut, bas, bord, lumiere, ombre, grain;
};

// Sandstone for the walls, a warmer terracotta for merlons and the stock.
Teintes teintes(int type)
{
    if (type == 3)
        return {QColor("#f3b98c"), QColor("#c7794a"), QColor("#6d3b1f"), QColor("#fde0c6"), QColor("#9c5730"),
                QColor("#a86440")};
    return {QColor("#ecd29c"), QColor("#bf9456"), QColor("#65471f"), QColor("#fbf0d2"), QColor("#94703c"),
            QColor("#a07c48")};
}

// The pen colour of the highlight (&HBBGGRR): its inverse lightens the mask's blue to a glow.
constexpr std::uint32_t stylosurlignage = 0x20A060 ^ 0xFFFFFF;

QImage imagevide(QSize taille)
{
    // A QImage built from a size has undefined pixels. Without the fill, whatever lies outside the
    // rounded shape would show leftover memory.
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage imagepierre(int type, int cote)
{
    QImage image = imagevide(QSize(cote, cote));
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    // From here on a stone is drawn in its 32-unit square whatever its real size; a 48-pixel stone
    // gives a scale of 1.5. cotedesign is a double, so the division keeps its fraction.
    peintre.scale(cote / cotedesign, cote / cotedesign);
    const Teintes t = teintes(type);
    const QPainterPath contour = contourpierre(type);

    QLinearGradient degrade(0, 0, 0, cotedesign);
    degrade.setColorAt(0, t.haut);
    degrade.setColorAt(1, t.bas);
    peintre.fillPath(contour, degrade);

    // Light from the top left, shade on the bottom right, a few grains and a small crack, so a
    // wall of them looks like stone.
    peintre.save();
    // The clip keeps the light and shade strokes inside the rounded corners. It is dropped by the
    // restore below before the outline is drawn, since the outline straddles the path and would
    // lose its outer half.
    peintre.setClipPath(contour);
    peintre.setPen(QPen(t.lumiere, 2.2, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(3, 2.5), QPointF(29, 2.5));
    peintre.drawLine(QPointF(2.5, 3), QPointF(2.5, 28));
    peintre.setPen(QPen(t.ombre, 2.2, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(3, 29.5), QPointF(29.5, 29.5));
    peintre.drawLine(QPointF(29.5, 4), QPointF(29.5, 29.5));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(t.grain);
    const QPointF grains[] = {{9, 9}, {21, 7}, {24, 19}, {12, 22}, {17, 14}};
    // The five places are the same for each type, but the type shifts which grain size lands
    // where. The smallest grain, 0.9 by 0.8, is at (9, 9) for type 0 and at (21, 7) for type 1.
    for (std::size_t i = 0; i < std::size(grains); ++i)
        peintre.drawEllipse(grains[(i + type) % std::size(grains)], 0.9 + 0.2 * i, 0.8 + 0.1 * i);
    peintre.setPen(QPen(t.ombre, 0.9, Qt::SolidLine, Qt::RoundCap));
    peintre.setBrush(Qt::NoBrush);
    QPainterPath fente;
    // The crack moves 3 units to the right per type, starting at x = 6 for type 0 and x = 15 for
    // type 3.
    fente.moveTo(6 + 3 * type, 26);
    fente.lineTo(9 + 3 * type, 22.5);
    fente.lineTo(8 + 3 * type, 19);
    peintre.drawPath(fente);
    peintre.restore();

    peintre.setPen(QPen(t.bord, 1.4));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPath(contour);
    return image;
}

QImage imagemasque(QSize taille, bool surligne)
{
    QImage image = imagevide(taille);
    // A widget without width or height gets its empty image back before a painter is opened on it.
    if (taille.isEmpty())
        return image;
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    const double unite = std::max(1.0, taille.height() / 30.0);
    const QRectF r = QRectF(image.rect()).adjusted(unite / 2, unite / 2, -unite / 2, -unite / 2);
    QPainterPath boite;
    boite.addRoundedRect(r, 6 * unite, 6 * unite);

    peintre.fillPath(boite, QColor("#1f4fb8"));
    peintre.save();
    peintre.setClipPath(boite);
    peintre.setPen(QPen(QColor("#ffd43b"), 1.5 * unite));
    const double pas = 7 * unite;
    const double etendue = taille.width() + taille.height();
    // Each step draws one falling and one rising diagonal, both as wide as the mask is high.
    // Starting one height to the left lets the falling lines reach the lower left corner; what
    // runs past the box is cut by the clip.
    for (double d = -taille.height(); d < etendue; d += pas) {
        peintre.drawLine(QPointF(d, 0), QPointF(d + taille.height(), taille.height()));
        peintre.drawLine(QPointF(d, taille.height()), QPointF(d + taille.height(), 0));
    }
    peintre.restore();
    peintre.setPen(QPen(QColor("#0b2a6f"), 2 * unite));
    peintre.drawPath(boite);
    peintre.end();

    if (!surligne)
        return image;
    // Merge-not-pen: each covered pixel becomes itself OR the inverse of the pen colour.
    const QRgb inverse = versqcolor(stylosurlignage ^ 0xFFFFFF).rgb() & 0xFFFFFF;
    QImage clair = image.convertToFormat(QImage::Format_ARGB32);
    // Only fully opaque pixels are merged. The half-transparent pixels of the smoothed edge keep
    // their colour, and the corners outside the box stay transparent instead of taking on the pen
    // colour.
    for (int y = 0; y < clair.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(clair.scanLine(y));
        for (int x = 0; x < clair.width(); ++x)
            if (qAlpha(ligne[x]) == 255)
                ligne[x] |= inverse;
    }
    return clair;
}

}

PierreImage::PierreImage(const QString& nom, int type, QWidget* parent) : QWidget(parent), type_(type)
{
    setObjectName(nom);
    // Mouse events go to whatever lies under the stone, so a stone never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PierreImage::choisirtype(int type)
{
    // The type is read only when painting, so the new picture appears at the next paint event, not
    // during this call.
    type_ = type;
    update();
}

void PierreImage::paintEvent(QPaintEvent*)
{
    // The picture is drawn afresh at each paint from the current size, so a resize needs no other
    // step. It is a square on the shorter side, set at the top left: a 40 x 32 widget shows a
    // 32-pixel stone.
    QPainter(this).drawImage(0, 0, imagepierre(type_, std::min(width(), height())));
}

Masque::Masque(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Masque::surligner(bool surligne)
{
    surligne_ = surligne;
    update();
}

void Masque::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, imagemasque(size(), surligne_));
}

Sol::Sol(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Sol::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    // This fill comes before the scaling because rect() is in widget pixels.
    peintre.fillRect(rect(), versqcolor(bleusol));
    // Design pixels of the screen from here on.
    peintre.scale(width() / double(solesign.width()), height() / double(solesign.height()));
    // Coming after the scale, this shift is in design pixels. In a widget of 1294 x 510 the scale
    // is 2, and the sun's centre (532, 300) lands on (1064, 184).
    peintre.translate(-solesign.topLeft());

    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(255, 255, 255, 235));
    // Clouds in the sky between the towers, above the wall.
    const QRectF nuages[] = {{212, 232, 42, 20}, {232, 222, 38, 28}, {254, 234, 38, 18},
                             {296, 250, 32, 15}, {312, 242, 30, 21}, {332, 252, 30, 13}};
    for (const QRectF& nuage : nuages)
        peintre.drawEllipse(nuage);

    const QPointF soleil(532, 300);
    peintre.setPen(QPen(QColor("#ffd54f"), 3, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30 degrees apart, run from 20 to 27 units from the centre, which leaves a gap
    // around the disc of radius 16.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6;
        const QPointF sens(std::cos(angle), std::sin(angle));
        peintre.drawLine(soleil + 20 * sens, soleil + 27 * sens);
    }
    peintre.setPen(QPen(QColor("#f9a825"), 1.5));
    peintre.setBrush(QColor("#ffe066"));
    peintre.drawEllipse(soleil, 16, 16);

    QPainterPath herbe;
    herbe.moveTo(70, 463);
    herbe.lineTo(70, 424);
    herbe.cubicTo(180, 412, 420, 414, 500, 418);
    herbe.cubicTo(560, 412, 620, 412, 647, 416);
    herbe.lineTo(647, 463);
    herbe.closeSubpath();
    // The gradient ends at y = 443, the foot of the lowest row of stones (411 + 32); below that
    // the grass keeps the darker green.
    QLinearGradient vert(0, 412, 0, 443);
    vert.setColorAt(0, QColor("#7cc95a"));
    vert.setColorAt(1, QColor("#3f8f2f"));
    peintre.setPen(QPen(QColor("#2e6b22"), 1.2));
    peintre.setBrush(vert);
    peintre.drawPath(herbe);

    // Where the stones will go.
    peintre.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DashLine));
    peintre.setBrush(QColor(255, 255, 255, 28));
    // The outlines come from the same table and the same contour as the stones themselves, so both
    // have one shape. contourpierre() draws at the origin, hence the shift to each stone's top
    // left corner, undone before the next so that shifts do not add up.
    for (const Pierre& pierre : forteresse()) {
        peintre.save();
        peintre.translate(pierre.x, pierre.y);
        peintre.drawPath(contourpierre(pierre.image));
        peintre.restore();
    }
}

}
