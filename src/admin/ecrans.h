// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norva {

class Programme;

// Makes the management screens of this library openable by name.
void enregistrerecransgestion(Programme& programme);

}
