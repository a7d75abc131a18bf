// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/pecheur/pecheurregles.h"

#include <array>

class QLabel;

namespace norva {
class Minuterie;
}
namespace norva::forteresse {
class Masque;
}
namespace norva::train {
class Image;
}

namespace norva::pecheur {

class Ligne;

// Activity F, "Le pêcheur": a riddle hidden under cover boxes, read group by group for the
// learner's display time once "Continue" is pressed; then six answers on six fishes in the
// water. The learner moves the hook in front of the right fish and clicks: right at the first
// try, the fisherman catches it and it goes into the tray; twelve fishes end the lesson. The
// display time follows the learner, and first-try riddles measure his reading.
//
// The fishes caught, the riddle reached, the display time and the counters are kept with the
// learner, so a lesson left through the quit button comes back with its tray.
class EcranPecheur : public CadreActivite {
    Q_OBJECT
public:
    EcranPecheur(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('F'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void continuer() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // What the screen is doing: the hook follows the pointer and clicks are judged only while
    // fishing.
    enum class Phase { attente, lecture, peche, prise };

    void construirescene();
    void construirephrase();
    void construireeau();
    void construirepanier();

    // Trial set-up: the next riddle under its boxes, "Continue" offered.
    void nouvellephrase();
    void placerphrase();
    // The groups shown one by one, then the fishes.
    Tache lecture();
    void construirepoissons();
    void placerhamecon(int poisson);
    void choisirpoisson();
    void montrerphrase();
    // The right fish: caught at the first try (the tray icon blinks), else only shown; then the
    // next riddle or the end of the lesson.
    Tache finiressai();
    Tache terminerlecon();
    void cacherpoissons();

    double s() const;

    BoiteImage* image1_ = nullptr;
    BoiteImage* image3_ = nullptr;
    BoiteImage* image4_ = nullptr;
    QLabel* etiquette2_ = nullptr;
    QLabel* etiquette4_ = nullptr;
    std::array<BoiteImage*, 2> dessin4_{};
    std::array<Ligne*, 2> ligne1_{};
    train::Image* dessin2_ = nullptr;
    std::array<QLabel*, maxgroupes> etiquette1_{};
    std::array<forteresse::Masque*, maxgroupes> forme3_{};
    std::array<train::Image*, poissons> dessin8_{};
    std::array<QLabel*, poissons> etiquette3_{};
    std::array<train::Image*, poissonsalesson> dessin3_{};
    Minuterie* minuterie1_ = nullptr;

    Phase phase_ = Phase::attente;
    Devinette devinette_;
    Banc banc_;
    Poissons places_;
    // The fish the hook stands in front of, -1 before the fishes of a trial.
    int hamecon_ = -1;
    bool premieressai_ = true;
    double secondeslues_ = 0; // the trial's groups really on screen
};

// The screen the program registers for this activity.
using Ecran = EcranPecheur;

}
