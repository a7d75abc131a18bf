// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Book lists of the Paginote program (LIVRETIT.TXT, and any file named "livres.*"): 150-byte
// records of the code (8), the title (38, DOS code page), the readers (16-bit little-endian),
// the sum of appreciation points (24-bit little-endian) and 99 unused bytes.
namespace norva {

inline constexpr std::string_view nomlivretit = "LIVRETIT.TXT";
inline constexpr std::size_t taillelivretit = 150;
// A list names at most one book for each questionnaire the bank can hold (20 000): a longer file
// is no book list, and is set aside unread.
inline constexpr std::size_t maxlivretit = 20000 * taillelivretit;

// The book record of a questionnaire record (Windows-1252, converted here): its positions 1-46,
// a title longer than 38 characters cut at its last space between positions 10 and 44 (or at 44)
// and ended by "..." and NUL bytes, then 104 NUL bytes (no readers, no points).
std::string enregistrementlivretit(std::string_view fiche);

// The records of a book list, in order: the whole ones, and a last one cut short when it still
// holds its points (51 bytes), padded with NUL bytes.
std::vector<std::string> enregistrementslivretit(std::string_view octets);

// The 60-byte index record a book record gives: positions 1-46 as read with the title converted
// from the DOS code page, positions 47-55 spaces (no school levels), then the readers and the
// points in base 220, each digit lowered to 220 when above it.
std::string indexdepuislivretit(std::string_view enregistrement);

}
