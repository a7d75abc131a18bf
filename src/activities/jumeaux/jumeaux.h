// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/cadreactivite.h"
#include "activities/jumeaux/jumeauxregles.h"

#include <array>
#include <optional>
#include <string>

class QFrame;
class QLabel;

namespace norva {
class Minuterie;
}

namespace norva::jumeaux {

// Activity A, "Les jumeaux": a model (a stock picture or one to four letters) is shown alone in
// the square on the left; three seconds later four answer squares appear on the right, one of
// them holding the same element, and the learner clicks it. Every answer found at the first try
// uncovers one of six tiles over a hidden picture; the lesson ends when the six are gone.
//
// The item in use, the history of targets and the points are kept with the learner, so a lesson
// left through the quit button comes back with them; its tiles do not: it starts again with six.
class EcranJumeaux : public CadreActivite {
    Q_OBJECT
public:
    EcranJumeaux(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('A'); }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void recolorerelements() override;

private:
    static constexpr int modele = 4; // Image1(4), the model square

    void construirecarres();
    void construirerecompense();

    // One trial: the model alone for three seconds, then the four answer squares.
    Tache essai();
    // A right answer found after errors: two seconds to see it, then the next trial.
    Tache apreserreurs();

    void preparercarres(const Essai& essai);
    void remplircarre(int carre, const Item& item, int terme);
    void montrerreponses(bool visibles);
    void dessinercarre(Surface& surface, int carre) const;
    void relachercarre(int carre);
    void marquer(int marque, int carre);
    void decouvrirtuile();
    void battretuile();
    void finir();
    Items items() const;

    std::array<BoiteImage*, 5> image1_{};
    std::array<QWidget*, 4> ligne1_{};
    std::array<QLabel*, 2> dessin2_{};
    QFrame* forme1_ = nullptr;
    BoiteImage* dessin1_ = nullptr;
    std::array<QWidget*, nbtuiles> forme2_{};
    Minuterie* minuterie1_ = nullptr;

    // What each square prints (letter items); empty for pictures and cleared squares.
    std::array<std::string, 5> textes_;
    std::optional<Reponses> reponses_;
    bool attendreponse_ = false;
    Tuiles tuiles_;
    int tuile_ = -1;
    int tics_ = 0;
};

// The screen the program registers for this activity.
using Ecran = EcranJumeaux;

}
