// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace norva {

// The program speaks French whatever the system's language: Qt's own dialogs (the folder
// chooser, the print dialog...) take Qt's French translations, and dates and numbers the French
// forms (those of the system's French-speaking country when it has one, else France's).
// False when Qt's French translations are not installed: the dialogs then keep their English.
bool parlerfrancais(QCoreApplication& application);

}
