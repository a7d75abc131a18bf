// SPDX-License-Identifier: GPL-3.0-or-later
#include "icones/rendu.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

namespace norva::ico {
namespace {

// Each icon pixel is decided by a vote of finely drawn sub-pixels, so edges come out as solid
// palette colours instead of blends that would land on unrelated palette entries.
constexpr int finesse = 8;

std::uint8_t plusproche(QRgb couleur)
{
    if (qAlpha(couleur) < 128)
        return transparent;
    const QColor franche = QColor::fromRgba(qUnpremultiply(couleur));
    int meilleur = 0;
    int ecartmin = 1 << 30;
    for (int i = 0; i < nombrecouleurs; ++i) {
        const int dr = franche.red() - palette[i].rouge;
        const int dv = franche.green() - palette[i].vert;
        const int db = franche.blue() - palette[i].bleu;
        const int ecart = dr * dr + dv * dv + db * db;
        if (ecart < ecartmin) {
            ecartmin = ecart;
            meilleur = i;
        }
    }
    return std::uint8_t(meilleur);
}

// The most frequent colour of the cell. Black sub-pixels weigh half as much again, so that a thin
// contour crossing a cell stays unbroken; a tie goes to the first colour of the palette, and to
// any colour rather than to transparency.
std::uint8_t vote(const QImage& fine, int x, int y)
{
    std::array<int, nombrecouleurs + 1> voix{};
    for (int dy = 0; dy < finesse; ++dy) {
        const auto* ligne = reinterpret_cast<const QRgb*>(fine.constScanLine(y * finesse + dy));
        for (int dx = 0; dx < finesse; ++dx) {
            const std::uint8_t couleur = plusproche(ligne[x * finesse + dx]);
            voix[couleur] += couleur == 0 ? 3 : 2;
        }
    }
    const auto gagnant = std::max_element(voix.begin(), voix.end());
    return std::uint8_t(gagnant - voix.begin());
}

}

std::optional<Pixels> rendreicone(const QString& cheminsvg)
{
    QSvgRenderer svg(cheminsvg);
    if (!svg.isValid())
        return std::nullopt;
    QImage fine(cote * finesse, cote * finesse, QImage::Format_ARGB32_Premultiplied);
    fine.fill(Qt::transparent);
    {
        QPainter peintre(&fine);
        svg.render(&peintre, fine.rect());
    }
    Pixels pixels;
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x)
            pixels[y * cote + x] = vote(fine, x, y);
    return pixels;
}

}
