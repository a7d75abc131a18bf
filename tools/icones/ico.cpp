// SPDX-License-Identifier: GPL-3.0-or-later
#include "icones/ico.h"

namespace norva::ico {
namespace {

// Writes an icon as one block of bytes: directory, bitmap header with its palette, colour image,
// then mask. The functions only append to the same vector, so the order of the calls in ecrireico
// is the layout of the file. The sizes and the offset stored in the headers are computed from
// these constants before any pixel is written, and must therefore match what the functions append.
constexpr std::uint32_t tailleentete = 40;
constexpr std::uint32_t octetsligneimage = cote / 2;         // two pixels per byte
constexpr std::uint32_t octetslignemasque = cote / 8;        // one bit per pixel, already 4-aligned
constexpr std::uint32_t tailleimage = octetsligneimage * cote;
constexpr std::uint32_t taillemasque = octetslignemasque * cote;
// 40 + 64 + 512 + 128 = 744 bytes.
constexpr std::uint32_t tailleressource = tailleentete + 4 * nombrecouleurs + tailleimage + taillemasque;
// The 6-byte file header and one 16-byte directory entry; the bitmap follows at once.
constexpr std::uint32_t debutressource = 6 + 16;

// Low byte first, whatever the machine's own byte order: 0x0102 is written 02 01.
void mot(std::vector<std::uint8_t>& octets, std::uint16_t valeur)
{
    octets.push_back(valeur & 0xFF);
    octets.push_back(valeur >> 8);
}

void doublemot(std::vector<std::uint8_t>& octets, std::uint32_t valeur)
{
    for (int decalage = 0; decalage < 32; decalage += 8)
        octets.push_back((valeur >> decalage) & 0xFF);
}

void repertoire(std::vector<std::uint8_t>& octets)
{
    mot(octets, 0);                 // reserved
    mot(octets, 1);                 // an icon, not a cursor
    mot(octets, 1);                 // one image
    octets.push_back(cote);
    octets.push_back(cote);
    octets.push_back(nombrecouleurs);
    octets.push_back(0);
    mot(octets, 1);                 // planes
    mot(octets, 4);                 // bits per pixel
    doublemot(octets, tailleressource);
    doublemot(octets, debutressource);
}

void entetebitmap(std::vector<std::uint8_t>& octets)
{
    doublemot(octets, tailleentete);
    doublemot(octets, cote);
    doublemot(octets, 2 * cote);   // the colour image and the mask, stacked
    mot(octets, 1);
    mot(octets, 4);
    doublemot(octets, 0);          // uncompressed
    doublemot(octets, tailleimage + taillemasque);
    doublemot(octets, 0);
    doublemot(octets, 0);
    doublemot(octets, nombrecouleurs);
    doublemot(octets, 0);
    // Palette entries are stored blue first, with a fourth byte at zero, unlike the order of the
    // fields in Rvb.
    for (const Rvb& couleur : palette) {
        octets.push_back(couleur.bleu);
        octets.push_back(couleur.vert);
        octets.push_back(couleur.rouge);
        octets.push_back(0);
    }
}

// Bitmaps are stored bottom row first. A transparent pixel is black in the colour image and set
// in the mask, so drawing the icon leaves the background unchanged there.
void image(std::vector<std::uint8_t>& octets, const Pixels& pixels)
{
    for (int ligne = cote - 1; ligne >= 0; --ligne)
        for (int colonne = 0; colonne < cote; colonne += 2) {
            const auto indice = [&](int x) {
                // `transparent` is 16, which needs a fifth bit: as the right pixel of a pair it
                // would spill into the left one's half of the byte.
                const std::uint8_t p = pixels[ligne * cote + x];
                return p == transparent ? std::uint8_t(0) : p;
            };
            // The left pixel takes the high half: indexes 9 and 12 give 0x9C.
            octets.push_back(std::uint8_t(indice(colonne) << 4 | indice(colonne + 1)));
        }
}

void masque(std::vector<std::uint8_t>& octets, const Pixels& pixels)
{
    for (int ligne = cote - 1; ligne >= 0; --ligne)
        for (int colonne = 0; colonne < cote; colonne += 8) {
            std::uint8_t bits = 0;
            // The leftmost pixel takes the highest bit, so a group with only its first two pixels
            // transparent gives 0xC0.
            for (int bit = 0; bit < 8; ++bit)
                if (pixels[ligne * cote + colonne + bit] == transparent)
                    bits |= std::uint8_t(0x80 >> bit);
            octets.push_back(bits);
        }
}

}

std::vector<std::uint8_t> ecrireico(const Pixels& pixels)
{
    std::vector<std::uint8_t> octets;
    octets.reserve(debutressource + tailleressource);
    repertoire(octets);
    entetebitmap(octets);
    image(octets, pixels);
    masque(octets, pixels);
    return octets;
}

}
