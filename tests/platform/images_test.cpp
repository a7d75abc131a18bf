// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/images.h"

#include "support/dossiertemp.h"
#include "wmf/ecrivainwmf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace norva {
namespace {

using tests::DossierTemp;

QString qchemin(const DossierTemp& dossier, const std::string& nom)
{
    return QString::fromStdString(dossier.chemin(nom));
}

std::string enchaine(const std::vector<std::uint8_t>& octets) { return std::string(octets.begin(), octets.end()); }

// Appends 16 bits, low byte first, as icon files store them: 0x0123 gives the bytes 23 01. Higher
// bits are dropped, so the caller must pass a value below 65536.
void ajoutermot(std::string& s, unsigned v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The low word goes first, so the four bytes come out in little-endian order.
void ajouterdouble(std::string& s, std::uint32_t v)
{
    ajoutermot(s, v & 0xFFFF);
    ajoutermot(s, v >> 16);
}

// One image of an icon file: a bitmap whose header counts the colour rows and the transparency
// mask rows together, followed by the mask (all opaque).
struct ImageIcone {
    int cote;
    int bits;
    std::string octets;
};

// Makes a square image filled with a single colour. At 24 bits the pixels hold the colour itself;
// at other depths they are all index 1 of a two-entry palette whose entry 0 is black.
ImageIcone imageicone(int cote, int bits, std::uint32_t couleur)
{
    const int pixels = cote * cote;
    std::string dib = bits == 24
        ? enchaine(wmf::dibrvb(cote, cote, std::vector<std::uint32_t>(pixels, couleur)))
        : enchaine(wmf::dibpalette(cote, cote, bits, {0, couleur}, std::vector<std::uint8_t>(pixels, 1)));
    // The header height sits in bytes 8 to 11, little-endian. An icon expects twice the real
    // height there, so a 32-pixel image announces 64 rows, and a reader halves it again.
    const std::uint32_t doublehauteur = 2 * cote;
    for (int i = 0; i < 4; ++i)
        dib[8 + i] = static_cast<char>((doublehauteur >> (8 * i)) & 0xFF);
    // Mask rows hold one bit per pixel and are padded to 4 bytes. A side of 16 gives 4 bytes a row
    // and 64 in all; a side of 32 gives 128. Zero bits mean opaque.
    dib.append(static_cast<std::size_t>((cote + 31) / 32 * 4 * cote), '\0');
    return {cote, bits, dib};
}

// Lays out the 6-byte header, then one 16-byte directory entry per image, then the image data in
// the same order. The entries hold absolute offsets, so both loops must walk the images
// identically.
std::string fichiericone(const std::vector<ImageIcone>& images)
{
    std::string f;
    ajoutermot(f, 0);
    ajoutermot(f, 1);
    ajoutermot(f, static_cast<unsigned>(images.size()));
    // The data starts after the whole directory: with three images the first offset is 6 + 48 =
    // 54. It then advances by the size of the image just described.
    std::uint32_t position = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto& i : images) {
        f.push_back(static_cast<char>(i.cote));
        f.push_back(static_cast<char>(i.cote));
        // The palette size fits this byte only below 8 bits: 4 bits give 16. Deeper images store
        // 0.
        f.push_back(static_cast<char>(i.bits < 8 ? 1 << i.bits : 0));
        f.push_back(0);
        ajoutermot(f, 1);
        ajoutermot(f, static_cast<unsigned>(i.bits));
        ajouterdouble(f, static_cast<std::uint32_t>(i.octets.size()));
        ajouterdouble(f, position);
        position += static_cast<std::uint32_t>(i.octets.size());
    }
    for (const auto& i : images)
        f += i.octets;
    return f;
}

TEST(Images, IconGivesItsLargestThenMostColourfulImage)
{
    // Each candidate has its own colour, so the pixel read back tells which one was chosen. The
    // small image has full depth and one large image has few colours, which makes size count
    // before depth.
    const std::uint32_t petite = wmf::rvb(255, 0, 0), pauvre = wmf::rvb(0, 255, 0), riche = wmf::rvb(0, 0, 255);
    // The expected image is last, first and in the middle in turn, so picking by position cannot
    // pass.
    const std::vector<std::vector<ImageIcone>> ordres = {
        {imageicone(16, 24, petite), imageicone(32, 4, pauvre), imageicone(32, 24, riche)},
        {imageicone(32, 24, riche), imageicone(32, 4, pauvre), imageicone(16, 24, petite)},
        {imageicone(32, 4, pauvre), imageicone(32, 24, riche), imageicone(16, 24, petite)},
    };
    DossierTemp dossier;
    for (std::size_t i = 0; i < ordres.size(); ++i) {
        dossier.ecrire("icone.ico", fichiericone(ordres[i]));
        const QImage image = chargerimage(qchemin(dossier, "icone.ico"));
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.size(), QSize(32, 32)) << i;
        EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 255)) << i;
        EXPECT_EQ(chargerimage(qchemin(dossier, "icone.ico"), QSize(57, 65)).size(), QSize(57, 65));
    }
}

TEST(Images, PngKeepsItsSizeOrIsStretchedToTheOneAskedFor)
{
    DossierTemp dossier;
    QImage png(4, 2, QImage::Format_RGB32);
    png.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            png.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(png.save(qchemin(dossier, "image.png")));

    const QImage telle = chargerimage(qchemin(dossier, "image.png"));
    EXPECT_EQ(telle.size(), QSize(4, 2));
    EXPECT_EQ(telle.pixel(3, 1), qRgb(0, 0, 255));
    // The proportions are not kept: 4 x 2 becomes a square. Columns are magnified ten times, so
    // the colours meet at x = 20, and the samples at 2 and 37 stay clear of any blending there.
    const QImage etiree = chargerimage(qchemin(dossier, "image.png"), QSize(40, 40));
    EXPECT_EQ(etiree.size(), QSize(40, 40));
    EXPECT_EQ(etiree.pixel(2, 20), qRgb(255, 0, 0));
    EXPECT_EQ(etiree.pixel(37, 20), qRgb(0, 0, 255));
}

TEST(Images, SvgIsDrawnAtItsOwnOrTheAskedSize)
{
    DossierTemp dossier;
    dossier.ecrire("dessin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
                                 R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/>)"
                                 R"(<rect x="20" y="0" width="20" height="20" fill="#0000ff"/></svg>)");
    EXPECT_EQ(chargerimage(qchemin(dossier, "dessin.svg")).size(), QSize(40, 20));
    // Stretching doubles x and quadruples y. With the proportions kept, the drawing would be 40
    // pixels high and could not cover both y = 20 and y = 60.
    const QImage image = chargerimage(qchemin(dossier, "dessin.svg"), QSize(80, 80));
    ASSERT_EQ(image.size(), QSize(80, 80));
    EXPECT_EQ(image.pixel(20, 60), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(60, 20), qRgb(0, 0, 255));
}

TEST(Images, MetafileIsPlayedAtItsInchSizeOrTheAskedSize)
{
    // With 1440 units to the inch, these bounds give 96 x 48 pixels at 96 dots per inch.
    wmf::Ecrivain e({0, 0, 1440, 720}, 1440); // one inch by half an inch
    // A null pen leaves the rectangle without an outline, so just the red brush marks the left
    // half of the picture.
    e.selectionner(e.stylo(wmf::StyleStylo::nul, 0, 0));
    e.selectionner(e.pinceau(wmf::StylePinceau::plein, wmf::rvb(255, 0, 0)));
    e.rectangle({0, 0, 720, 720});
    DossierTemp dossier;
    dossier.ecrire("IMAGE.WMF", enchaine(e.octets()));

    const QImage naturelle = chargerimage(qchemin(dossier, "IMAGE.WMF"));
    ASSERT_EQ(naturelle.size(), QSize(96, 48));
    EXPECT_EQ(naturelle.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(naturelle.pixel(70, 20)), 0); // what the picture does not cover stays clear
    // The red half now ends at x = 100; the samples at 90 and 110 lie on either side of it.
    const QImage etiree = chargerimage(qchemin(dossier, "IMAGE.WMF"), QSize(200, 100));
    ASSERT_EQ(etiree.size(), QSize(200, 100));
    EXPECT_EQ(etiree.pixel(90, 90), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(etiree.pixel(110, 10)), 0);
}

TEST(Images, MissingOrDamagedFilesGiveANullImage)
{
    DossierTemp dossier;
    const std::string fatras = "ceci n'est pas une image";
    for (const std::string nom : {"a.wmf", "b.svg", "c.png", "d.ico", "e.bmp"}) {
        // This check must come before the write, while the name does not exist yet. The same name
        // then holds plain text, so its extension promises a format the content lacks.
        EXPECT_TRUE(chargerimage(qchemin(dossier, nom)).isNull()) << nom << " missing";
        dossier.ecrire(nom, fatras);
        EXPECT_TRUE(chargerimage(qchemin(dossier, nom)).isNull()) << nom << " damaged";
        EXPECT_TRUE(chargerimage(qchemin(dossier, nom), QSize(20, 20)).isNull()) << nom << " damaged";
    }
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(qchemin(dossier, "bonne.png")));
    // The file is readable, so the null image comes from the requested size alone: a zero width is
    // refused.
    EXPECT_TRUE(chargerimage(qchemin(dossier, "bonne.png"), QSize(0, 10)).isNull());
}

}
}
