// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/cachecache/cachecacheregles.h"
#include "activities/commun/cadreactivite.h"

#include <array>
#include <optional>

namespace norva {
class Minuterie;
}

namespace norva::cachecache {

class Vignette;

// Activity B, "Le jeu de cache-cache": two to four stock pictures lie in the cells of a board;
// the learner looks where each one is and presses "Continue". The pictures go, one of them
// follows the pointer, blinking, and the learner drops it into the cell where it was. A picture
// put back at the first drop is won and blinks into a bar of six slots; the lesson ends with
// the sixth.
//
// The pictures won, the item in use, the history of targets and the points are kept with the
// learner, so a lesson left through the quit button comes back with its won pictures.
class EcranCacheCache : public CadreActivite {
    Q_OBJECT
public:
    EcranCacheCache(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('B'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void continuer() override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void construireplateau();
    void construirebarre();

    // One trial: the pictures of an item in their cells, "Continue" offered.
    void essai();
    void montrergagnees();
    void cacherplateau();

    // The placing phase: the target follows the pointer until it is dropped into a cell.
    void survoler(Point pointeur);
    void battre();
    void deposer(Point pointeur);
    // The pointer goes back next to the cells, the picture under it.
    void ramenerpointeur();
    void marquer(int marque);
    Tache apreserreur();
    void gagner();
    void battregain();
    // Every slot already filled when the lesson comes back: the bar is seen, the lesson ends.
    Tache revoirbarre();

    Point design(QPoint ecran) const;
    Items items() const;

    Vignette* forme3_ = nullptr;
    std::array<Vignette*, nbcases> forme1_{};
    std::array<Vignette*, nbcases> dessin8_{};
    Vignette* dessin1_ = nullptr;
    std::array<Vignette*, nbemplacements> dessin2_{};
    std::array<Vignette*, 2> dessin4_{};
    Minuterie* minuterie1_ = nullptr;
    Minuterie* minuterie2_ = nullptr;
    Minuterie* minuterie3_ = nullptr;

    std::optional<Placement> placement_;
    Gagnees gagnees_;
    int battements_ = 0;
    // Whether the picture being placed shows at this tick of its blinking.
    bool visible_ = true;
    // The press closed the results report over the screen: its release drops nothing.
    bool fermeturebilan_ = false;
    int tics_ = 0;
};

// The screen the program registers for this activity.
using Ecran = EcranCacheCache;

}
