// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace norva {

// The title picture titre.wmf, 640 x 480 logical units, shown stretched over the whole screen
// while the program starts.
std::vector<std::uint8_t> dessintitre();

}
