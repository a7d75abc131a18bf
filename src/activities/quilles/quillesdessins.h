// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QWidget>

#include <cstdint>

// Pictures of "Les quilles" (data/activites/quilles), compiled into the program, and the board.
namespace norva::quilles {

// The light cyan of the board (&HBBGGRR).
inline constexpr std::uint32_t cyanclair = 0xFFFF80;

// A button's faces, 195 x 59: dark, and lit with its word written over it.
QString imageeteinte();
QString imageallumee();
// A skittle, 24 x 60.
QString imagequille();
// The hint pointing at "Continue" on its left, 32 x 32.
QString imageindice();

// The board Forme1: a light cyan rounded rectangle under the buttons and the skittles.
class Plateau : public QWidget {
    Q_OBJECT
public:
    Plateau(const QString& nom, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

}
