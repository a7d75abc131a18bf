// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/avion/aviondessins.h"
#include "activities/avion/avionregles.h"
#include "activities/commun/cadreactivite.h"

#include <QFont>

#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace norva::avion {

// Activity H, "L'avion": a banner asks for the sentence an object or an animal could say; its
// first part is written on the sentence line, and a blue panel offers pieces of sentences in
// red boxes. The learner clicks, in order, the pieces that continue the sentence: a plane flies
// across the panel, tows the right piece away and drops it at the end of the sentence; a wrong
// piece brings a cloud beside it. Each right piece earns points; the lesson ends at 200.
//
// The screen draws on its own surface and animates the plane and the piece it tows with raster
// copies of off-screen pictures. Its points are kept with the learner, so a lesson left through
// the quit button comes back with them.
class EcranAvion : public CadreActivite {
    Q_OBJECT
public:
    EcranAvion(Programme& programme, QWidget* zone);
    static const FicheActivite& ficheactivite() { return *ficheparlettre('H'); }

    // What the screen shows, for its tests: the drawn surface, the panel's pieces, the trial
    // under way, and whether a click would be taken.
    const Surface& surface() const { return surface_; }
    const Panneau* panneau() const { return panneau_ ? &*panneau_ : nullptr; }
    const Essai* essai() const { return essai_ ? &*essai_ : nullptr; }
    bool occupe() const { return occupe_; }

protected:
    BornesReprise bornesreprise() const override;
    void commencer() override;
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    // A flight across the screen: the plane's place, where it takes or lets go of the piece,
    // and where it leaves the screen.
    struct Vol {
        int x = 0;
        int y = 0;
        int cible = 0; // where the piece is taken or let go
        int fin = 0;
        bool prise = true;
    };

    // A new trial: the next six items' pieces in the panel, then its first sentence.
    void nouvelessaiavion();
    void prepareressai();
    void dessinerpanneau();
    // The sentence line cleared, the banner sliding in with the answer, then the first part.
    Tache afficherphrase(bool nouveau);
    // The first part on the sentence line, the pieces already found after it.
    void dessinerphrase();
    void afficherpoints();
    void montrerscore();

    Tache choisirsegment(QPoint point);
    void effacernuage();
    Vol preparerprise(const Case& c);
    Vol preparerlivraison(const Depot& depot);
    void tracer(Vol& vol);
    Attente battement(std::int64_t& echeance);

    Surface surface_;
    QLabel* etiquette4_ = nullptr;
    std::array<QLabel*, 2> etiquette1_{};
    std::array<QLabel*, 2> etiquette2_{};
    QFrame* ligne1_ = nullptr;
    BoiteImage* image9_ = nullptr;

    // Off-screen pictures: the plane and its mask, the background under it, the piece towed and
    // the background under that.
    std::optional<Sprite> avion_;
    std::optional<Sprite> piece_;
    Surface image7_;
    Surface image1_;
    QPoint avionprecedent_;
    QPoint pieceprecedente_;
    bool remorquait_ = false; // the piece went with the plane at the last frame

    QFont lettres_;
    std::optional<Essai> essai_;
    std::optional<Panneau> panneau_;
    LignePhrase ligne_;
    // The pieces already laid on the sentence line, to draw them again.
    struct Pose {
        std::string texte;
        QPoint place;
        QSize taille;
    };
    std::vector<Pose> poses_;
    int bordphrase_ = 0;
    bool occupe_ = true;
    bool nuagemontre_ = false;
    bool relachementignore_ = false;
};

// The screen the program registers for this activity.
using Ecran = EcranAvion;

}
