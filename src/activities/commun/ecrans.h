// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

class Programme;

// Registers the activity screens with the program, one line per activity.
void enregistrerecransactivites(Programme& programme);

}
