// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The yearly halving of the books' readers and appreciation points, offered at the first
// opening of the manager after 1 July, so that books popular years ago do not stay on top.
namespace norva {

enum class Reduction {
    aucune,     // nothing to do
    initialiser, // the year was never set: it is set, nothing is asked
    demander,   // the question is due
};
Reduction reductiondue(int anneemiseajour, int annee, int mois);

// The 5 statistics bytes of an index record halved (readers and points, integer halves); none
// when either half is below 1, the record then staying as it is.
std::optional<std::string> compteursreduits(std::string_view statistiques);

// Halves every record of index.liv in place, all together; `avancement` is told the count of
// records visited after every 50th. On a failure no record is halved; `codeerreur` 1.
void reduireindex(Module11& g, const std::function<void(int)>& avancement);

// The year becomes the current one and the parameter file is written, with its backup.
void noterannee(Module11& g, int annee);

}
