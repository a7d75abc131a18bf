// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

// The lesson bank's sources: one file per activity under lecons/ (A, B, C, D, E with only its own
// lessons 11 to 15, FH for the lessons F and H share, G), and intervalles.txt for the bytes
// between the areas of the bank, which belong to no lesson.
namespace norva::banques {

// Whether the folder holds a folder of lesson sources.
bool sourcesdelecons(const std::filesystem::path& sources);

// LECONS.LEC built from sources/lecons/; throws ErreurSource naming the file, the lesson and the
// item of the first mistake.
std::string construirelecons(const std::filesystem::path& sources);

// Writes the sources of a lesson bank (at least taillebanquelecons bytes) into sources/lecons/.
void extrairelecons(const std::string& banque, const std::filesystem::path& sources);

}
