// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Extraction files ROVIVIZA.000 to ROVIVIZA.999, which carry questionnaires from one copy of the
// program to another: questionnaire records exactly as in the QUESTION files, at most 200 per
// file, without statistics (positions 56-158 spaces); the first record of a file carries
// "NORVA-LIVRES" at positions 140-151, which is how an extraction file is recognised.
namespace norva {

inline constexpr std::string_view marqueextraction = "NORVA-LIVRES";
inline constexpr std::size_t decalagemarque = 139;     // byte offset of the marker in the file
inline constexpr int fichesparextraction = 200;
inline constexpr int maxnumeroextraction = 999;

// "ROVIVIZA.000" to "ROVIVIZA.999".
std::string nomextraction(int numero);

// A questionnaire record as an extraction file stores it: positions 56-158 spaces, and the
// marker at positions 140-151 when it opens its file.
std::string ficheextraction(std::string_view fiche, bool premiere);

// Whether a file's bytes are an extraction file (the marker at offset 139).
bool estextraction(std::string_view octets);

// The whole 7160-byte records of an extraction file, in order (a record cut short is dropped).
std::vector<std::string> fichesextraction(std::string_view octets);

// The first number from `depuis` on for which `dossier` holds no extraction file (names matched
// without regard to case), -1 when none is left up to 999.
int prochaineextraction(const std::string& dossier, int depuis);

}
