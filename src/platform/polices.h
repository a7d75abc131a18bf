// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>

namespace norva {

// The screens and the printer ask for fonts by their Windows names ("AvantGarde Md Bt",
// "Arial", ...). A name that is installed is used as it is; otherwise its free twin installed
// with the program takes its place: URW Gothic for the AvantGarde faces, Liberation Sans for
// "Arial" and "MS Sans Serif", Liberation Serif for "Times New Roman".

// Whether the named font, or its twin, is installed.
bool policedisponible(const QString& nom);
// The font to draw with. A name neither installed nor twinned is passed on as it is, and the
// system then picks its default face.
QFont police(const QString& nom, double points, bool gras = false);

}
