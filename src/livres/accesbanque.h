// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "platform/journal.h"
#include "platform/verrou.h"

#include <string>

// The questionnaire bank may be used at the same time by several programs sharing one program
// folder, on this computer or on others. Each reads it under a shared lock and changes it under an
// exclusive one, taken on a small lock file beside the bank (not on a bank file: the installation
// replaces those). A change of more than one small run of bytes goes through the bank's journal
// (platform/journal.h), so that a program stopped while writing, or a full disk, leaves either the
// old questionnaire or the new one. A journal left by a program that stopped is carried out by the
// next program that opens the bank.
namespace norva {

std::string cheminjournalbanque(const Module11& g);
// The name within the program folder of a bank file's path, as the journal writes it.
std::string nomdansbanque(const Module11& g, const std::string& chemin);
std::string cheminverroubanque(const Module11& g);

class AccesBanque {
public:
    enum class Mode { lecture, ecriture };
    // Waits for the bank, asking `g.reessaiverrou` each time another computer has kept it too
    // long, then finishes a change that a program that stopped left in the journal. A program
    // folder where no lock file can be made is read without one, as nobody can write there.
    AccesBanque(const Module11& g, Mode mode);
    // False when the bank cannot be had: the user gave up waiting, the lock file cannot be made
    // for a change, or a change left in the journal cannot be finished. Nothing is to be done.
    bool tenu() const { return tenu_; }

private:
    Verrou verrou_;
    bool tenu_ = false;
};

}
