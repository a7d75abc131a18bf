// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/boutonoption.h"

#include <QRadioButton>

#include <algorithm>

namespace norva {

void dessinerboutonoption(QRadioButton* option, int cote)
{
    const int trait = std::max(2, cote / 10);
    const QString disque = QString("QRadioButton::indicator { width: %1px; height: %1px; border-radius: %2px;"
                                   " border: %3px solid %4; background: %5; }")
                               .arg(cote)
                               .arg(cote / 2 + trait)
                               .arg(trait);
    // The chosen one's background: a radial fill draws the dot, dark over half the radius, then
    // the disc's colour.
    const QString choisi = QString("QRadioButton::indicator:checked%3 { background: qradialgradient(cx: 0.5, cy: 0.5,"
                                   " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 %1, stop: 0.52 %1, stop: 0.58 %2,"
                                   " stop: 1 %2); }");
    // Added to what the screen asked of the option (its letters' colour...), a bare declaration
    // list becoming a rule of its own.
    QString propre = option->styleSheet();
    if (!propre.isEmpty() && !propre.contains('{'))
        propre = "QRadioButton { " + propre + " }";
    option->setStyleSheet(
        propre + disque.arg("#1b2a38", "white")
        + choisi.arg("#1b2a38", "white", "")
        + QString("QRadioButton::indicator:hover { border-color: #1565c0; }")
        + QString("QRadioButton::indicator:disabled { border-color: #8a8a8a; background: #dcdcdc; }")
        + choisi.arg("#8a8a8a", "#dcdcdc", ":disabled")
        + QString("QRadioButton { spacing: %1px; }").arg(std::max(4, cote / 3)));
}

}
