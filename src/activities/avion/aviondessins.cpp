// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/avion/aviondessins.h"

#include "platform/arrondi.h"
#include "platform/images.h"

#include <stdexcept>

namespace norva::avion {

// Builds the plane and piece sprites and lays them on a surface. Both builders return a picture
// and a mask of the same size, and poser relies on the pairing: where the mask is white the
// picture must be black, or the exclusive OR would alter the background.
Sprite avion(QSize taille)
{
    const QImage rendu = chargerimage(":/activites/avion/avion.svg", taille).convertToFormat(QImage::Format_ARGB32);
    if (rendu.isNull())
        throw std::runtime_error("the plane's picture cannot be read");
    // Half-transparent edges go wholly to the plane or to the sky, so that the XOR lays exact
    // colours where the mask has cleared the background.
    QImage image(rendu.size(), QImage::Format_RGB32);
    QImage masque(rendu.size(), QImage::Format_RGB32);
    for (int y = 0; y < rendu.height(); ++y)
        for (int x = 0; x < rendu.width(); ++x) {
            const QRgb p = rendu.pixel(x, y);
            // An alpha of 127 gives black in the picture and white in the mask, which leaves the
            // background as it was.
            const bool plein = qAlpha(p) >= 128;
            image.setPixel(x, y, plein ? qRgb(qRed(p), qGreen(p), qBlue(p)) : qRgb(0, 0, 0));
            masque.setPixel(x, y, plein ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return {Surface(image), Surface(masque)};
}

Sprite morceau(std::string_view texte, const QFont& police, QSize taille, double s)
{
    Sprite sprite{Surface(taille.width(), taille.height(), cyanclair), Surface(taille.width(), taille.height(), noir)};
    Surface& image = sprite.image;
    image.effacer();
    const QPoint coin(taille.width() - 1, taille.height() - 1);
    image.boite(QPoint(0, 0), coin, vertclair);
    // Both boxes end at the same corner, so this one comes second to cover the right and bottom
    // edges they share.
    image.boite(QPoint(arrondi(2 * s), arrondi(1 * s)), coin, noir);
    image.choisirpolice(police);
    image.choisircouleurstylo(noir);
    image.placer(QPoint(arrondi(6 * s), arrondi(3 * s)));
    image.ecrire(texte);
    sprite.masque.effacer();
    return sprite;
}

void poser(Surface& surface, QPoint point, const Sprite& sprite)
{
    const QRect tout(QPoint(0, 0), QSize(sprite.image.largeur(), sprite.image.hauteur()));
    // The AND must come first: it turns 0xC0C0C0 into 0 under the picture, so the exclusive OR
    // then gives the exact picture colour.
    surface.copier(point, sprite.masque, tout, OperationCopie::et);
    surface.copier(point, sprite.image, tout, OperationCopie::ouexclusif);
}

}
