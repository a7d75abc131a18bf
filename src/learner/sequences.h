// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/module11.h"
#include "learner/fichierpartage.h"

#include <string>

// The sequence file SEQUENCE.LEC: a title table of 40 slots of 25 characters (bytes 1 to 1000;
// slots 33 to 40 never used), then the records of sequences 1 to 32, 800 characters each at byte
// 800 n + 201, holding up to 400 lesson codes padded with spaces. A lesson code is the activity
// letter followed by the character of code 100 + the lesson number.
namespace norva {

inline constexpr long taillesequences = 26600;
inline constexpr int nombresequences = 32;
inline constexpr int largeurtitre = 25;
inline constexpr int largeurtitres = 1000;
inline constexpr int largeurenregistrement = 800;

// First byte of the record of sequence n (1 to 32).
constexpr long positionsequence(int n) { return 800L * n + 201; }

// Reads `longueur` characters at byte `position` and returns them; `longueur` spaces when the
// file is missing or too short, with `codeerreur` 1 (0 otherwise).
std::string liresequence(Module11& g, long position, int longueur);

// Prepares the run of a learner whose `numsequence` was just set: resets the per-lesson state and
// both display times, then, unless `numsequence` is 0 (books only), sets `listelecons` to the
// sequence's record without its surrounding spaces (empty for a number outside 1 to 32).
void chargersequence(Module11& g);

// A learner who registers: no result, no book, no reading speed, his colour the default one, his
// options as given and his run loaded from his sequence (none for 0, books only).
void nouvelinscrit(Module11& g, int numsequence, int motsrestent, int avecquilles);

// The record written for a typed lesson list: each capital "A" to "H" starts a code, the digits
// after it (spaces between them skipped) give the lesson number; a code whose number lies outside
// its activity is dropped, as is any other character. Kept codes are joined, padded with spaces
// and cut to 800 characters (400 lessons).
std::string enregistrementsequence(const std::string& texte);

// The editor's text of a record: each code as its letter, its lesson number and a space
// ("A10 B20 C18 D50 ").
std::string textesequence(const std::string& enregistrement);

// A title slot: the typed title without its surrounding spaces, padded with spaces and cut to
// 25 characters.
std::string titresequence(const std::string& titre);

// Sequence n (1 to 32) as the file holds it: its title slot, then its record (825 characters);
// spaces when it cannot be read.
std::string sequencestockee(Module11& g, int n);

// Saves sequence n (1 to 32) as the sequence editor does: slot n of the title table takes the
// typed title and record n the typed lesson list, on the file as the disk holds it now and under
// its lock (other computers may save other sequences meanwhile: their titles and lessons stay),
// the file replaced whole through a temporary so that a crash leaves the old sequence or the new
// one. `titres` receives the title table as written. When `ouverte` is given (sequencestockee
// when the editor read the sequence) and the disk holds something else for it, nothing is
// written and `changee` returned.
EcritureFichier ecriresequenceouverte(Module11& g, int n, std::string& titres, const std::string& titre,
                                       const std::string& lecons, const std::string* ouverte);

// ecriresequenceouverte without the comparison; `codeerreur` 1 when nothing was written.
void ecriresequence(Module11& g, int n, std::string& titres, const std::string& titre,
                    const std::string& lecons);

}
