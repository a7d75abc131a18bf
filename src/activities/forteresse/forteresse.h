// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/forteresse/forteresseregles.h"

#include <array>

class QFont;
class QLabel;
class QPushButton;

namespace norva {
class Minuterie;
}

namespace norva::forteresse {

class Masque;
class PierreImage;

// Activity D, "La forteresse": a sentence hidden under masks, its last group replaced by
// "...". "Continue" uncovers the groups one after the other for the learner's display time;
// then four buttons offer four endings. The right one brings the stock stones into the
// fortress, a wrong one costs stock stones; the lesson ends when the fortress has its 65
// stones. The display time follows the learner, and first-try sentences measure his reading.
//
// The stones already built, the sentence reached, the display time and the counters are kept
// with the learner, so a lesson left through the quit button comes back with its fortress.
class EcranForteresse : public CadreActivite {
    Q_OBJECT
public:
    EcranForteresse(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('D'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void continuer() override;
    void recolorerelements() override;

private:
    // What the screen is doing, so that answer presses are judged only while it waits for one.
    enum class Phase { phrasemasquee, lecture, choix, retrait, construction };

    void construiresol();
    void construirephrase(const QFont& lettres);
    void construirereponses(const QFont& lettres);

    // Trial set-up: the next sentence under its masks, "Continue" offered.
    void preparer();
    void placerphrase();
    // The groups uncovered one by one, then the four endings offered.
    Tache lecture();
    void proposerfins();
    void repondre(int bouton);
    // A wrong ending: stock stones go, one every 0.3 s.
    Tache retirerstock(int bouton);
    // The right ending: the stock moves into the fortress, then the next sentence or the end.
    Tache construire(int bouton);
    void marquer(int bouton, int marque);
    void ecrireconsigne(const std::string& texte);

    std::array<QLabel*, etiquettesphrase> etiquette1_{};
    std::array<Masque*, etiquettesphrase> forme3_{};
    QLabel* etiquette2_ = nullptr;
    std::array<QPushButton*, 4> commande1_{};
    std::array<BoiteImage*, 4> dessin6_{};
    std::array<PierreImage*, pierresforteresse> dessin1_{};
    std::array<PierreImage*, pierresstock> dessin3_{};
    PierreImage* volante_ = nullptr;
    Minuterie* minuterie1_ = nullptr;

    Phase phase_ = Phase::phrasemasquee;
    Phrase phrase_;
    Fins fins_;
    int erreurs_ = 0;
    double secondeslues_ = 0; // the trial's groups really on screen
    // Highest stock stone still shown, -1 when none is left.
    int stock_ = pierresstock - 1;
};

// The screen the program registers for this activity.
using Ecran = EcranForteresse;

}
