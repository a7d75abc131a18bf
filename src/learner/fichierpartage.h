// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

namespace norva {

// How a save into a file of the program folder that several computers share went.
enum class EcritureFichier {
    ecrite,
    changee, // another computer changed what is saved since it was read: nothing written
    occupee, // the user gave up waiting for another computer's save: nothing written
    echec,   // the file is missing or cannot be written, or the save is not valid: nothing written
};

// Changes the file `nom` of the program folder as the disk holds it now, under the lock of its
// small lock file, and replaces it whole through a temporary, so that what other computers saved
// meanwhile stays and a crash leaves the old file or the new one. `changer` edits the bytes, or
// returns false to leave the file as it is (`changee`).
EcritureFichier changerfichierpartage(Module11& g, const std::string& nom,
                                      const std::function<bool(std::string&)>& changer);

}
