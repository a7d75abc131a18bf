// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/saisienom.h"

#include "platform/cp1252.h"

#include <string>

namespace norva {
namespace {

// Filters one typed byte at a time for a name box. The two strings here are parallel tables, a
// small letter and its capital sharing one index, so an entry must be added to or removed from
// both together.
const std::string petitesaccentuees = cp1252(u8"âàéèêîôûùçëïüÿœæ");
const std::string grandesaccentuees = cp1252(u8"ÂÀÉÈÊÎÔÛÙÇËÏÜŸŒÆ");

}

char lettrenom(char c, bool debut)
{
    if (c == ' ')
        return debut ? '\0' : c;
    if (const auto accent = petitesaccentuees.find(c); accent != std::string::npos)
        return grandesaccentuees[accent];
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    const bool garde = c == '\'' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')
        || (c != '\0' && grandesaccentuees.find(c) != std::string::npos);
    return garde ? c : '\0';
}

}
