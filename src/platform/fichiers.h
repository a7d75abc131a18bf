// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Files and folders as the program uses them. Paths are program text (Windows-1252 bytes) with
// "/" between folders; they are turned into the file system's UTF-8 names here, and names read
// from a folder come back as Windows-1252. Nothing here throws or shows a message: every
// operation reports failure to its caller, and every file is closed before returning.
namespace norva::fichiers {

// A regular file that can be opened for reading (it is opened and closed at once).
bool existe(const std::string& chemin);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> lire(const std::string& chemin);
// For a file whose layout holds at most `maximum` bytes: the whole file when it is no longer,
// otherwise only its first maximum + 1 bytes, so that a file far beyond its size is told (and
// its first lines read) without reading or holding the rest.
std::optional<std::string> lire(const std::string& chemin, std::size_t maximum);
std::optional<long> longueur(const std::string& chemin);

// Byte-position access; positions count from 1, as in the bank layouts.
// Reads exactly `nombre` bytes at `position`; a file too short fails and leaves `octets` empty.
bool lireoctets(const std::string& chemin, long position, std::size_t nombre, std::string& octets);

enum class SiAbsent { echec, creer };
// Writes in place: only the given bytes change. Writing past the end extends the file, a gap
// reading as NUL bytes. A missing file fails, unless `siabsent` asks for it to be created
// empty first (the questionnaire bank files come into being at their first write).
bool ecrireoctets(const std::string& chemin, long position, const std::string& octets,
                  SiAbsent siabsent = SiAbsent::echec);

// Replaces the whole file so that a crash never leaves half of it: the bytes go to a temporary
// file of the same folder, are flushed to disk, and the temporary is renamed over the old
// file. On any failure the old file is untouched and the temporary is removed.
bool ecrireatomique(const std::string& chemin, const std::string& octets);

// The path of the file of `dossier` named `nom` without regard to ASCII case ("LECONS.LEC" is
// found as "lecons.lec"); the exact name wins when both exist. An empty `dossier` is the
// current folder.
std::optional<std::string> trouvernom(const std::string& dossier, const std::string& nom);

// Whether `nom` matches `motif`, where '*' stands for any run of characters and '?' for one,
// letters compared without regard to ASCII case.
bool correspond(const std::string& nom, const std::string& motif);
// Names of the files of `dossier` matching `motif`, in alphabetical order without regard to
// case. Folders are not listed, nor names that have no Windows-1252 spelling (the program
// could not open them again).
std::vector<std::string> lister(const std::string& dossier, const std::string& motif);

// Whether a folder (not a file) is there.
bool dossierexiste(const std::string& chemin);
// Creates one folder level; a folder that already exists is not an error.
bool creerdossier(const std::string& chemin);
// Removes a folder only when it is empty.
bool supprimerdossier(const std::string& chemin);
// Deletes a file (never a folder).
bool supprimer(const std::string& chemin);
// Renames a file; fails when the new name is already taken, so nothing is lost.
bool renommer(const std::string& ancien, const std::string& nouveau);

// Makes the entries of the folder holding `chemin` (a file created, renamed or deleted there)
// durable on the disk; nothing is said when it cannot.
void synchroniserdossier(const std::string& chemin);

// Bytes free for the user on the drive holding `chemin` (or the nearest folder above it that
// exists).
std::optional<std::uint64_t> espacelibre(const std::string& chemin);
// The current folder, ending with "/" so that names can be appended to it.
std::string dossiercourant();

// Test seam: called by ecrireatomique once the temporary file (its path given) is written and
// flushed, just before the rename; returning false makes the write fail at that point, as a
// crash there would. An empty function removes the seam.
namespace essais {
using Interruption = std::function<bool(const std::string& temporaire)>;
void interrompreecriture(Interruption interruption);
}

}
