// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// What the editors of sequences and lessons share: how they open and the look of their controls.
namespace norva {

class Programme;

// Their screen code in `formeactive`, grown to the screen's scale on their colour at the top of
// the main window, the caption given, and every menu off, so that they are left only by their
// own buttons.
void ouvrirediteur(Programme& programme, QWidget* ecran, int formeactive, const QString& titre);

QFont policeediteur(double points, bool gras = false);

// A label in white on the editor's colour, and a button that Enter presses when it has the focus.
QLabel* etiquetteediteur(QWidget* ecran, const QString& nom, const QRect& place, double points = 9, bool gras = true);
QPushButton* boutonediteur(QWidget* ecran, const QString& nom, const QString& legende, const QRect& place,
                           double points = 9);

}
