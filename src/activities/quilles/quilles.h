// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/quilles/quillesregles.h"

#include <array>
#include <vector>

class QLabel;

namespace norva {
class Minuterie;
}
namespace norva::train {
class Image;
}

namespace norva::quilles {

class Plateau;

// Activity E, "Les quilles": six or nine dark buttons light up one by one to show a word of the
// lesson or a decoy "????????", and go dark again. Then each word is asked in turn, and the
// learner clicks the button that held it; a right answer stands up to three skittles (one less
// per wrong click), and twenty skittles end the lesson. The display time of a lit button follows
// the learner's answers.
//
// The skittles standing, the display time and the counters are kept with the learner, so a lesson
// left through the quit button comes back with its skittles (and a new trial).
class EcranQuilles : public CadreActivite {
    Q_OBJECT
public:
    EcranQuilles(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('E'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    // "Continue": the reveal.
    void continuer() override;
    void recolorerelements() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    static constexpr int boutonsmax = 9;
    static constexpr int pile = quillesparquestion;

    void construireplateau();
    void construirequilles();
    void construireetiquettes();

    // A new trial: new words on dark buttons, "Continue" offered.
    void nouvellespartie();
    // Each button lit, its content shown for the display time, dark again; then the questions.
    Tache allumerboutons();
    void allumerbouton(int i, bool ecrit);
    void eteindrebouton(int i);
    Tache questionsuivante();
    Tache choisirbouton(int i);
    // The last trial of the lesson: what is left shown for 4 s, then the end.
    Tache terminerlecon();
    void montrerreste();
    void montrerpile(int quilles);
    void ecrireconsigne(const QString& texte);
    void encrer(QLabel* etiquette) const;
    void enfoncer(int i);
    void relever(int i);
    void dessinerbouton(Surface& surface, int i) const;
    bool repos() const;

    int n_ = 6;
    int v_ = 30;
    Plateau* forme1_ = nullptr;
    std::array<BoiteImage*, boutonsmax> image1_{};
    QLabel* etiquette1_ = nullptr;
    QLabel* etiquette2_ = nullptr;
    std::array<train::Image*, quillesmax> dessin1_{};
    std::array<train::Image*, pile> dessin2_{};
    Minuterie* minuterie1_ = nullptr;

    std::vector<Bouton> boutons_;
    // Whether each button shows its lit face, and its text on it.
    std::array<bool, boutonsmax> allume_{};
    std::array<bool, boutonsmax> ecrit_{};
    std::array<bool, boutonsmax> enfonce_{};
    int question_ = -1;
    int fautes_ = 0;
    int agagner_ = 0;
    bool revelation_ = false;
};

// The screen the program registers for this activity.
using Ecran = EcranQuilles;

}
