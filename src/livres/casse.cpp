// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/casse.h"

namespace norva {
namespace {

// Plain char may be signed, and a signed 0xE9 is negative, so the range tests below would miss
// accented letters.
unsigned char octet(char c) { return static_cast<unsigned char>(c); }

}

char enmajuscule(char c)
{
    const unsigned char o = octet(c);
    // Capitals sit 0x20 lower: é 0xE9 becomes É 0xC9. 0xF7 is the division sign, and 0xFF has its
    // capital elsewhere.
    if ((o >= 'a' && o <= 'z') || (o >= 0xE0 && o <= 0xFE && o != 0xF7))
        return static_cast<char>(o - 0x20);
    switch (o) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: return c;
    }
}

char enminuscule(char c)
{
    const unsigned char o = octet(c);
    // 0xD7 is the multiplication sign. ß (0xDF) has no capital in this code page, so it lies
    // outside the range.
    if ((o >= 'A' && o <= 'Z') || (o >= 0xC0 && o <= 0xDE && o != 0xD7))
        return static_cast<char>(o + 0x20);
    switch (o) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

std::string enmajuscules(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat)
        c = enmajuscule(c);
    return resultat;
}

char sansaccent(char c)
{
    // Small accented letters pass through unchanged, so text must go through enmajuscule first.
    switch (octet(c)) {
    case 0xC0: case 0xC2: return 'A';
    case 0xC8: case 0xCA: case 0xC9: case 0xCB: return 'E';
    case 0xCE: case 0xCF: return 'I';
    case 0xD4: return 'O';
    case 0xD9: return 'U';
    case 0xC7: return 'C';
    default: return c;
    }
}

}
