// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/codepage.h"

#include <array>
#include <cstdint>

namespace norva {
namespace {

struct Rangee {
    std::uint8_t dos;
    std::uint8_t windows;
    bool export_; // rows 22 and 25 to 29 are read on import only
};

// The conversion table, in its order: on export the first row giving a character wins.
constexpr std::array<Rangee, 29> table = {{
    {0x82, 0xE9, true},  // é
    {0x85, 0xE0, true},  // à
    {0x87, 0xE7, true},  // ç
    {0x8A, 0xE8, true},  // è
    {0x96, 0xFB, true},  // û
    {0x83, 0xE2, true},  // â
    {0x8B, 0xEF, true},  // ï
    {0x88, 0xEA, true},  // ê
    {0x97, 0xF9, true},  // ù
    {0x8C, 0xEE, true},  // î
    {0x93, 0xF4, true},  // ô
    {0x90, 0xC9, true},  // É
    {0x89, 0xEB, true},  // ë
    {0xB7, 0xC0, true},  // À
    {0xAE, 0xAB, true},  // «
    {0xAF, 0xBB, true},  // »
    {0xFE, 0xC0, true},  // À
    {0x92, 0xCA, true},  // Ê
    {0x8E, 0xC0, true},  // À
    {0x80, 0xC7, true},  // Ç
    {0x91, 0xC8, true},  // È
    {0xFF, 0x20, false}, // space
    {0x9B, 0xA2, true},  // ¢
    {0xAB, 0xBD, true},  // ½
    {0x9D, 0xF9, false}, // ù
    {0xA3, 0xF9, false}, // ù
    {0xBB, 0x20, false}, // space
    {0xA8, 0xEE, false}, // î
    {0xD7, 0xEE, false}, // î
}};

using Correspondance = std::array<char, 256>;

Correspondance identite()
{
    Correspondance c{};
    for (int octet = 0; octet < 256; ++octet)
        c[octet] = static_cast<char>(octet);
    return c;
}

const Correspondance& importation()
{
    static const Correspondance c = [] {
        Correspondance c = identite();
        for (const auto& rangee : table)
            c[rangee.dos] = static_cast<char>(rangee.windows);
        return c;
    }();
    return c;
}

const Correspondance& exportation()
{
    static const Correspondance c = [] {
        Correspondance c = identite();
        std::array<bool, 256> pris{};
        for (const auto& rangee : table)
            if (rangee.export_ && !pris[rangee.windows]) {
                c[rangee.windows] = static_cast<char>(rangee.dos);
                pris[rangee.windows] = true;
            }
        return c;
    }();
    return c;
}

std::string convertir(std::string_view texte, const Correspondance& c)
{
    std::string resultat(texte.size(), '\0');
    for (std::size_t i = 0; i < texte.size(); ++i)
        resultat[i] = c[static_cast<unsigned char>(texte[i])];
    return resultat;
}

}

std::string depuisdos(std::string_view dos) { return convertir(dos, importation()); }

std::string versdos(std::string_view windows) { return convertir(windows, exportation()); }

}
