#pragma once
#include "core/module11.h"

#include <string>

namespace norva {

// The parameter file: 15 fields in two groups, each field followed by CR, each group by CR LF.
// Sets codeerreur: 0 when every field was read, 1 otherwise (fields read before the failure
// keep their new values).
void lireparametres(Module11& g, const std::string& chemin);
void ecrireparametres(Module11& g, const std::string& chemin);

// The bytes ecrireparametres writes for the current parameters.
std::string texteparametres(const Module11& g);

// Start-up reading: defaults, then "defaut", else the backup "defaut1" (which then rewrites
// "defaut"). When neither can be read, the defaults and whatever "defaut" gave stay in force.
void chargerparametres(Module11& g);

}
