// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace norva {

// Reads the program's 8-bit text files (parameter, password and learner files) field by field
// or line by line, in order. A field or line ends at CR, LF or CR LF, taken as one break.
// Every read returns false at the end of the file or on a malformed number; it then leaves
// its variable as it was and consumes nothing, so a caller reading into its state keeps the
// values read before the failure.
class LecteurTexte {
public:
    explicit LecteurTexte(std::string octets);

    // Skips leading spaces; the field ends at a comma or a line break, which is consumed. A
    // field that begins with a double quote runs to the next double quote (commas included)
    // and whatever follows it up to the delimiter is dropped. An empty field (a delimiter at
    // once) is an empty text; only spaces before the end of the file is no field at all.
    bool champtexte(std::string& texte);
    // Skips leading spaces; the number (optional sign, digits) ends at a space, a comma, a line
    // break or the end of the file. The spaces after it and one following comma or line break
    // are consumed, so " 1 " CR LF reads as one field. champentier takes the 16-bit range of
    // the program's integers (-32768 to 32767); champentier32 the 32-bit range.
    bool champentier(int& valeur);
    bool champentier32(std::int32_t& valeur);
    // The rest of the current line, kept as it is, without its line break.
    bool ligne(std::string& texte);
    bool fin() const;

private:
    bool champnombre(long long minimum, long long maximum, long long& valeur);
    bool delimiteur(std::size_t position) const;
    std::size_t apresespaces(std::size_t position) const;
    // Position after the comma or line break at `position`, if there is one.
    std::size_t apresdelimiteur(std::size_t position) const;

    std::string octets_;
    std::size_t position_ = 0;
};

// An integer as the program's text files hold it: a leading space when not negative and a
// trailing space (" 1 ", "-1 ").
std::string texteentier(long long valeur);

}
