// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Whole-file reads and writes of the tool, by the file system's own paths.
namespace norva::banques {

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> lirefichier(const std::filesystem::path& chemin);

// Replaces the file, creating its folder; throws std::runtime_error on failure.
void ecrirefichier(const std::filesystem::path& chemin, const std::string& octets);

}
