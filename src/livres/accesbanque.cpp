// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/accesbanque.h"

#include "livres/banqueformat.h"

namespace norva {
namespace {

// Opens the questionnaire bank through a lock file and a journal kept beside it. A reader first
// takes a shared lock and keeps it if no journal waits; otherwise it joins the writers' path,
// which takes the exclusive lock and finishes the journal. `tenu_` stays false on every path that
// fails.
Verrou attendre(const Module11& g, Verrou::Mode mode)
{
    return attendreverrou(cheminverroubanque(g), 0, 1, std::string(nomindex), g.reessaiverrou, mode);
}

}

std::string cheminjournalbanque(const Module11& g) { return g.dossierlogiciel + ".index.liv.journal"; }
std::string cheminverroubanque(const Module11& g) { return g.dossierlogiciel + ".index.liv.verrou"; }

std::string nomdansbanque(const Module11& g, const std::string& chemin)
{
    // Cuts by length without comparing, so `chemin` must begin with the program folder.
    return chemin.substr(g.dossierlogiciel.size());
}

AccesBanque::AccesBanque(const Module11& g, Mode mode)
{
    const std::string journal = cheminjournalbanque(g);
    if (mode == Mode::lecture) {
        verrou_ = attendre(g, Verrou::Mode::partage);
        if (verrou_.impossible()) {
            // Without a lock a waiting journal cannot be finished, so the bank is refused instead
            // of being read half changed.
            tenu_ = !journalpresent(journal);
            return;
        }
        if (!verrou_.tenu())
            return;
        if (!journalpresent(journal)) {
            tenu_ = true;
            return;
        }
        // A journal seen under a shared lock was left by a program that stopped: finishing it
        // needs the bank to oneself.
        verrou_.rendre();
    }
    verrou_ = attendre(g, Verrou::Mode::exclusif);
    tenu_ = verrou_.tenu() && reprendrejournal(journal) != Reprise::echec;
}

}
