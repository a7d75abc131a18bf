// SPDX-License-Identifier: GPL-3.0-or-later
#include "dossiertemp.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace norva::tests {

// Gives a test its own temporary folder, building each path from the folder's and opening files in
// binary mode so that "\r\n" is neither translated on writing nor on reading.
DossierTemp::DossierTemp() = default;

std::string DossierTemp::chemin() const { return dossier_.path().toStdString() + "/"; }

std::string DossierTemp::chemin(const std::string& nom) const { return chemin() + nom; }

void DossierTemp::ecrire(const std::string& nom, const std::string& octets) const
{
    std::ofstream sortie(chemin(nom), std::ios::binary | std::ios::trunc);
    sortie << octets;
}

// A file that cannot be opened reads as an empty string; `existe` tells it from an empty file.
std::string DossierTemp::lire(const std::string& nom) const
{
    std::ifstream entree(chemin(nom), std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

bool DossierTemp::existe(const std::string& nom) const { return std::filesystem::exists(chemin(nom)); }

}
