// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

class Programme;

// Closes the results report shown over the current screen, as a click on the screen's background
// does; false when none was shown.
bool fermerbilan(Programme& programme);

}
