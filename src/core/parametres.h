// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <string>

namespace norva {

// The parameter file: 15 fields in two groups, each field followed by CR, each group by CR LF.
// Sets codeerreur: 0 when every field was read, 1 otherwise (fields read before the failure
// keep their new values).
void lireparametres(Module11& g, const std::string& chemin);
void ecrireparametres(Module11& g, const std::string& chemin);

// Whether a learners' folder can be used as it is: a control byte (a NUL above all, at which the
// file system cuts the path, so that every learner would share one file) makes it a damaged value.
bool dossierutilisable(const std::string& dossier);

// A learners' folder that does not depend on the current folder: a relative one is taken from
// `base` (the program folder, the current folder when the program starts), "." and ".." levels
// are resolved, and it ends with "/". An empty folder stays empty (first use).
std::string dossierabsolu(const std::string& dossier, const std::string& base);

// The bytes ecrireparametres writes for the current parameters.
std::string texteparametres(const Module11& g);

// Start-up reading: defaults, then "defaut", else the backup "defaut1" (which then rewrites
// "defaut"). When neither can be read, the defaults and whatever "defaut" gave stay in force.
void chargerparametres(Module11& g);

}
