#pragma once
#include "core/module11.h"

#include <array>
#include <string>

namespace norva {

class Programme;

// The lesson runner: it takes the learner through the run `listelecons` (two characters per
// lesson: the activity letter, then the character of code 100 + the lesson number), `rangliste`
// counting the lessons already passed over, and opens the screen of each lesson worth doing.

// Screen of each activity, A to H.
inline constexpr std::array<const char*, 8> ecransactivites = {
    "Feuille6", "Feuille5", "Feuille7", "Feuille4", "Feuille8", "feuille9", "feuille10", "feuille11"};

// Whether the lesson in `activite` and `numlecon` is passed over: not an activity, a number
// outside the activity, already finished with 90 % or more, activity E outside the learner's
// programme, or a lesson the bank cannot give with its first five items. Reads the lesson's
// items into `itemslecon` when it is to be played.
bool leconsautee(Module11& g);

// Main-window caption during a lesson: the first name (or "NORVA" when shorter than two
// characters), the activity and the lesson number.
std::string titrelecon(const Module11& g);

// Starts the next lesson of the run worth doing, passing over the others; when none is left,
// saves the learner, says so and brings back the identification screen (`codeerreur` -97 when
// the identification screen asked). A lesson whose activity screen the program does not have
// stops the run before it, the learner told so, so the lesson is still first at the next visit.
void leconsuivante(Programme& programme);

// Closes the results report, the lesson chooser, the activity screens and the end-of-lesson
// screen, whichever are open.
void fermerecrans(Programme& programme);

// The menu-bar item "Total :" from the lesson status string.
void totallecons(Programme& programme);

// The menu "&Bilan" is enabled once the learner has finished a lesson.
void activerbilan(Programme& programme);

}
