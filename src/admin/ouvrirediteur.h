#pragma once
#include <QString>

class QWidget;

namespace norva {

class Programme;

// The editors of sequences and lessons open alike: their screen code in `formeactive`, grown to
// the screen's scale on their colour at the top of the main window, the caption given, and every
// menu off, so that they are left only by their own buttons.
void ouvrirediteur(Programme& programme, QWidget* ecran, int formeactive, const QString& titre);

}
