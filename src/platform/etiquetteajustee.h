// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace norva {

// A label whose lines must each stay whole: its font is made smaller, a tenth of a point at a
// time, until every line of its text fits its width, never below 70 % of the size it had.
void ajusterpolice(QLabel* etiquette);

}
