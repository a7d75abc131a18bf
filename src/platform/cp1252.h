// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Declared only, so that file formats and rules can include this header without Qt.
class QString;

namespace norva {

// The program keeps its text as Windows-1252 bytes, one byte per character. These conversions
// are the only crossings to Unicode: widgets and the printer (QString), file names and source
// literals (UTF-8). Every byte 0-255 survives a round trip; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 code points of the same value.
// A character that has no Windows-1252 byte becomes '?'.

QString versqstring(std::string_view cp1252);
std::string verscp1252(const QString& texte);

std::string versutf8(std::string_view cp1252);
// Malformed UTF-8 gives one '?' per byte that cannot start a character.
std::string depuisutf8(std::string_view utf8);

// French literals written in the UTF-8 source: cp1252(u8"Le fichier «") gives the bytes the
// program stores, compares and shows.
std::string cp1252(std::u8string_view utf8);

}
