// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// The learners' folder as a teacher types it on the parameters screen, and its creation.
// Folder levels are separated by "/"; the case typed is kept (file systems here are
// case-sensitive).
namespace norva {

// Whether the folder box takes the character (Windows-1252 byte): control characters are
// refused, and so are the comma and the double quote, which the parameter file could not read
// back inside a folder name.
bool caracteredossier(unsigned char c);

// The typed text ready to take file names: blanks at either end dropped, a final "/" added.
// An empty (or blank) text names no folder and gives "".
std::string dossiersaisi(const std::string& texte);

// The folders to create in turn for `dossier`, outermost first: "/home/prof/eleves/" gives
// "/home", "/home/prof", "/home/prof/eleves". The root and empty levels ("//") are skipped;
// a relative path gives relative levels.
std::vector<std::string> niveauxdossier(const std::string& dossier);

// Creates every level of `dossier` from left to right, a level that already exists being
// accepted; false at the first level that cannot be created (the levels after it are not tried).
bool creerniveaux(const std::string& dossier);

}
