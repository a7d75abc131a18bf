// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

// Nearest integer, halves going to the even neighbour (14.5 -> 14, 15.5 -> 16).
int arrondi(double valeur);

}
