// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/codepage.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <vector>

namespace norva {
namespace {

// Checks the conversion of single-byte text between the DOS code page of the exchange files and
// Windows-1252. The rows of one table drive the import checks, while export has its own list
// because several DOS bytes share a Windows character. The last tests run all 256 byte values and
// a French sentence through both directions, so bytes outside the table are covered too.
struct Rangee {
    int dos;
    const char8_t* windows;
};

// The 29 rows of the exchange files' table, as the other program's users know it.
const std::vector<Rangee> table = {
    {0x82, u8"é"}, {0x85, u8"à"}, {0x87, u8"ç"}, {0x8A, u8"è"}, {0x96, u8"û"}, {0x83, u8"â"},
    {0x8B, u8"ï"}, {0x88, u8"ê"}, {0x97, u8"ù"}, {0x8C, u8"î"}, {0x93, u8"ô"}, {0x90, u8"É"},
    {0x89, u8"ë"}, {0xB7, u8"À"}, {0xAE, u8"«"}, {0xAF, u8"»"}, {0xFE, u8"À"}, {0x92, u8"Ê"},
    {0x8E, u8"À"}, {0x80, u8"Ç"}, {0x91, u8"È"}, {0xFF, u8" "}, {0x9B, u8"¢"}, {0xAB, u8"½"},
    {0x9D, u8"ù"}, {0xA3, u8"ù"}, {0xBB, u8" "}, {0xA8, u8"î"}, {0xD7, u8"î"},
};

std::string octet(int valeur) { return std::string(1, static_cast<char>(valeur)); }

TEST(CodePage, ImportDeChaqueRangee)
{
    for (const auto& r : table)
        EXPECT_EQ(depuisdos(octet(r.dos)), cp1252(r.windows)) << std::hex << r.dos;
}

// À stands in rows B7, FE and 8E, ù and î in three rows each, so the order of the rows decides the
// exported byte. The space has rows FF and BB but must still leave as plain 20.
TEST(CodePage, ExportLaPremiereRangeeGagne)
{
    struct Cas {
        const char8_t* windows;
        int dos;
    };
    const std::vector<Cas> cas = {
        {u8"é", 0x82}, {u8"à", 0x85}, {u8"ç", 0x87}, {u8"è", 0x8A}, {u8"û", 0x96}, {u8"â", 0x83},
        {u8"ï", 0x8B}, {u8"ê", 0x88}, {u8"ù", 0x97}, {u8"î", 0x8C}, {u8"ô", 0x93}, {u8"É", 0x90},
        {u8"ë", 0x89}, {u8"À", 0xB7}, {u8"«", 0xAE}, {u8"»", 0xAF}, {u8"Ê", 0x92}, {u8"Ç", 0x80},
        {u8"È", 0x91}, {u8"¢", 0x9B}, {u8"½", 0xAB}, {u8" ", 0x20},
    };
    for (const auto& c : cas)
        EXPECT_EQ(versdos(cp1252(c.windows)), octet(c.dos)) << std::hex << c.dos;
}

TEST(CodePage, ChaqueCaractereConvertiUneSeuleFois)
{
    // « is exported as AE and ½ as AB, which are themselves table bytes on import: the result
    // of a conversion is never converted again.
    EXPECT_EQ(versdos(cp1252(u8"«½»")), "\xAE\xAB\xAF");
    // A chained import would turn AE into AB («), then read that AB as a table byte and give ½.
    EXPECT_EQ(depuisdos("\xAE\xAB"), cp1252(u8"«½"));
}

TEST(CodePage, AutresOctetsInchanges)
{
    std::string tous;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int o = 0; o < 256; ++o)
        tous += static_cast<char>(o);
    const std::string importes = depuisdos(tous);
    const std::string exportes = versdos(tous);
    int importeschanges = 0;
    int exporteschanges = 0;
    for (int o = 0; o < 256; ++o) {
        importeschanges += importes[o] != tous[o];
        exporteschanges += exportes[o] != tous[o];
    }
    EXPECT_EQ(importeschanges, 29);
    EXPECT_EQ(exporteschanges, 21) << "23 export rows, À given by three of them";
    EXPECT_EQ(depuisdos("Le loup, 3,4 * ABC"), "Le loup, 3,4 * ABC");
}

TEST(CodePage, AllerRetourDUnTexteFrancais)
{
    // Î has no row: its byte CE must pass unchanged both ways.
    const std::string texte = cp1252(u8"À l'école, Ève a lu « Le Chat botté » : ça, c'est très ÉTONNANT! Où? Île, mûre, naïf, Noël, CRÊPE, ÇA, PÈRE.");
    const std::string dos = versdos(texte);
    EXPECT_EQ(dos.size(), texte.size());
    EXPECT_EQ(depuisdos(dos), texte);
}

}
}
