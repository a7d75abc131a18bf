// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace norva {

// Reads a picture file of the program: Windows metafile (.wmf), SVG (.svg), or any format Qt's
// image readers know by its content (PNG, ICO, BMP...). An icon gives its largest image, the
// most colourful among equals. With a valid taille the picture is stretched to exactly that
// size; otherwise it keeps its own (96 pixels per inch for a metafile). A null image means the
// file is missing or unreadable.
QImage chargerimage(const QString& chemin, QSize taille = QSize());

}
