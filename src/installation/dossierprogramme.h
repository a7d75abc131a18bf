// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string_view>

// The program folder of a school, made and kept up to date from the files a version delivers
// (installed under share/norva, or the build's programme folder).
namespace norva::installation {

// Beside the school's files, the banks as they were last delivered: what tells a unit the school
// changed from one it left alone.
inline constexpr std::string_view nomorigine = ".livraison";

// Makes `dossier` when it does not exist, then brings each delivered file in:
// - the files a school cannot change (guide, title list, pictures, drawing bank) are replaced;
// - the lesson bank, the sequence file and the questionnaire bank are merged: what the school
//   left as delivered takes the new version's, what it changed stays (see fusionbanques.h and
//   fusionquestionnaires.h); a bank the folder lacks is delivered whole.
// Files the program writes (parameters, passwords, learners' folders) are never touched. Each file
// is replaced whole through a temporary file, and only when its bytes change. Throws
// std::filesystem::filesystem_error when a file cannot be read or written.
void preparerdossier(const std::filesystem::path& livraison, const std::filesystem::path& dossier);

}
