// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

// The lesson editor's save of the lesson it shows, on a lesson bank other computers may save
// into at the same time.
namespace norva {

// Writes the current lesson (`placerlecon` called for it) into the bank. `ouverte` is the
// lesson's bytes when the editor read it or last saved it (enregistrementlecon); when the disk
// holds other bytes for it, another computer changed it meanwhile and `demander` is asked whether
// to write over that change. A bank that cannot be written is offered again through `demander` as
// well. True when written, `ouverte` then the bytes written; false when the teacher gave up,
// nothing written.
bool enregistrerleconouverte(Module11& g, std::string& ouverte, const std::function<bool(const std::string&)>& demander);

}
