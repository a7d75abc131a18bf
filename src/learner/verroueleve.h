// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/verrou.h"

#include <functional>
#include <string>

// A learner's file is used by one program at a time. The same child identified on two computers
// at once, or a teacher changing his registration while he plays, would otherwise have the
// results of one written over by the other's when both save. The learner files are replaced
// whole by a rename, so they cannot carry the lock themselves: it is one byte of the lock file
// ".verrou" of the group folder, the byte chosen from the file's name.
namespace norva {

// Waits for the learner file `cheminfiche` (program text), asking `reessai` with the message
// naming it each time another computer has kept it too long. Holds no lock when the user gave up,
// or (`impossible()`) when no lock file can be made in the group folder.
Verrou verrouillereleve(const std::string& cheminfiche, const std::function<bool(const std::string&)>& reessai);

// The byte of the lock file standing for a learner file: the same for every spelling of the name
// that names the same file (letter case), different names rarely sharing one.
long octetverroueleve(const std::string& nomfichier);

}
