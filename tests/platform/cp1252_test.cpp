// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"

#include <QString>
#include <gtest/gtest.h>

namespace norva {
namespace {

// Checks the conversions between Windows-1252 bytes, as the program's strings hold them, and
// QString or UTF-8. Bytes go out through versqstring() and versutf8() and come back through
// verscp1252() and depuisutf8() without loss; in the other direction, what has no byte turns into
// a question mark. cp1252() gives the stored bytes of source literals.
std::string tousoctets()
{
    std::string octets;
    for (int i = 0; i < 256; ++i)
        octets += static_cast<char>(i);
    return octets;
}

TEST(Cp1252, EveryByteSurvivesTheTripThroughQStringAndUtf8)
{
    const std::string octets = tousoctets();
    const QString texte = versqstring(octets);
    // One UTF-16 unit per byte, the NUL at the start included: a conversion that stopped there
    // would give 0.
    ASSERT_EQ(texte.size(), 256);
    EXPECT_EQ(verscp1252(texte), octets);
    EXPECT_EQ(depuisutf8(versutf8(octets)), octets);
    EXPECT_EQ(versutf8(octets), texte.toStdString());
}

struct CasCaractere {
    unsigned char octet;
    char16_t unicode;
};

TEST(Cp1252, BytesMapToTheirCharacters)
{
    const CasCaractere cas[] = {
        {0x41, u'A'},     {0x80, u'€'},     {0x82, u'‚'},     {0x85, u'…'},     {0x8A, u'Š'},
        {0x8C, u'Œ'},     {0x91, u'‘'},     {0x92, u'’'},     {0x93, u'“'},     {0x94, u'”'},
        {0x96, u'–'},     {0x97, u'—'},     {0x99, u'™'},     {0x9C, u'œ'},     {0x9F, u'Ÿ'},
        {0xA0, 0xA0},     {0xAB, u'«'},     {0xBB, u'»'},     {0xC7, u'Ç'},     {0xE9, u'é'},
        {0xFF, u'ÿ'},
        // The bytes Windows-1252 leaves undefined keep the control character of their value.
        {0x81, 0x81}, {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D},
    };
    for (const auto& c : cas) {
        const std::string octet(1, static_cast<char>(c.octet));
        EXPECT_EQ(versqstring(octet), QString(QChar(c.unicode))) << int(c.octet);
        EXPECT_EQ(verscp1252(QString(QChar(c.unicode))), octet) << int(c.octet);
        EXPECT_EQ(versutf8(octet), QString(QChar(c.unicode)).toStdString()) << int(c.octet);
    }
}

TEST(Cp1252, CharactersWithoutAByteBecomeOneQuestionMark)
{
    EXPECT_EQ(verscp1252(QString::fromUtf8("a\u0080b")), "a?b"); // C1 control whose byte is €
    EXPECT_EQ(verscp1252(QString::fromUtf8("Ā中")), "??");
    EXPECT_EQ(verscp1252(QString::fromUtf8("x😀y")), "x?y"); // one character, two UTF-16 units
    EXPECT_EQ(verscp1252(QString(QChar(0xD800)) + "z"), "?z");    // lone surrogate
    EXPECT_EQ(depuisutf8("x😀y中"), "x?y?");
}

TEST(Cp1252, SourceLiteralsGiveTheStoredBytes)
{
    EXPECT_EQ(cp1252(u8"élève «Ÿ€»"), "\xE9l\xE8ve \xAB\x9F\x80\xBB");
    // The literal is cut after \xE9 because a hex escape takes in every hex digit that follows,
    // and the d of diate is one.
    EXPECT_EQ(cp1252(u8"L'inscription immédiate"), "L'inscription imm\xE9" "diate");
    EXPECT_EQ(cp1252(u8"cœur’s"), "c\x9C" "ur\x92s");
    EXPECT_EQ(cp1252(u8""), "");
}

TEST(Cp1252, MalformedUtf8GivesOneQuestionMarkPerBadByte)
{
    // A bad byte is given up alone and reading resumes at the next one, so a sequence of three
    // refused bytes gives three marks, and the parenthesis after a lone C3 survives.
    struct Cas {
        std::string utf8;
        std::string attendu;
    };
    const Cas cas[] = {
        {"caf\xE9", "caf?"},           // a Latin-1 byte
        {"\xC3", "?"},                 // cut short at the end
        {"\xC3(", "?("},               // cut short by an ordinary character
        {"\xC0\xAF", "??"},            // overlong form of '/'
        {"\xED\xA0\x80", "???"},       // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(depuisutf8(c.utf8), c.attendu) << c.utf8;
}

}
}
