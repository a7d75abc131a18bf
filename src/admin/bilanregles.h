// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The results report's rules: how a lesson's status character reads against the success
// criterion, the learner's grid of one activity, and the teacher's table (`tracerbilan`) laid
// out in twips for the screen or for paper. Standard library only.
namespace norva {

// A status character of code 48 to 148 is a finished lesson holding its percent.
bool leconterminee(unsigned char code);
// Passed: at least 50 + 10 x criterion percent.
bool leconreussie(unsigned char code, int criterereussite);
// "70 % et +".
std::string textecritere(int criterereussite);

// ---- Learner's report: the grid of one activity ----

enum class EtatCase { pasterminee, reussie, pasreussie };

struct CaseBilan {
    int numero = 0; // 1 to the activity's lesson count
    int x = 0;      // design twips
    int y = 0;
    EtatCase etat = EtatCase::pasterminee;
};

struct GrilleBilan {
    std::vector<CaseBilan> cases;
    int reussies = 0;
    int terminees = 0;
};

// Every lesson of `activite` (catalogue index), 19 to a row.
GrilleBilan grillebilan(const std::string& etatlecons, int activite, int criterereussite);

// ---- Teacher's report ----

// The 12 cells of each activity's row: 11 columns of ten lessons (fifteen for the last one of
// E), then the total. "xxxx " past the activity's last lesson, "n%" for the average of the
// finished lessons, empty when none is finished.
using CellulesBilan = std::array<std::array<std::string, 12>, 8>;
CellulesBilan cellulesbilan(const std::string& etatlecons);

// The lessons of an activity that a column covers; an empty range past its last lesson.
struct Colonne {
    int premiere = 0;
    int derniere = -1;
};
Colonne colonne(int activite, int j);

// One entry of `dernierslivres`: code, title and score out of 25 (-1 when none recorded).
struct LivreLu {
    std::string code;
    std::string titre;
    int score = -1;
};
// The first ten entries, up to the first one with an empty code.
std::vector<LivreLu> derniers(const std::string& dernierslivres);

enum class Cible { ecran, papier };

struct TraitBilan {
    double x1, y1, x2, y2;
};

struct TexteBilan {
    double x, y; // top-left corner, twips
    std::string texte;
    bool souligne = false;
    bool operator==(const TexteBilan&) const = default;
};

struct DessinBilan {
    std::vector<TraitBilan> traits;
    std::vector<TexteBilan> textes;
    int terminees = 0;
    int reussies = 0;
};

// Width of a text in the target's current font, in twips.
using MesureTexte = std::function<double(const std::string&)>;

// The teacher's report of one learner: the table of averages, the books read and the reading
// speeds, or the page of a books-only learner (`numsequence` 0). `hauteurligne` is the height
// of a line of text in twips.
DessinBilan tracerbilan(const Module11& eleve, Cible cible, double offset, const MesureTexte& largeur,
                        double hauteurligne);

// The header and the name lines of a printed learner (`imprimerbilan`), each at a column of
// the printer's characters.
struct LignePapier {
    double y;
    int colonne;
    std::string texte;
};
std::vector<LignePapier> entetepapier(const Module11& eleve, const std::string& date, const std::string& groupe,
                                      const DessinBilan& dessin, double offset);

// Offsets of the learners printed two to a page.
inline constexpr double offsethaut = 350;
inline constexpr double offsetbas = 8150;

// The group of a learner file, from its folder "NORV#nn": "nn", or empty.
std::string groupefichier(const std::string& chemin);

}
