// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

class Programme;

// Registers the screens of the book questionnaires with the program, and the start-up import.
void enregistrerecranslivres(Programme& programme);

}
