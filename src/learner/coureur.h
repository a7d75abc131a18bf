// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "learner/feliciteregles.h"

#include <string>

namespace norva {

class Programme;

// The lesson runner: it takes the learner through the run `listelecons` (two characters per
// lesson: the activity letter, then the character of code 100 + the lesson number), `rangliste`
// counting the lessons already passed over, and opens the screen of each lesson worth doing.

// Whether the lesson in `activite` and `numlecon` is passed over: not an activity, a number
// outside the activity, already finished with 90 % or more, an optional activity (E) outside the
// learner's programme, or a lesson the bank cannot give with its first five items. Reads the lesson's
// items into `itemslecon` when it is to be played.
bool leconsautee(Module11& g);

// Main-window caption during a lesson: the first name (or "NORVA" when shorter than two
// characters), the activity and the lesson number.
std::string titrelecon(const Module11& g);

// Starts the next lesson of the run worth doing, passing over the others; when none is left,
// saves the learner, says so and brings back the identification screen (`codeerreur` -97 when
// the identification screen asked).
void leconsuivante(Programme& programme);

// The current lesson cannot be played (none of its items can be used): it is passed over as the
// runner passes over a lesson it cannot read, with fresh counters, and the run goes on with the
// next lesson. Activity screens reach it through their frame and never move the run themselves.
// The day summary names the lesson and `raison`, so that the teacher hears of it.
void passerlecon(Programme& programme, const std::string& raison);
// The reason given when an activity finds no item it can use.
std::string leconinutilisable();

// The lesson just played is over: its score and reading speed are recorded (terminerlecon), the
// counters start fresh for the next lesson, the menu total follows and the run moves on past it.
// Returns what the end-of-lesson screen shows.
FinLecon finirlecon(Programme& programme);

// Closes the results report, the lesson chooser, the activity screens and the end-of-lesson
// screen, whichever are open.
void fermerecrans(Programme& programme);

// The menu-bar item "Total :" from the lesson status string.
void totallecons(Programme& programme);

// The menu "&Bilan" is enabled once the learner has finished a lesson.
void activerbilan(Programme& programme);

}
