// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/images.h"

#include "platform/metafichier.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace norva {
namespace {

// Loads a picture by one of three routes chosen from the extension. Metafiles and SVG are painted
// on a transparent canvas straight at the size wanted, so they stay sharp, while other formats are
// decoded first and scaled afterwards. Each route answers failure with a null image.
QImage toile(QSize taille)
{
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage chargermetafichier(const QString& chemin, QSize taille)
{
    QFile fichier(chemin);
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > Metafichier::taillemaximale)
        return {};
    const auto metafichier = Metafichier::lire(fichier.readAll());
    if (!metafichier)
        return {};
    QImage image = toile(taille.isValid() ? taille : metafichier->taillenaturelle());
    // The canvas is null when its size is empty or its memory cannot be had, and a painter cannot
    // work on it.
    if (image.isNull())
        return {};
    QPainter peintre(&image);
    metafichier->dessiner(peintre, image.rect());
    return image;
}

QImage chargersvg(const QString& chemin, QSize taille)
{
    QSvgRenderer rendu(chemin);
    if (!rendu.isValid())
        return {};
    QImage image = toile(taille.isValid() ? taille : rendu.defaultSize());
    if (image.isNull())
        return {};
    QPainter peintre(&image);
    rendu.render(&peintre, image.rect());
    return image;
}

// Qt's icon reader gives every image 32 bits and records the depth the file stored.
int profondeur(const QImage& image)
{
    bool lu = false;
    const int origine = image.text(QStringLiteral("_q_icoOrigDepth")).toInt(&lu);
    return lu ? origine : image.depth();
}

// An icon file holds several images; the largest, then the deepest, is the one to show.
QImage chargerimagelisible(const QString& chemin, QSize taille)
{
    QImageReader lecteur(chemin);
    QImage meilleure;
    // Widened before multiplying, so large dimensions do not overflow an int.
    const auto surface = [](const QImage& i) { return qint64(i.width()) * i.height(); };
    do {
        const QImage image = lecteur.read();
        if (image.isNull())
            break;
        // Among 16 x 16, 32 x 32 in 4 bits and 32 x 32 in 32 bits, the third wins. On a full tie
        // the first read stays.
        if (meilleure.isNull() || surface(image) > surface(meilleure)
            || (surface(image) == surface(meilleure) && profondeur(image) > profondeur(meilleure)))
            meilleure = image;
    } while (lecteur.jumpToNextImage());
    if (meilleure.isNull() || !taille.isValid())
        return meilleure;
    return meilleure.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}

QImage chargerimage(const QString& chemin, QSize taille)
{
    // Qt calls a 0 x 20 size valid but empty; it is refused before the file is opened.
    if (taille.isValid() && taille.isEmpty())
        return {};
    const QString extension = QFileInfo(chemin).suffix().toLower();
    if (extension == QLatin1String("wmf"))
        return chargermetafichier(chemin, taille);
    if (extension == QLatin1String("svg") || extension == QLatin1String("svgz"))
        return chargersvg(chemin, taille);
    return chargerimagelisible(chemin, taille);
}

}
