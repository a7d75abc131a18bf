// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

// The sequence file's source, sequences.txt: each sequence's title and lesson codes as the
// sequence editor shows them.
namespace norva::banques {

// SEQUENCE.LEC built from sources/sequences.txt (all spaces when the file is missing); throws
// ErreurSource naming the line and the sequence of the first mistake.
std::string construiresequences(const std::filesystem::path& sources);

// Writes sources/sequences.txt from a sequence file of at least taillesequences bytes.
void extrairesequences(const std::string& fichier, const std::filesystem::path& sources);

}
