// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The readable sources of the banks are UTF-8 text; the banks hold Windows-1252 bytes. A byte
// that would be invisible or ambiguous in a text editor (control bytes, the five bytes
// Windows-1252 leaves undefined, the no-break space and the soft hyphen) is written "⟦XX⟧", XX its
// value in hexadecimal. "⟦" has no Windows-1252 byte, so it can never be part of bank text.
namespace norva::banques {

// A mistake in a source, its message already naming the file and the line.
struct ErreurSource : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bytes of a source text; throws std::invalid_argument (its message in UTF-8) for a
// character that has no Windows-1252 byte or a malformed "⟦XX⟧".
std::string depuissource(std::string_view utf8);

// The source text of bank bytes, exotic bytes written "⟦XX⟧".
std::string verssource(std::string_view octets);

// "⟦XX⟧" for one byte.
std::string echappement(unsigned char octet);
inline constexpr std::size_t longueurechappement = 8; // bytes of "⟦XX⟧" in UTF-8
// The byte of the "⟦XX⟧" that begins at `i`, or nothing.
std::optional<unsigned char> lireechappement(std::string_view utf8, std::size_t i);

// The bank text in UTF-8 for messages (CR LF shown as " / ").
std::string pourmessage(std::string_view octets);

// A source file cut into lines: a UTF-8 byte-order mark, the CR of CR LF ends and the trailing
// spaces are dropped.
struct Ligne {
    int numero;
    std::string texte;
};
std::vector<Ligne> lignes(std::string_view contenu);

// Trailing spaces dropped.
std::string sansespacesfin(std::string texte);

// A header line: `mot`, one space and a number ("Leçon 12"), and what follows the number.
struct Entete {
    int numero;
    std::string suite;
};
std::optional<Entete> entete(const std::string& ligne, std::string_view mot);

}
