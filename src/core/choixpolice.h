// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

namespace norva {

// Chooses the font of the lesson texts and its six letter sizes: the first candidate the machine
// has, the last one ("MS Sans Serif") taken without a test.
void choisirpolice(Module11& g, const std::function<bool(const std::string&)>& disponible);

}
