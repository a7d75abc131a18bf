// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QString>

#include <cstdint>

// Small drawing helpers every activity screen shares.
namespace norva {

class Surface;

// The colour a text drawn in `zone` of the surface would lie on: the one most of the zone
// shows. Text drawn over a picture takes its ink from it (platform/contraste.h, encrelisible).
std::uint32_t fondsous(const Surface& surface, const QRect& zone);

// The object name of element i of a control array: "Commande1(2)".
QString nomindice(const char* nom, int i);

}
