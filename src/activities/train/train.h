// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/train/trainregles.h"

#include <array>
#include <optional>

class QLabel;

namespace norva {
class Minuterie;
}

namespace norva::train {

class Image;

// Activity C, "Le train": a train carries two to four stock pictures in its wagons; the learner
// reads them in order and presses "Continue". The wagons empty, a row of picture buttons comes
// below the train, and the learner fills the wagons from the locomotive on by pressing the
// buttons in order. Every train completed lays pieces of a railway track from a stock of seven
// that wrong presses reduce; the lesson ends when the track's 32 pieces are laid.
//
// The positions of the track already passed, the train reached and the points are kept with the
// learner, so a lesson left through the quit button comes back with its track.
class EcranTrain : public CadreActivite {
    Q_OBJECT
public:
    EcranTrain(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('C'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void continuer() override;
    void recolorerelements() override;

private:
    // What the screen is doing, so that button presses are judged only while wagons wait.
    enum class Phase { memorisation, remplissage, pose };

    void construiretrain();
    void construireboutons();
    void construirevoie();

    // One train: the next item's pictures in the wagons, "Continue" offered.
    void essai();
    void dimensionnertrain(int wagons);
    void montrerpointeur(int wagon);
    void relacherbouton(int bouton);
    void montrerstock(int jetons);
    // The train is complete: the stock is laid on the track, then the next train or the end.
    Tache terminertrain();
    void poser(const Piece& piece);
    // Every piece already laid when the lesson comes back: the track is seen, the lesson ends.
    Tache revoirvoie();
    void battrepointeur();

    QWidget* ligne1_ = nullptr;
    BoiteImage* image3_ = nullptr;
    Image* dessin3_ = nullptr;
    QWidget* ligne0_ = nullptr;
    std::array<BoiteImage*, maxwagons> dessin14_{};
    Image* dessin6_ = nullptr;
    std::array<BoiteImage*, maxboutons> image1_{};
    BoiteImage* image6_ = nullptr;
    std::array<QLabel*, maxboutons> dessin2_{};
    std::array<Image*, piecescarte> dessin5_{};
    std::array<Image*, stockplein> dessin7_{};
    Minuterie* minuterie1_ = nullptr;
    Minuterie* minuterie2_ = nullptr;

    Phase phase_ = Phase::memorisation;
    Gabarit gabarit_;
    std::optional<Remplissage> remplissage_;
    // Tokens still in the stock while the track is laid.
    int stock_ = stockplein;
    int montres_ = 0;
    int tics_ = 0;
};

// The screen the program registers for this activity.
using Ecran = EcranTrain;

}
