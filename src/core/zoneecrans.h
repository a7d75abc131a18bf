// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace norva {

// The area of the main window under the menu bar, where screens are loaded. It is black, as the
// main window is, but under a screen shorter than the area: the band below such a screen keeps
// the screen's own background, so that a screen laid out on 640 x 443 (the menu bar takes the
// rest of a 480-pixel display) does not end on a black strip.
class ZoneEcrans : public QWidget {
    Q_OBJECT
public:
    explicit ZoneEcrans(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void childEvent(QChildEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

}
