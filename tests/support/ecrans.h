// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/nomsecrans.h"

#include <QString>

#include <string_view>

class QWidget;

namespace norva::tests {

// Saves what the widget shows as <screens folder>/<nom>.png (the folder is build/screens, or
// $NORVA_SCREENS), so anyone can look at the screens a test visited.
void sauverecran(QWidget* ecran, const QString& nom);

// The program's screen of that name (an activity's or another); a name the program does not
// know fails the test that asks for it.
NomEcran ecrannomme(std::string_view nom);

}
