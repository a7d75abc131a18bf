// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/tableau/tableaudessins.h"

namespace norva::tableau {

QString imagetableau() { return ":/activites/tableau/tableau.svg"; }

// The number replaces %1: image 3 gives element3.svg among the program's Qt resources.
QString cheminelement(int image) { return QString(":/activites/tableau/element%1.svg").arg(image); }

}
