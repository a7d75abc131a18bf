// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class QPainter;
class QRectF;

namespace norva {

// A Windows metafile (placeable or not) held in memory and played into any painter: the title
// picture and the stock pictures. Records the player does not know are skipped.
class Metafichier {
public:
    // The largest file taken: no picture of the program comes near it.
    static constexpr qint64 taillemaximale = 16 << 20;

    // The whole file's bytes; std::nullopt when they are not a well-formed metafile (bad header,
    // a record running past the end or too short for its kind, no end record, unknown size) or
    // go beyond what one picture may cost (a larger file, too many records, bitmaps of too
    // many pixels in all).
    static std::optional<Metafichier> lire(const QByteArray& octets);

    // The picture's frame in logical units (the placeable bounding box, or else the first window
    // origin and extent) and how many logical units make an inch.
    QRect cadre() const;
    int unitesparpouce() const;
    // The frame's size at 96 pixels per inch.
    QSize taillenaturelle() const;

    // Plays the records with the frame stretched over cible (in the painter's coordinates).
    void dessiner(QPainter& peintre, const QRectF& cible) const;

    struct Contenu;

private:
    explicit Metafichier(std::shared_ptr<const Contenu> contenu);

    std::shared_ptr<const Contenu> contenu_;
};

}
