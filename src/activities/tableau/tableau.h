// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/tableau/tableauregles.h"

#include <array>
#include <string>
#include <vector>

class QLabel;
class QRadioButton;

namespace norva {
class Minuterie;
namespace forteresse {
class Masque;
}
namespace train {
class Image;
}
}

namespace norva::tableau {

// Activity G, "Le tableau": two statements hidden under covers; "Continue" uncovers them one
// after the other for twice the learner's display time, then two panels ask whether each is
// true or false. Both right at the first attempt add a few elements, shown on a pile beside the
// board, to the lesson's drawing; one wrong attempt leaves the statements shown for a second
// one that adds nothing, a second wrong attempt moves on. The lesson ends when the drawing is
// complete.
//
// The drawing's progress, the recent items and the counters are kept with the learner, so a
// lesson left through the quit button comes back with the elements it had earned.
class EcranTableau : public CadreActivite {
    Q_OBJECT
public:
    EcranTableau(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('G'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void continuer() override;
    void recolorerelements() override;

private:
    // What the screen is doing, so that choices are judged only while it waits for them.
    enum class Phase { couverte, lecture, reponse, suite };

    void construireaffirmations();
    void construirepanneaux();
    void construiretableau();

    // The lesson's drawing read from the drawing bank; false (the program ends) when it cannot be.
    bool lirelecondessin();
    // One trial: two new statements under their covers, "Continue" offered.
    void nouvellesaffirmations();
    void placeraffirmations();
    void montrerpile(int p);
    Tache lecture();
    void verifierchoix();
    // Both right: the reward's elements join the drawing one by one as the pile empties, then
    // the next trial or the end of the lesson.
    Tache reussir();
    Tache echouer();
    void montrerelement(int cellule);
    void effacerchoix();
    void ecrireconsigne(int x, int y, const std::string& texte, bool bleu = false);

    QLabel* etiquette3_ = nullptr;
    QLabel* etiquette4_ = nullptr;
    std::array<QLabel*, 2> etiquette1_{};
    std::array<forteresse::Masque*, 2> forme3_{};
    std::array<QWidget*, 2> image1_{};
    std::array<QRadioButton*, 6> option1_{};
    train::Image* dessin1_ = nullptr;
    std::array<train::Image*, pilemax> dessin2_{};
    std::vector<train::Image*> dessin3_;
    std::array<BoiteImage*, 2> dessin4_{};
    Minuterie* minuterie1_ = nullptr;

    Phase phase_ = Phase::couverte;
    std::string dessin_;
    std::array<Affirmation, 2> affirmations_;
    int caracteres_ = 0;
    double secondeslues_ = 0; // the trial's statements really on screen
    int recompense_ = 0;
    int echecs_ = 0;
    int pilemontree_ = 0;
    // Element images already on the board.
    int places_ = 0;
    bool consignebleue_ = false;
};

// The screen the program registers for this activity.
using Ecran = EcranTableau;

}
