// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <QColor>

#include <gtest/gtest.h>

#include <functional>

namespace norva {
namespace {

// A surface whose every pixel differs from its neighbours, so a pixel combined twice, moved
// or missed shows.
Surface bariolee(int largeur, int hauteur, std::uint32_t graine = 0)
{
    // Pixels are numbered from 1, row by row, and pixel n gets graine + n * 0x2F1B07. In a surface
    // 6 wide, (0, 1) is number 7. Unsigned arithmetic wraps without harm, and the top byte is then
    // forced to FF.
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, 0xFF000000u | (graine + 0x2F1B07u * static_cast<std::uint32_t>(y * largeur + x + 1)));
    return Surface(image);
}

// couleurpoint gives -1 outside the surface, which becomes 0xFFFFFFFF here and can't equal any
// 24-bit colour.
std::uint32_t pixel(const Surface& s, int x, int y) { return static_cast<std::uint32_t>(s.couleurpoint({x, y})); }

TEST(Couleurs, ProgramColoursHaveRedInTheLowByte)
{
    // Colours read as blue, green, red from the high byte down: 0xC0C000 is blue 192, green 192,
    // red 0.
    const struct {
        std::uint32_t couleur;
        QColor qt;
    } cas[] = {{0x0000FF, QColor(255, 0, 0)},   {0x00FF00, QColor(0, 255, 0)},
               {0xFF0000, QColor(0, 0, 255)},   {0xC0C000, QColor(0, 192, 192)},
               {0x000080, QColor(128, 0, 0)},   {0xFFFFFF, QColor(255, 255, 255)}};
    for (const auto& c : cas) {
        EXPECT_EQ(versqcolor(c.couleur), c.qt) << std::hex << c.couleur;
        EXPECT_EQ(depuisqcolor(c.qt), c.couleur) << std::hex << c.couleur;
    }
}

TEST(Surface, CopyModeCoversExactlyTheNamedPixels)
{
    Surface s(12, 10, 0xFFFFFF);
    s.boitepleine({5, 6}, {2, 3}, 0x0000FF); // corners in any order, both included
    int rouges = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            rouges += pixel(s, x, y) == 0x0000FF;
    // Columns 2 to 5 and rows 3 to 6, both ends included.
    EXPECT_EQ(rouges, 4 * 4);
    EXPECT_EQ(pixel(s, 2, 3), 0x0000FFu);
    EXPECT_EQ(pixel(s, 5, 6), 0x0000FFu);
    // The pen ends at (2, 3), here both the second corner given and the top left one.
    EXPECT_EQ(s.position(), QPoint(2, 3));

    s.remplir(0xFFFFFF);
    s.boite({1, 1}, {6, 4}, 0x00FF00);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // Only the frame is drawn, one pixel wide and with both corners included; the inside
            // keeps the paper colour.
            const bool bord = ((x == 1 || x == 6) && y >= 1 && y <= 4) || ((y == 1 || y == 4) && x >= 1 && x <= 6);
            EXPECT_EQ(pixel(s, x, y), bord ? 0x00FF00u : 0xFFFFFFu) << x << "," << y;
        }

    s.remplir(0xFFFFFF);
    s.ligne({1, 8}, {7, 8}, 0xFF0000); // the last point is left out
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(pixel(s, x, 8), x >= 1 && x < 7 ? 0xFF0000u : 0xFFFFFFu) << x;
    EXPECT_EQ(s.position(), QPoint(7, 8));
}

TEST(Surface, InvertingTwiceRestoresThePictureExactly)
{
    const Surface original = bariolee(40, 30);
    const struct {
        const char* quoi;
        int largeurtrait;
        std::function<void(Surface&)> dessin;
    } cas[] = {
        {"filled box", 1, [](Surface& s) { s.boitepleine({0, 0}, {40, 30}, 0x123456); }},
        {"box outline", 1, [](Surface& s) { s.boite({3, 4}, {30, 20}, 0); }},
        {"thick box outline", 4, [](Surface& s) { s.boite({3, 4}, {30, 20}, 0); }},
        {"line", 1, [](Surface& s) { s.ligne({-5, 2}, {38, 27}, 0); }},
        {"thick line", 5, [](Surface& s) { s.ligne({2, 28}, {36, 1}, 0); }},
    };
    for (const auto& c : cas) {
        Surface s = original;
        s.choisirmode(ModeDessin::inversion);
        s.choisirlargeurtrait(c.largeurtrait);
        c.dessin(s);
        int changes = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::uint32_t avant = pixel(original, x, y), apres = pixel(s, x, y);
                if (avant != apres) {
                    ++changes;
                    // A pixel is either untouched or fully inverted, whatever the pen colour:
                    // 0x123456 becomes 0xEDCBA9. Softened edges would give values in between and
                    // fail here.
                    EXPECT_EQ(apres, avant ^ 0xFFFFFFu) << c.quoi << " " << x << "," << y;
                }
            }
        // Without this, a drawing that did nothing would pass the restoring check below.
        EXPECT_GT(changes, 0) << c.quoi;
        // The same shape with the same mode and width hits the same pixels, and inverting twice
        // gives back the first value.
        c.dessin(s);
        EXPECT_EQ(s.image(), original.image()) << c.quoi;
    }
}

TEST(Surface, MergeNotPenOrsTheInversePenIntoThePicture)
{
    const Surface original = bariolee(8, 6, 0x5A5A5A);
    Surface s = original;
    s.choisirmode(ModeDessin::fusionnonstylo);
    // The result is the old pixel OR the inverted pen. For 0x0F3CF0 the inverse is 0xF0C30F, so a
    // black pixel becomes 0xF0C30F and a white one stays white.
    const std::uint32_t stylo = 0x0F3CF0;
    s.boitepleine({1, 1}, {5, 3}, stylo);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool dedans = x >= 1 && x <= 5 && y >= 1 && y <= 3;
            const std::uint32_t avant = pixel(original, x, y);
            EXPECT_EQ(pixel(s, x, y), dedans ? (avant | (~stylo & 0xFFFFFFu)) : avant) << x << "," << y;
        }
}

TEST(Surface, RasterCopiesCombineSourceAndDestinationBitForBit)
{
    const Surface source = bariolee(6, 5, 0x13579B);
    const Surface destination = bariolee(10, 8, 0xA0B0C0);
    const QRect zone(1, 1, 4, 3);
    const QPoint point(5, 2);
    const struct {
        OperationCopie operation;
        std::function<std::uint32_t(std::uint32_t, std::uint32_t)> resultat;
    } cas[] = {
        {OperationCopie::copie, [](std::uint32_t s, std::uint32_t) { return s; }},
        {OperationCopie::et, [](std::uint32_t s, std::uint32_t d) { return s & d; }},
        {OperationCopie::ouexclusif, [](std::uint32_t s, std::uint32_t d) { return s ^ d; }},
    };
    for (const auto& c : cas) {
        Surface d = destination;
        d.copier(point, source, zone, c.operation);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                // Maps a destination pixel back to its source: (5, 2) comes from (1, 1) and (8, 4)
                // from (4, 3), the last pixel of the zone. Anything that maps outside the zone
                // must be unchanged.
                const QPoint depuis = QPoint(x, y) - point + zone.topLeft();
                const bool touche = zone.contains(depuis);
                const std::uint32_t avant = pixel(destination, x, y);
                const std::uint32_t attendu = touche ? c.resultat(pixel(source, depuis.x(), depuis.y()), avant) : avant;
                EXPECT_EQ(pixel(d, x, y), attendu) << static_cast<int>(c.operation) << " " << x << "," << y;
            }
    }
}

TEST(Surface, RasterCopiesAreClippedAtBothEdgesAndMayOverlapThemselves)
{
    const Surface source = bariolee(6, 5, 0x13579B);
    Surface d = bariolee(10, 8, 0xA0B0C0);
    const Surface avant = d;
    // A zone running off the source, landing partly off the destination.
    d.copier({8, -1}, source, QRect(4, 0, 5, 5), OperationCopie::copie);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            // Columns 8 and 9 take source columns 4 and 5, the last that both surfaces have.
            // Source row 0 would land at -1 and is lost, so rows 1 to 4 land on rows 0 to 3.
            const int sx = x - 8 + 4, sy = y + 1;
            const bool touche = sx >= 4 && sx < 6 && sy < 5;
            EXPECT_EQ(pixel(d, x, y), touche ? pixel(source, sx, sy) : pixel(avant, x, y)) << x << "," << y;
        }

    // A surface copied onto itself one pixel to the right reads what was there before the copy.
    Surface s = bariolee(6, 1);
    // Kept for comparison because s is both source and destination. Copying from left to right in
    // place would spread pixel 0 over the whole row.
    const Surface ancienne = s;
    s.copier({1, 0}, s, QRect(0, 0, 5, 1), OperationCopie::copie);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(pixel(s, x, 0), pixel(ancienne, x - 1, 0)) << x;
}

TEST(Surface, TextGoesAtThePenInThePenColourAndMovesThePen)
{
    Surface s(200, 60, 0xFFFFFF);
    QFont police("Arial");
    police.setPixelSize(20);
    s.choisirpolice(police);
    s.choisircouleurstylo(0x0000FF);
    s.placer({30, 10});
    // Text is given one byte per character, with E9 for the accented letter. The escape ends there
    // because M is not a hexadecimal digit.
    const int largeur = s.largeurtexte("M\xE9MO");
    EXPECT_GT(largeur, 40);
    EXPECT_EQ(s.hauteurtexte("a\nb"), 2 * s.hauteurtexte("a"));
    s.ecrire("M\xE9MO");
    // The pen advances by exactly the measured width and stays at the same height, so a following
    // text would continue the line.
    EXPECT_EQ(s.position(), QPoint(30 + largeur, 10));

    int rouges = 0, ailleurs = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto c = pixel(s, x, y);
            if (c == 0xFFFFFF)
                continue;
            // The pen position is the top left corner of the text, not its baseline: every marked
            // pixel must lie to the right of it and below it.
            const bool dedans = x >= 30 && x < 30 + largeur && y >= 10 && y < 10 + s.hauteurtexte("M");
            (dedans ? rouges : ailleurs) += 1;
            if (c == 0x0000FF)
                continue;
            // White paper and red pen both have FF in the low byte, so any blend of the two keeps
            // it and only green and blue vary.
            EXPECT_EQ(c & 0xFF, 0xFFu) << "only shades between the pen and the paper";
        }
    EXPECT_GT(rouges, 50);
    EXPECT_EQ(ailleurs, 0);
}

TEST(Surface, ClearingAndReadingPixels)
{
    Surface s(5, 4, 0xC0C000);
    EXPECT_EQ(pixel(s, 4, 3), 0xC0C000u);
    // Columns run from 0 to 4, so 5 is the first one outside. The answer -1 can't be mistaken for
    // a colour.
    EXPECT_EQ(s.couleurpoint({5, 0}), -1);
    EXPECT_EQ(s.couleurpoint({0, -1}), -1);
    s.boitepleine({0, 0}, {9, 9}, 0x000080); // clipped, no harm
    // Moves the pen away from the origin so that its return there by effacer can be seen.
    s.placer({3, 3});
    s.choisirfond(0x00FFFF);
    s.effacer();
    EXPECT_EQ(pixel(s, 2, 2), 0x00FFFFu);
    EXPECT_EQ(s.position(), QPoint(0, 0));
}

}
}
