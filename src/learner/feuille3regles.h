// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The rules of the lesson chooser: where each lesson of an activity lies on the grid, how its
// number is coloured from the learner's status string, and the run built from the lessons
// chosen.
namespace norva {

// Lessons 1 to 60 have tall labels carrying a picture; the others short labels.
inline constexpr int leconshautes = 60;
inline constexpr int colonnesgrille = 15;
inline constexpr int leconsparimage = 3;

// Sizes in design pixels: tall label 495 x 825 twips, short label 495 x 300, picture 384 x 384.
inline constexpr int largeuretiquette = 33;
inline constexpr int hauteurhaute = 55;
inline constexpr int hauteurcourte = 20;
inline constexpr int coteimage = 26;
inline constexpr int decalageimagex = 4;
inline constexpr int decalageimagey = 3;

// Rows of the grid, in design pixels, by the number of lessons: activities with more lessons
// start higher and pack their rows closer. `hautconsigne` is the top of the instruction line.
struct Rangees {
    int premiere = 0;
    int pas = 0;
    int hautconsigne = 0;
};
Rangees rangees(int nblecons);

struct CaseLecon {
    int lecon = 0; // 1 to nblecons
    bool haute = false;
    int x = 0;     // top left, design pixels
    int y = 0;
    int image = 0; // tall labels: the picture, shared by lessons 3 image + 1 to 3 image + 3
};

// Every lesson of the activity with its place on the grid, in lesson order (at most 120).
std::vector<CaseLecon> grille(int nblecons);

enum class EtatLecon {
    jamaisfinie, // yellow
    reussie,     // black
    pasreussie,  // blue, underlined
};

// The status of lesson `lecon` of `activite` (an index of the catalogue) in `etatlecons`: "#" never finished, otherwise
// passed when the percent it holds reaches 50 + 10 x `criterereussite`. A slot missing from a
// short status string counts as never finished.
EtatLecon etatlecon(const std::string& etatlecons, int activite, int lecon, int criterereussite);

// The lessons chosen on the grid of one activity of the catalogue.
class ChoixLecons {
public:
    ChoixLecons(int activite, int nblecons);

    // Chooses the lesson, or gives it up when it was chosen. A number outside the activity
    // changes nothing.
    void basculer(int lecon);
    bool choisie(int lecon) const;

    // The run of the chosen lessons in lesson order, whatever the order they were chosen in:
    // the activity letter and the character of code 100 + the lesson number for each.
    std::string parcours() const;

private:
    int activite_;
    std::vector<bool> choisies_;
};

}
