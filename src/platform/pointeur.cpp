// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pointeur.h"

#include <QCursor>
#include <QGuiApplication>

namespace norva {
namespace {

// Moves the mouse pointer and remembers the last point asked for, which is recorded even where the
// platform has no pointer to move.
std::optional<QPoint> dernier;

bool sanspointeur() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

}

void placerpointeur(QPoint point)
{
    dernier = point;
    if (!sanspointeur())
        QCursor::setPos(point);
}

std::optional<QPoint> dernierpointeur() { return dernier; }

}
