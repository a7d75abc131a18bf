// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"

#include <functional>
#include <string>

namespace norva {

// The learner file: 39 lines of Windows-1252 text ended by CR LF that mirror the current
// learner's globals (names, run of lessons, lesson status string, interrupted lesson, options,
// reading speeds, book record).

// Reads a learner file into the globals: only the two names when `entete` is set, the whole
// file otherwise. codeerreur: 1 when the file cannot be opened, 2 when it is short or damaged
// (the globals read before the damage keep their new values), 0 when everything was read.
void lirefiche(Module11& g, const std::string& chemin, bool entete);

// Asked when a write fails, with the message to show the user; true means try again.
using DemandeReessai = std::function<bool(const std::string& message)>;

// Writes the learner file from the globals, replacing the old file in one step so that a
// failure leaves it whole. Nothing is written for an empty path or when either name is empty
// (codeerreur is then left as it was). codeerreur: 0 when written, 1 when the user gave up
// (or no one can be asked) after a failure.
void ecrirefiche(Module11& g, const std::string& chemin, const DemandeReessai& demander);

// Gives a learner file a new name in one step, made durable on the disk; false, nothing changed,
// when the new name is taken or the rename fails.
bool renommerfiche(const std::string& ancien, const std::string& nouveau);

// Deletes a learner file; codeerreur 0 on success, 1 on failure.
void supprimerfichier(Module11& g, const std::string& chemin);

}
