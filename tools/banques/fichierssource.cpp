// SPDX-License-Identifier: GPL-3.0-or-later
#include "fichierssource.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace norva::banques {

// Moves whole files between disk and memory as raw bytes, in binary mode so CR LF pairs survive. A
// path that isn't a regular file gives an empty result; a read that breaks off throws.
std::optional<std::string> lirefichier(const std::filesystem::path& chemin)
{
    std::error_code e;
    if (!std::filesystem::is_regular_file(chemin, e))
        return std::nullopt;
    std::ifstream fichier(chemin, std::ios::binary);
    std::string octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    if (!fichier.good() && !fichier.eof())
        throw std::runtime_error("lecture impossible : " + chemin.string());
    return octets;
}

void ecrirefichier(const std::filesystem::path& chemin, const std::string& octets)
{
    // A failure to create the folder is dropped here, since the open then fails and the check
    // after close throws.
    std::error_code e;
    if (chemin.has_parent_path())
        std::filesystem::create_directories(chemin.parent_path(), e);
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    fichier.close();
    if (!fichier)
        throw std::runtime_error("écriture impossible : " + chemin.string());
}

}
