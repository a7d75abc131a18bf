// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>

namespace norva {

// The day summary shown at restart and at the end: how many lessons were finished today, their
// mean out of 100 (each lesson counts out of 20) and, once the learner has more different lessons
// behind him than today's, how many; then a note for each lesson passed over today because it
// could not be played. Empty when there is nothing to say.
std::string textebilanjour(const Module11& g);

// Shows the day summary in a box titled "BILAN" and starts a new day count; nothing when no
// lesson was finished or passed over today.
void bilanjour(Module11& g);

}
