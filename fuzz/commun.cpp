// SPDX-License-Identifier: GPL-3.0-or-later
#include "commun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace norva::fuzz {
namespace {

// Gives the fuzz targets a scratch folder of their own, named after the process so that parallel
// runs do not share it; files written there are found by path and cleared between inputs.
std::filesystem::path racine()
{
    std::error_code erreur;
    if (std::filesystem::is_directory("/dev/shm", erreur))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}

const std::string& dossier()
{
    // Kept for the whole run (never destroyed) so that the exit handler can still remove it.
    static const std::string* const chemin = [] {
        const auto d = racine() / ("norva-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        auto* texte = new std::string(d.string() + "/");
        // An exception leaving an exit handler would terminate the process, hence the error code.
        std::atexit([] {
            std::error_code erreur;
            std::filesystem::remove_all(std::filesystem::path(dossier()), erreur);
        });
        return texte;
    }();
    return *chemin;
}

std::string ecrire(const std::string& nom, std::string_view contenu)
{
    const std::string chemin = dossier() + nom;
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    // The stream closes on return, so the caller can open the path at once.
    fichier.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    return chemin;
}

void vider()
{
    std::error_code erreur;
    // The folder itself stays: dossier() makes it once, and ecrire would fail without it.
    for (const auto& entree : std::filesystem::directory_iterator(dossier(), erreur))
        std::filesystem::remove_all(entree.path(), erreur);
}

Hasard hasardfixe()
{
    Hasard hasard;
    hasard.semer(12345);
    return hasard;
}

}
