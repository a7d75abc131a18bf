// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"

#include <QString>

#include <optional>

namespace norva {
namespace {

// Code points of the bytes 0x80-0x9F; the undefined bytes keep their C1 code point so that
// they survive a round trip.
constexpr char16_t plage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char inconnu = '?';

char32_t unicode(unsigned char octet)
{
    // Outside 0x80-0x9F the byte is its own code point: 0xE9 is U+00E9. Inside, the table decides:
    // 0x80 gives U+20AC.
    return octet >= 0x80 && octet < 0xA0 ? plage80[octet - 0x80] : octet;
}

char octet(char32_t c)
{
    // The code points 0x80-0x9F are left to the table search: U+0081 is found there and gives byte
    // 0x81, while U+0080 is not and gives '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (plage80[i] == c)
            return static_cast<char>(0x80 + i);
    return inconnu;
}

void ajouterutf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, as no value from unicode() exceeds 0xFFFF. U+20AC becomes E2 82
        // AC.
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character starting at `i` and moves `i` past it; nothing when the bytes there
// are not a well-formed UTF-8 character (then `i` moves past one byte only).
std::optional<char32_t> lireutf8(std::string_view utf8, std::size_t& i)
{
    // `i` must be below the size on entry. It moves past the first byte at once, so every failure
    // below leaves it exactly one byte further.
    const auto premier = static_cast<unsigned char>(utf8[i++]);
    if (premier < 0x80)
        return premier;
    int suite;
    char32_t c;
    // The smallest code point that needs this length; a lower result is an overlong form, refused
    // below.
    char32_t minimum;
    if ((premier & 0xE0) == 0xC0) {
        suite = 1, c = premier & 0x1F, minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        suite = 2, c = premier & 0x0F, minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        suite = 3, c = premier & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte with no start before it, or a byte from 0xF8 up.
        return std::nullopt;
    }
    if (utf8.size() - i < static_cast<std::size_t>(suite))
        return std::nullopt;
    // `i` stays put while the following bytes are read. In C3 41 the second byte is no
    // continuation, so C3 gives '?' and 41 is then read as 'A'.
    for (int k = 0; k < suite; ++k) {
        const auto o = static_cast<unsigned char>(utf8[i + k]);
        if ((o & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (o & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum of 0x80, and is refused; so are surrogates and values
    // past the end of Unicode.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    i += suite;
    return c;
}

}

QString versqstring(std::string_view cp1252)
{
    QString texte;
    texte.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char o : cp1252)
        texte += QChar(static_cast<char16_t>(unicode(static_cast<unsigned char>(o))));
    return texte;
}

std::string verscp1252(const QString& texte)
{
    std::string sortie;
    sortie.reserve(static_cast<std::size_t>(texte.size()));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // A character beyond the 16-bit range is one '?', not one per half.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            ++i;
        // `c` is still the first half when a pair was skipped, so a pair and a lone half both give
        // one '?'.
        sortie += c.isSurrogate() ? inconnu : octet(c.unicode());
    }
    return sortie;
}

std::string versutf8(std::string_view cp1252)
{
    std::string sortie;
    // Only a starting size: an accented letter takes two bytes and the euro sign three, and the
    // string grows as needed.
    sortie.reserve(cp1252.size());
    for (char o : cp1252)
        ajouterutf8(sortie, unicode(static_cast<unsigned char>(o)));
    return sortie;
}

std::string depuisutf8(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Each call moves `i` by at least one byte, so the loop ends on malformed input too.
        const auto c = lireutf8(utf8, i);
        sortie += c ? octet(*c) : inconnu;
    }
    return sortie;
}

std::string cp1252(std::u8string_view utf8)
{
    return depuisutf8({reinterpret_cast<const char*>(utf8.data()), utf8.size()});
}

}
