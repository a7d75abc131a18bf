// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

class Programme;

// Registers the learner's screens with the program, and plugs in the learner file and the day
// summary for the program's end and restart.
void enregistrerecranseleve(Programme& programme);

}
