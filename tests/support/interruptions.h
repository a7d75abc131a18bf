// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

namespace norva::tests {

// Starts `travail` in a child process again and again, kills it (SIGKILL) after a random moment
// of a few milliseconds, and after each kill asks `intact` whether what it was writing is whole.
// Returns how many kills left it damaged.
int interrompre(int fois, const std::function<void()>& travail, const std::function<bool()>& intact);

// The temporary files (".NAME.pid-n.tmp") of `dossier` that killed programs left there, made old
// enough to be taken for abandoned by the next write; their number.
int vieillirtemporaires(const std::string& dossier);
// The temporary files of `dossier` still there.
int temporaires(const std::string& dossier);

}
