// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <fstream>
#include <string>

// Reading the bank files the way the bank needs and the whole-file helpers do not offer:
// records that may lie partly or wholly beyond the end of the file, and long files read block
// by block. A missing file is told apart from one that exists and cannot be read, because only
// the latter is a failure.
namespace norva {

enum class Lecture { lu, absent, echec };

// Up to `nombre` bytes from byte offset `decalage`; fewer (maybe none) at the end of the file.
Lecture lireplage(const std::string& chemin, long decalage, std::size_t nombre, std::string& octets);

// A file read from its start in blocks of a fixed size, up to `maximum` bytes: what lies beyond
// is never read, and `longueur()` is that of the part read.
class LecteurBlocs {
public:
    LecteurBlocs(const std::string& chemin, std::size_t taillebloc, long maximum);
    Lecture etat() const { return etat_; }
    long longueur() const { return longueur_; }
    // The next block (the last one may be shorter); false at the end of the file, or on a
    // failure, which sets the state to `echec`.
    bool suivant(std::string& bloc);
    // Byte offset of the block last returned.
    long decalage() const { return decalage_; }

private:
    std::ifstream fichier_;
    std::size_t taillebloc_;
    Lecture etat_ = Lecture::absent;
    long longueur_ = 0;
    long decalage_ = 0;
    long suivant_ = 0;
};

}
