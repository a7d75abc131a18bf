// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRadioButton;

namespace norva {

// An option button a child can read: a white disc of `cote` pixels ringed in dark, the chosen one
// filled with a dark dot, a disabled one greyed. The same on every background colour.
void dessinerboutonoption(QRadioButton* option, int cote);

}
