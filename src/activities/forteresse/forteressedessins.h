// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <cstdint>

namespace norva::forteresse {

// Pictures of "La forteresse", drawn by the program at whatever size the screen gives them.

// Colour of the ground area (&HBBGGRR), which the buttons lying on it share.
inline constexpr std::uint32_t bleusol = 0xE0A24F;

// A stone of the fortress (Dessin1) or of the stock (Dessin3): picture `type` is 0 for the left
// end of a wall, 1 for the middle, 2 for the right end, 3 for a merlon or a stock stone.
class PierreImage : public QWidget {
    Q_OBJECT
public:
    PierreImage(const QString& nom, int type, QWidget* parent);
    void choisirtype(int type);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    int type_;
};

// A mask over a group of the sentence (Forme3): a rounded blue box with a yellow cross-hatch.
// While announced it is highlighted: its colours merged with the inverse of a pen colour.
class Masque : public QWidget {
    Q_OBJECT
public:
    Masque(const QString& nom, QWidget* parent);
    void surligner(bool surligne);
    bool surligne() const { return surligne_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool surligne_ = false;
};

// The ground area (Forme1): the sky the fortress rises against, with its clouds, its sun and
// the grass, and the faint outline of every stone still to come, so the child sees what the
// fortress will be.
class Sol : public QWidget {
    Q_OBJECT
public:
    Sol(const QString& nom, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

}
