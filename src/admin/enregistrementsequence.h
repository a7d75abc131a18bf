// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

// The sequence editor's save of the sequence it shows, on a sequence file other computers may
// save into at the same time.
namespace norva {

// Saves sequence n with the typed title and lessons (ecriresequenceouverte). `ouverte` is the
// sequence as the editor read it or last saved it (sequencestockee); when the disk holds
// something else for it, another computer changed it meanwhile and `demander` is asked whether to
// write over that change. Any other failure is silent, as the editor's saves are. True when
// written: `titres` is then the title table as written and `ouverte` the sequence written.
bool enregistrersequenceouverte(Module11& g, int n, std::string& titres, std::string& ouverte, const std::string& titre,
                                const std::string& lecons, const std::function<bool(const std::string&)>& demander);

// The question offering Retry and Cancel before a save goes over another computer's change of the
// sequence made since the editor read it.
std::string sequencechangee(int n, const std::string& finligne);

}
