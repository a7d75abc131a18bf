// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

namespace norva {

// Sorts entries 0 to count-1 of listenoms in ascending order of their character codes (as
// unsigned bytes, so accented capitals come after "Z") and moves the matching entries of
// listefichiers with them. Equal names keep their order.
void trierliste(Module11& g, int count);

}
