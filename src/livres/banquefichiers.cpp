// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/banquefichiers.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <filesystem>

namespace norva {
namespace {

namespace fs = std::filesystem;

// Reads bank files by range or block by block, telling a missing file from an unreadable one.
// lireplage serves one range in a single call; LecteurBlocs fixes the length to read when it is
// built, then suivant advances to that limit and stops for good after a failure.
fs::path natif(const std::string& chemin) { return fs::path(versutf8(chemin)); }

// The error_code form keeps status from throwing. A folder or other special file, or a status that
// cannot be obtained, counts as a failure.
Lecture presence(const fs::path& p)
{
    std::error_code e;
    const auto statut = fs::status(p, e);
    if (statut.type() == fs::file_type::not_found)
        return Lecture::absent;
    return statut.type() == fs::file_type::regular ? Lecture::lu : Lecture::echec;
}

}

Lecture lireplage(const std::string& chemin, long decalage, std::size_t nombre, std::string& octets)
{
    octets.clear();
    const fs::path p = natif(chemin);
    std::ifstream fichier(p, std::ios::binary);
    // A regular file that would not open is still a failure, whatever presence says of it.
    if (!fichier)
        return presence(p) == Lecture::absent ? Lecture::absent : Lecture::echec;
    fichier.seekg(0, std::ios::end);
    const long longueur = static_cast<long>(fichier.tellg());
    if (longueur < 0)
        return Lecture::echec;
    // A range starting at or past the end is a success with no bytes.
    if (decalage >= longueur)
        return Lecture::lu;
    // In a file of 100 bytes, 60 bytes asked from offset 60 give 40.
    const auto aLire = std::min<long>(static_cast<long>(nombre), longueur - decalage);
    octets.resize(static_cast<std::size_t>(aLire));
    fichier.seekg(decalage);
    fichier.read(octets.data(), aLire);
    if (fichier.gcount() != aLire) {
        octets.clear();
        return Lecture::echec;
    }
    return Lecture::lu;
}

LecteurBlocs::LecteurBlocs(const std::string& chemin, std::size_t taillebloc, long maximum) : taillebloc_(taillebloc)
{
    const fs::path p = natif(chemin);
    etat_ = presence(p);
    if (etat_ != Lecture::lu)
        return;
    fichier_.open(p, std::ios::binary);
    fichier_.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the check below turns into a failure of length 0.
    longueur_ = std::min(static_cast<long>(fichier_.tellg()), maximum);
    fichier_.seekg(0);
    if (!fichier_ || longueur_ < 0) {
        etat_ = Lecture::echec;
        longueur_ = 0;
    }
}

bool LecteurBlocs::suivant(std::string& bloc)
{
    if (etat_ != Lecture::lu || suivant_ >= longueur_)
        return false;
    // With 130 bytes and blocks of 60, the blocks start at 0, 60 and 120 and the last holds 10
    // bytes.
    const auto aLire = std::min<long>(static_cast<long>(taillebloc_), longueur_ - suivant_);
    bloc.resize(static_cast<std::size_t>(aLire));
    fichier_.read(bloc.data(), aLire);
    if (fichier_.gcount() != aLire) {
        etat_ = Lecture::echec;
        return false;
    }
    decalage_ = suivant_;
    suivant_ += aLire;
    return true;
}

}
