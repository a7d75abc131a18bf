#pragma once
#include <QString>

class QWidget;

namespace norva::tests {

// Saves what the widget shows as <screens folder>/<nom>.png (the folder is build/screens, or
// $NORVA_SCREENS), so anyone can look at the screens a test visited.
void sauverecran(QWidget* ecran, const QString& nom);

}
