// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace norva::tests {

// A text file of the exchange formats: each line ended by CR LF.
inline std::string lignes(const std::vector<std::string>& texte)
{
    std::string octets;
    for (const auto& ligne : texte)
        octets += ligne + "\r\n";
    return octets;
}

}
