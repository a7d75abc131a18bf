// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/menustotal.h"

#include "platform/cp1252.h"

#include <algorithm>

namespace norva {

// Each '#' is a lesson not done, any other character one done: "AB###" gives 5 - 3 = 2, hence
// "Total : 2 leçons".
std::string textetotal(const std::string& etatlecons)
{
    const auto faites = etatlecons.size() - std::count(etatlecons.begin(), etatlecons.end(), '#');
    if (faites == 0)
        return {};
    return std::string(14, ' ') + "Total : " + std::to_string(faites) + cp1252(u8" leçon") + (faites > 1 ? "s" : "");
}

}
