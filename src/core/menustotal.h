// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace norva {

// Caption of the menu bar's "Total :" item for a lesson status string: 14 blanks + "Total :" and
// the number of lessons done; empty (the item hidden) when none is done. Windows-1252 bytes.
std::string textetotal(const std::string& etatlecons);

}
