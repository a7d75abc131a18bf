// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/saisienom.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace norva {
namespace {

// What a name box keeps of each character typed, in the middle of a name and as its first.
TEST(SaisieNom, LettersBecomeCapitalsAndOnlyNameCharactersPass)
{
    // One character typed and what the box keeps of it, both in UTF-8; an empty garde stands for
    // the '\0' that lettrenom returns on refusal.
    struct Cas {
        const char8_t* tape;
        const char8_t* garde; // empty when refused
    };
    const Cas cas[] = {
        {u8"a", u8"A"},   {u8"z", u8"Z"},   {u8"Q", u8"Q"},   {u8"é", u8"É"},  {u8"ç", u8"Ç"},   {u8"ù", u8"Ù"},
        {u8"â", u8"Â"},   {u8"È", u8"È"},   {u8"ï", u8"Ï"},   {u8"ÿ", u8"Ÿ"},  {u8"œ", u8"Œ"},   {u8"æ", u8"Æ"},
        {u8"0", u8"0"},   {u8"9", u8"9"},   {u8"-", u8"-"},   {u8"'", u8"'"},  {u8"%", u8""},    {u8"?", u8""},
        {u8",", u8""},    {u8"\"", u8""},   {u8"/", u8""},    {u8".", u8""},   {u8":", u8""},    {u8"@", u8""},
        {u8"[", u8""},    {u8"_", u8""},    {u8"ñ", u8""},    {u8"ß", u8""},   {u8"«", u8""},    {u8"\t", u8""},
        {u8"Ñ", u8""},
    };
    for (const Cas& c : cas) {
        const std::string tape = cp1252(c.tape);
        // lettrenom takes one byte, so each sample, Œ and Ÿ included, must convert to a single
        // one.
        ASSERT_EQ(tape.size(), 1u);
        const char attendu = cp1252(c.garde).empty() ? '\0' : cp1252(c.garde)[0];
        EXPECT_EQ(lettrenom(tape[0], false), attendu) << versutf8(tape);
        // The second argument says that the character would be the first of the name; for these
        // samples it changes nothing.
        EXPECT_EQ(lettrenom(tape[0], true), attendu) << versutf8(tape);
    }
    // The space is where the two positions differ: kept inside a name, refused at its start.
    EXPECT_EQ(lettrenom(' ', false), ' ');
    EXPECT_EQ(lettrenom(' ', true), '\0');
    EXPECT_EQ(lettrenom('\0', false), '\0');
}

}
}
