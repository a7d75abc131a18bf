// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/catalogue.h"
#include "core/module11.h"
#include "learner/fichierpartage.h"

#include <array>

// The lesson bank LECONS.LEC: every lesson of the eight activities as fixed-width items padded
// with spaces, bytes counted from 1. Activities A to C keep 5 items of 20 characters per lesson;
// D to H keep 20 items whose width depends on the lesson, in 31 blocks of 100 items (5 lessons
// each). F and H read the same stored lessons, and E reads lessons of D, F and G.
namespace norva {

inline constexpr long taillebanquelecons = 214300;

// Lessons of each activity, A to H.
inline constexpr std::array<int, nbactivites> nombreslecons = [] {
    std::array<int, nbactivites> nombres{};
    for (const FicheActivite& activite : catalogue)
        nombres[activite.index] = activite.nblecons;
    return nombres;
}();

// Item width of each block, indexed by block number 1 to 31 (index 0 unused).
inline constexpr std::array<int, 32> largeurs = {
    0,
    30, 30, 30, 40, 40, 40, 55, 55, 55, 70, 70, 70, 70,                         // blocks 1 to 13
    24, 100, 24, 100, 24, 100, 24, 100, 24, 120, 24, 120, 24, 120, 24, 135, 24, 135}; // 14 to 31

// First byte of each block: block 1 at byte 1, each further block 100 items of the block
// before it further on.
inline constexpr std::array<long, 32> debutsblocs = [] {
    std::array<long, 32> debuts{};
    debuts[1] = 1;
    for (std::size_t j = 2; j < debuts.size(); ++j)
        debuts[j] = debuts[j - 1] + 100L * largeurs[j - 1];
    return debuts;
}();

// Areas after the blocks: lessons of A, B, C, and lessons 1 to 10 shared by D and E.
inline constexpr long debutzonea = catalogue[0].debutzone;
inline constexpr long debutzoneb = catalogue[1].debutzone;
inline constexpr long debutzonec = catalogue[2].debutzone;
inline constexpr long debutzonede = 206301;

// Locates lesson `numlecon` of activity `activite` (0 = A .. 7 = H): sets `nblecons`, and for a
// lesson of the activity `largeuritem`, `nbitems` and `positionlecon`; for D to H also
// `tempsbase` and `pasvitesse`, one tenth of the learner's display time of the activity
// (`tempsquilles` for E, `tempsaffichage` for the others). With `drapeau` set, a display time
// still at 0 first takes the lesson's base time. A lesson number outside the activity leaves
// everything but `nblecons` unchanged.
void placerlecon(Module11& g, bool drapeau);

// Reads the current lesson into `itemslecon(1..nbitems)`, each item without its surrounding
// spaces (placerlecon is called with its flag set first). `codeerreur` 1 when the bank is
// missing or too short, the items then left empty.
void lirelecon(Module11& g);

// Writes `itemslecon(1..nbitems)` at `positionlecon`, each item without its surrounding spaces,
// padded with spaces and cut to `largeuritem`. Only the lesson's own bytes change: the bank is
// read as the disk holds it at that moment and written back under its lock (other computers may
// save other lessons into it meanwhile), replaced whole through a temporary file, so that a crash
// never leaves it half written. `codeerreur` 1 when the bank is missing or cannot be written, or
// when the user gave up waiting for another computer; it is then left as it was.
void ecrirelecon(Module11& g);

// The current lesson's bytes as ecrirelecon writes them from `itemslecon`.
std::string enregistrementlecon(const Module11& g);

// The editor's save: ecrirelecon, unless the disk no longer holds `ouverte` (the lesson's
// enregistrementlecon when the editor read it, or last saved it) for the lesson, and `pardessus`
// does not say to write over the other computer's change.
EcritureFichier ecrireleconouverte(Module11& g, const std::string& ouverte, bool pardessus);

}
