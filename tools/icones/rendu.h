// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "icones/ico.h"

#include <QString>

#include <optional>

namespace norva::ico {

// Draws an SVG picture as a 32 x 32 icon in the standard palette; nothing when the file is not a
// readable SVG.
std::optional<Pixels> rendreicone(const QString& cheminsvg);

}
