// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace norva::tests {

// Runs `travail(k)` for k = 0 .. programmes - 1, each in a process of its own, all released at
// once so that they overlap as programs on several computers do; true when every one returned
// true.
bool enparallele(int programmes, const std::function<bool(int)>& travail);

}
