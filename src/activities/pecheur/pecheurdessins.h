// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>

// Pictures of "Le pêcheur" (data/activites/pecheur), compiled into the program, and the
// fishing line.
namespace norva::pecheur {

// The grey of the screen and of the scene, which "&Couleurs" does not change (&HBBGGRR).
inline constexpr std::uint32_t gris = 0xC0C0C0;

// The scene (fisherman, bank and rod), 640 x 359 design pixels; the rod's tip is at (262, 24).
QString imagescene();
// The water, 467 x 200.
QString imageeau();
// A fish facing left, stretched to its answer.
QString imagepoisson();
// The hook, 14 x 17.
QString imagehamecon();
// The tray and a caught fish laid in it (32 x 32).
QString imagepanier();
QString imageprise();

// One part of the fishing line (Ligne1): a straight line between two points of its parent,
// over the whole parent, taking no presses.
class Ligne : public QWidget {
    Q_OBJECT
public:
    Ligne(const QString& nom, QWidget* parent);
    void tracer(QPoint de, QPoint a, int epaisseur);
    QPoint de() const { return de_; }
    QPoint a() const { return a_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPoint de_;
    QPoint a_;
    int epaisseur_ = 1;
};

// Where the line from `de` to `a` (a one-pixel line, as the scene would draw it) first crosses
// the row y between x = gauche and x = droite, scanning left to right; 0 when it does not.
int croisement(QPoint de, QPoint a, int y, int gauche, int droite);

}
