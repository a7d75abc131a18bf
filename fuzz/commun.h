// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/hasard.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the fuzz targets share: the bytes of an input as text, a scratch folder in memory
// (/dev/shm when there is one) for the readers that take a path, and a generator that draws the
// same for every run.
namespace norva::fuzz {

inline std::string_view octets(const std::uint8_t* donnees, std::size_t taille)
{
    return {reinterpret_cast<const char*>(donnees), taille};
}

// The target's own folder, made at the first call and removed when the process ends; it ends
// with the separator, as the program folder does.
const std::string& dossier();

// Writes `contenu` as the file `nom` of that folder (replacing it) and returns its path.
std::string ecrire(const std::string& nom, std::string_view contenu);

// Empties the folder.
void vider();

// The program's generator from a fixed seed, so that an input always plays the same way.
Hasard hasardfixe();

}
