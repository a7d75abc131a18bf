// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

// The drawing bank's source, dessins.txt: each drawing as five rows of "1" (a cell of the
// drawing) and "." (an empty cell, stored "0").
namespace norva::banques {

// DESSINS.LEC built from sources/dessins.txt (all spaces when the file is missing); throws
// ErreurSource naming the line and the drawing of the first mistake.
std::string construiredessins(const std::filesystem::path& sources);

// Writes sources/dessins.txt from a drawing bank of at least tailledessins bytes.
void extrairedessins(const std::string& banque, const std::filesystem::path& sources);

}
