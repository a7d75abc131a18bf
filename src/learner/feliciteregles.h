// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <optional>
#include <string>

namespace norva {

// The rules of the end of a lesson: the lesson's counters become a score, the score goes into
// the learner's status string, the reading activities measure a reading speed, and the day
// counters grow.

struct NoteLecon {
    int points = 0;          // the badge's score, out of `denominateur`
    int denominateur = 10;   // 10 for A, B, C; 20 for D to H
    int pourcentage = 0;
    int facteurimage = 0;    // N: the congratulation picture grows with it, 0 to 10
    int pointsjour = 0;      // what the lesson adds to the day's points, out of 20
};

// A, B, C: `pointslecon` out of 10 (never below 0). D to H: right answers over questions put,
// out of 20, halves to the even neighbour (0 when no question was put).
NoteLecon noter(int activite, int pointslecon, int bonnesreponses, int questionsposees);

// Whether a reading speed is measured: only in D, F, G and H, with some reading time, not in D
// while its sentences stay displayed, and with a percent at least the success criterion
// (50 + 10 x `criterereussite`) or 60, whichever is lower.
bool vitessemesurable(int activite, double tempslecture, int motsrestent, int pourcentage, int criterereussite);

// Words per minute: a word counts six characters and the time is in seconds.
int vitessemesuree(int caractereslus, double tempslecture);

struct Vitesse {
    int montree = 0;  // the speed the label shows
    bool etiquette = false;
};

// Applies a measured speed v to the learner's stored speeds. A first measure is kept between
// 0.7 v and 140 / `tempsbase` and shows no label; a later one rises by at most 15 over the
// stored speed. Without an identified learner nothing is stored and v is shown as measured.
Vitesse retenirvitesse(Module11& g, int mesuree);

// "Tu as lu" + CR LF + the speed right-aligned in three characters + " mots à la minute."
std::string texteetiquette(int vitesse);

// The end of the lesson on the globals: score (`pointslecon`, `pourcentage`), the status
// character of the lesson in `etatlecons`, the reading speed, the day counters. Returns the
// score and the speed label (empty when none is shown).
struct FinLecon {
    NoteLecon note;
    std::string etiquette;
};
FinLecon terminerlecon(Module11& g);

// The congratulation picture: its side and top-left corner in design pixels for a factor N.
struct PlaceImage {
    int x = 0;
    int y = 0;
    int cote = 0;
};
PlaceImage placeimage(int facteur);

// The picture to show (0 to 2), taking `imagefelicite` back to 0 when it is out of range, and
// the next one stored for the next lesson.
int choisirimagefelicite(Module11& g);

}
