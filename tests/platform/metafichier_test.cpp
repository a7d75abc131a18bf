// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/metafichier.h"

#include "support/ecrans.h"
#include "titre/dessintitre.h"
#include "wmf/ecrivainwmf.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace norva {
namespace {

using namespace wmf;

QByteArray versqbytearray(const std::vector<std::uint8_t>& octets)
{
    return QByteArray(reinterpret_cast<const char*>(octets.data()), static_cast<qsizetype>(octets.size()));
}

// Plays a metafile onto a white picture of the given size, the frame stretched over all of it.
QImage jouer(const QByteArray& octets, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto metafichier = Metafichier::lire(octets);
    if (!metafichier) {
        ADD_FAILURE() << "metafile refused";
        return image;
    }
    QPainter peintre(&image);
    metafichier->dessiner(peintre, image.rect());
    return image;
}

QImage jouer(const Ecrivain& e, QSize taille) { return jouer(versqbytearray(e.octets()), taille); }

QRgb qrgbde(std::uint32_t reference)
{
    return qRgb(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF);
}

// Little-endian bytes written by hand, so the player is checked against the file layout itself
// and not only against the writer.
struct Octets {
    std::string octets;
    Octets& mot(int v)
    {
        octets.push_back(static_cast<char>(v & 0xFF));
        octets.push_back(static_cast<char>((v >> 8) & 0xFF));
        return *this;
    }
    Octets& motdouble(std::uint32_t v) { return mot(static_cast<int>(v & 0xFFFF)).mot(static_cast<int>(v >> 16)); }
    QByteArray qbytearray() const { return QByteArray(octets.data(), static_cast<qsizetype>(octets.size())); }
};

unsigned mot(const std::vector<std::uint8_t>& o, std::size_t i) { return o[i] | o[i + 1] << 8; }
std::uint32_t motdouble(const std::vector<std::uint8_t>& o, std::size_t i) { return mot(o, i) | mot(o, i + 2) << 16; }

// The file with the record at debut losing its last words, its size and the file's size
// following, so the file stays well framed and only that record is short.
std::vector<std::uint8_t> raccourcir(std::vector<std::uint8_t> o, std::size_t debut, std::uint32_t mots)
{
    const std::uint32_t taille = motdouble(o, debut) - mots;
    for (int i = 0; i < 4; ++i)
        o[debut + i] = static_cast<std::uint8_t>((taille >> (8 * i)) & 0xFF);
    o.erase(o.begin() + static_cast<long>(debut + 2 * taille), o.begin() + static_cast<long>(debut + 2 * (taille + mots)));
    const auto total = static_cast<std::uint32_t>((o.size() - 22) / 2);
    for (int i = 0; i < 4; ++i)
        o[28 + i] = static_cast<std::uint8_t>((total >> (8 * i)) & 0xFF);
    return o;
}

const std::uint32_t rouge = rvb(255, 0, 0), vert = rvb(0, 160, 0), bleu = rvb(0, 0, 255);
const std::uint32_t jaune = rvb(255, 255, 0), magenta = rvb(255, 0, 255), noir = rvb(0, 0, 0);

TEST(EcrivainWmf, HeadersGiveChecksumSizesLargestRecordAndObjectCount)
{
    Ecrivain e({-10, -20, 630, 460}, 1440);
    const int a = e.pinceau(StylePinceau::plein, rouge);
    const int b = e.stylo(StyleStylo::continu, 1, noir);
    const int c = e.pinceau(StylePinceau::plein, vert);
    e.supprimer(b);
    EXPECT_EQ(e.police(Police{}), b); // the lowest free slot is taken again
    e.selectionner(a);
    e.selectionner(c);
    std::vector<Point> vingt(20, Point{1, 2});
    e.polygone(vingt); // 3 + 1 + 40 words: larger than the font record's 28
    const auto o = e.octets();

    EXPECT_EQ(motdouble(o, 0), 0x9AC6CDD7u);
    EXPECT_EQ(static_cast<std::int16_t>(mot(o, 6)), -10);
    EXPECT_EQ(static_cast<std::int16_t>(mot(o, 8)), -20);
    EXPECT_EQ(mot(o, 10), 630u);
    EXPECT_EQ(mot(o, 12), 460u);
    EXPECT_EQ(mot(o, 14), 1440u);
    unsigned controle = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        controle ^= mot(o, i);
    EXPECT_EQ(mot(o, 20), controle);

    EXPECT_EQ(mot(o, 22), 1u);      // in memory
    EXPECT_EQ(mot(o, 24), 9u);      // header words
    EXPECT_EQ(mot(o, 26), 0x300u);  // version
    EXPECT_EQ(motdouble(o, 28), (o.size() - 22) / 2);
    EXPECT_EQ(mot(o, 32), 3u);      // three slots were ever in use at once
    EXPECT_EQ(motdouble(o, 34), 44u);
    // The last record is the end record.
    EXPECT_EQ(motdouble(o, o.size() - 6), 3u);
    EXPECT_EQ(mot(o, o.size() - 2), 0u);
}

// Each record's words as the file format lays them out (size in two words, function, then the
// parameters, many of them in reverse order), typed from the format and not from the writer.
TEST(EcrivainWmf, RecordsFollowTheFileLayout)
{
    const std::uint32_t c = rvb(1, 2, 3); // 0x00030201: words 0x0201, 0x0003
    const unsigned ab = 'a' | 'b' << 8;
    const struct {
        const char* quoi;
        std::function<void(Ecrivain&)> ecrire;
        std::vector<unsigned> mots;
    } cas[] = {
        {"window origin", [](Ecrivain& e) { e.origine(3, 4); }, {5, 0, 0x020B, 4, 3}},
        {"window extent", [](Ecrivain& e) { e.etendue(640, 480); }, {5, 0, 0x020C, 480, 640}},
        {"background mode", [](Ecrivain& e) { e.modefond(ModeFond::transparent); }, {4, 0, 0x0102, 1}},
        {"background colour", [&](Ecrivain& e) { e.couleurfond(c); }, {5, 0, 0x0201, 0x0201, 0x0003}},
        {"text colour", [&](Ecrivain& e) { e.couleurtexte(c); }, {5, 0, 0x0209, 0x0201, 0x0003}},
        {"fill mode", [](Ecrivain& e) { e.moderemplissage(ModeRemplissage::enroule); }, {4, 0, 0x0106, 2}},
        {"text alignment", [](Ecrivain& e) { e.alignementtexte(alignement::centre | alignement::lignedebase); },
         {4, 0, 0x012E, 30}},
        {"pen", [&](Ecrivain& e) { e.stylo(StyleStylo::tirets, 3, c); }, {8, 0, 0x02FA, 1, 3, 0, 0x0201, 0x0003}},
        {"brush", [&](Ecrivain& e) { e.pinceau(StylePinceau::hachures, c, Hachure::croix); },
         {7, 0, 0x02FC, 2, 0x0201, 0x0003, 4}},
        {"select", [](Ecrivain& e) { e.selectionner(2); }, {4, 0, 0x012D, 2}},
        {"delete", [](Ecrivain& e) { e.supprimer(1); }, {4, 0, 0x01F0, 1}},
        {"move", [](Ecrivain& e) { e.deplacer(10, 20); }, {5, 0, 0x0214, 20, 10}},
        {"line", [](Ecrivain& e) { e.ligne(10, 20); }, {5, 0, 0x0213, 20, 10}},
        {"polygon", [](Ecrivain& e) { e.polygone({{1, 2}, {3, 4}, {5, 6}}); }, {10, 0, 0x0324, 3, 1, 2, 3, 4, 5, 6}},
        {"polyline", [](Ecrivain& e) { e.polyligne({{1, 2}, {3, 4}}); }, {8, 0, 0x0325, 2, 1, 2, 3, 4}},
        {"polypolygon", [](Ecrivain& e) { e.polypolygone({{{1, 2}, {3, 4}, {5, 6}}, {{7, 8}, {9, 10}, {11, 12}}}); },
         {18, 0, 0x0538, 2, 3, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"rectangle", [](Ecrivain& e) { e.rectangle({1, 2, 3, 4}); }, {7, 0, 0x041B, 4, 3, 2, 1}},
        {"ellipse", [](Ecrivain& e) { e.ellipse({1, 2, 3, 4}); }, {7, 0, 0x0418, 4, 3, 2, 1}},
        {"round rectangle", [](Ecrivain& e) { e.rectanglearrondi({1, 2, 3, 4}, 5, 6); },
         {9, 0, 0x061C, 6, 5, 4, 3, 2, 1}},
        {"arc", [](Ecrivain& e) { e.arc({1, 2, 3, 4}, {5, 6}, {7, 8}); }, {11, 0, 0x0817, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"pie", [](Ecrivain& e) { e.secteur({1, 2, 3, 4}, {5, 6}, {7, 8}); }, {11, 0, 0x081A, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"chord", [](Ecrivain& e) { e.corde({1, 2, 3, 4}, {5, 6}, {7, 8}); }, {11, 0, 0x0830, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"text", [](Ecrivain& e) { e.texte(10, 20, "abc"); }, {8, 0, 0x0521, 3, ab, 'c', 20, 10}},
        {"extended text", [](Ecrivain& e) { e.textetendu(10, 20, optionstexte::opaque, {1, 2, 3, 4}, "ab", {7, 8}); },
         {14, 0, 0x0A32, 20, 10, 2, 2, 1, 2, 3, 4, ab, 7, 8}},
        {"plain extended text", [](Ecrivain& e) { e.textetendu(10, 20, 0, {1, 2, 3, 4}, "abc"); },
         {9, 0, 0x0A32, 20, 10, 3, 0, ab, 'c'}},
        {"save", [](Ecrivain& e) { e.sauver(); }, {3, 0, 0x001E}},
        {"restore", [](Ecrivain& e) { e.restaurer(); }, {4, 0, 0x0127, 0xFFFF}},
        {"font", [](Ecrivain& e) {
             Police p;
             p.hauteur = -20; p.largeur = 9; p.inclinaison = 450; p.poids = 700;
             p.italique = true; p.barre = true; p.nom = "Arial";
             e.police(p);
         },
         {28, 0, 0x02FB, 0xFFEC, 9, 450, 450, 700, 1, 1, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // A one-pixel 24-bit bitmap: 40-byte header, then blue, green, red and a pad byte.
        {"stretched bitmap", [&](Ecrivain& e) { e.etirerdib(operation::copiesource, {10, 20, 30, 60}, {0, 0, 1, 1}, dibrvb(1, 1, {c})); },
         {36, 0, 0x0F43, 0x0020, 0x00CC, 0, 1, 1, 0, 0, 40, 20, 20, 10,
          40, 0, 1, 0, 1, 0, 1, 24, 0, 0, 4, 0, 3780, 0, 3780, 0, 0, 0, 0, 0, 0x0203, 0x0001}},
        {"bitmap block", [&](Ecrivain& e) { e.etirerblocdib(operation::etsource, {10, 20, 30, 60}, {0, 0, 1, 1}, dibrvb(1, 1, {c})); },
         {35, 0, 0x0B41, 0x00C6, 0x0088, 1, 1, 0, 0, 40, 20, 20, 10,
          40, 0, 1, 0, 1, 0, 1, 24, 0, 0, 4, 0, 3780, 0, 3780, 0, 0, 0, 0, 0, 0x0203, 0x0001}},
    };
    for (const auto& cas_ : cas) {
        Ecrivain e({0, 0, 10, 10}, 96);
        cas_.ecrire(e);
        const auto o = e.octets();
        std::vector<unsigned> mots;
        for (std::size_t i = 40; i + 6 < o.size(); i += 2)
            mots.push_back(mot(o, i));
        EXPECT_EQ(mots, cas_.mots) << cas_.quoi;
    }
}

TEST(EcrivainWmf, PaletteBitmapsPackTheLeftmostPixelHighAndPadRowsToFourBytes)
{
    // Two rows of three pixels at 4 bits, given from the top; the file stores the bottom row first.
    const auto dib = dibpalette(3, 2, 4, {rvb(1, 2, 3), rvb(4, 5, 6)}, {1, 0, 1, 0, 1, 0});
    ASSERT_EQ(dib.size(), 40u + 2 * 4 + 2 * 4);
    EXPECT_EQ(motdouble(dib, 4), 3u);
    EXPECT_EQ(motdouble(dib, 8), 2u);
    EXPECT_EQ(mot(dib, 14), 4u);
    EXPECT_EQ(motdouble(dib, 32), 2u); // colours used
    const std::vector<std::uint8_t> palette(dib.begin() + 40, dib.begin() + 48);
    EXPECT_EQ(palette, (std::vector<std::uint8_t>{3, 2, 1, 0, 6, 5, 4, 0}));
    const std::vector<std::uint8_t> lignes(dib.begin() + 48, dib.end());
    EXPECT_EQ(lignes, (std::vector<std::uint8_t>{0x01, 0x00, 0, 0, 0x10, 0x10, 0, 0}));
}

TEST(Metafichier, HandWrittenFileFollowsTheRecordLayoutAndTheObjectTable)
{
    Octets f;
    // Placeable header: frame (0, 0) - (100, 50), 96 units per inch.
    f.motdouble(0x9AC6CDD7).mot(0).mot(0).mot(0).mot(100).mot(50).mot(96).motdouble(0);
    unsigned controle = 0;
    for (std::size_t i = 0; i < f.octets.size(); i += 2)
        controle ^= static_cast<unsigned char>(f.octets[i]) | static_cast<unsigned char>(f.octets[i + 1]) << 8;
    f.mot(static_cast<int>(controle));
    const std::size_t entete = f.octets.size();
    f.mot(1).mot(9).mot(0x300).motdouble(0).mot(2).motdouble(7).mot(0);
    // Brush red in slot 0, brush green in slot 1; slot 0 freed; brush blue takes slot 0.
    f.motdouble(7).mot(0x02FC).mot(0).motdouble(0x0000FF).mot(0);
    f.motdouble(7).mot(0x02FC).mot(0).motdouble(0x00FF00).mot(0);
    f.motdouble(4).mot(0x01F0).mot(0);
    f.motdouble(7).mot(0x02FC).mot(0).motdouble(0xFF0000).mot(0);
    // A null pen (slot 2), then the brush of slot 0.
    f.motdouble(8).mot(0x02FA).mot(5).mot(0).mot(0).motdouble(0);
    f.motdouble(4).mot(0x012D).mot(2);
    f.motdouble(4).mot(0x012D).mot(0);
    // Rectangle: bottom, right, top, left.
    f.motdouble(7).mot(0x041B).mot(40).mot(30).mot(10).mot(20);
    f.motdouble(3).mot(0);
    // File size in words, written once known.
    const auto mots = static_cast<std::uint32_t>((f.octets.size() - entete) / 2);
    for (int i = 0; i < 4; ++i)
        f.octets[entete + 6 + i] = static_cast<char>((mots >> (8 * i)) & 0xFF);

    const auto metafichier = Metafichier::lire(f.qbytearray());
    ASSERT_TRUE(metafichier);
    EXPECT_EQ(metafichier->cadre(), QRect(0, 0, 100, 50));
    const QImage image = jouer(f.qbytearray(), QSize(100, 50));
    EXPECT_EQ(image.pixel(25, 25), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(18, 25), qRgb(255, 255, 255)); // left of the left edge
    EXPECT_EQ(image.pixel(25, 8), qRgb(255, 255, 255));  // above the top
    EXPECT_EQ(image.pixel(32, 25), qRgb(255, 255, 255)); // right of the right edge
    EXPECT_EQ(image.pixel(25, 42), qRgb(255, 255, 255)); // below the bottom
}

// A 200 x 200 picture played at twice its size: the point (x, y) of the picture is the pixel
// (2x, 2y).
class Formes : public ::testing::Test {
protected:
    Formes() : e({0, 0, 200, 200}, 96) { }

    // A null pen and a solid brush, so a point inside a shape has exactly the brush colour.
    void remplissage(std::uint32_t couleur)
    {
        e.selectionner(e.stylo(StyleStylo::nul, 0, 0));
        e.selectionner(e.pinceau(StylePinceau::plein, couleur));
    }
    void trait(std::uint32_t couleur, int largeur)
    {
        e.selectionner(e.stylo(StyleStylo::continu, largeur, couleur));
        e.selectionner(e.pinceau(StylePinceau::nul, 0));
    }
    QRgb pixel(int x, int y) const { return image.pixel(2 * x, 2 * y); }
    void jouer() { image = norva::jouer(e, QSize(400, 400)); }

    Ecrivain e;
    QImage image;
    const QRgb fond = qRgb(255, 255, 255);
};

TEST_F(Formes, FilledShapesCoverTheirInsideOnly)
{
    remplissage(rouge);
    e.rectangle({10, 10, 60, 60});
    remplissage(vert);
    e.rectanglearrondi({70, 10, 130, 60}, 30, 30);
    remplissage(bleu);
    e.ellipse({140, 10, 190, 60});
    remplissage(jaune);
    e.polygone({{10, 70}, {60, 70}, {35, 120}});
    jouer();

    EXPECT_EQ(pixel(35, 35), qrgbde(rouge));
    EXPECT_EQ(pixel(12, 12), qrgbde(rouge));
    EXPECT_EQ(pixel(62, 35), fond);
    EXPECT_EQ(pixel(100, 35), qrgbde(vert));
    EXPECT_EQ(pixel(72, 12), fond); // the rounded corner
    EXPECT_EQ(pixel(100, 12), qrgbde(vert));
    EXPECT_EQ(pixel(165, 35), qrgbde(bleu));
    EXPECT_EQ(pixel(143, 13), fond);
    EXPECT_EQ(pixel(35, 80), qrgbde(jaune));
    EXPECT_EQ(pixel(15, 110), fond);
}

TEST_F(Formes, PolyPolygonFollowsTheFillMode)
{
    const std::vector<std::vector<Point>> carreaveccarre = {{{10, 10}, {90, 10}, {90, 90}, {10, 90}},
                                                            {{30, 30}, {70, 30}, {70, 70}, {30, 70}}};
    remplissage(rouge);
    e.polypolygone(carreaveccarre);
    e.moderemplissage(ModeRemplissage::enroule);
    e.origine(-100, 0); // the same shapes 100 units further right
    e.polypolygone(carreaveccarre);
    jouer();

    EXPECT_EQ(pixel(20, 20), qrgbde(rouge));
    EXPECT_EQ(pixel(50, 50), fond);           // alternate: the inner square is a hole
    EXPECT_EQ(pixel(150, 50), qrgbde(rouge)); // winding: both turn the same way, filled
}

TEST_F(Formes, PieAndChordRunCounterClockwiseFromStartToEnd)
{
    remplissage(magenta);
    // From the east ray to the north ray: the upper right quarter.
    e.secteur({10, 10, 90, 90}, {90, 50}, {50, 10});
    // From the west ray to the east ray: the lower half, cut by its chord.
    e.corde({110, 10, 190, 90}, {110, 50}, {190, 50});
    // From the north ray to the south ray, through the west: the left half.
    e.corde({10, 110, 90, 190}, {50, 110}, {50, 190});
    // From the north ray round to the east ray: all but the upper right quarter.
    e.secteur({110, 110, 190, 190}, {150, 110}, {190, 150});
    jouer();

    EXPECT_EQ(pixel(65, 35), qrgbde(magenta));
    EXPECT_EQ(pixel(35, 35), fond);
    EXPECT_EQ(pixel(35, 65), fond);
    EXPECT_EQ(pixel(65, 65), fond);
    EXPECT_EQ(pixel(150, 70), qrgbde(magenta));
    EXPECT_EQ(pixel(150, 30), fond);
    EXPECT_EQ(pixel(30, 150), qrgbde(magenta));
    EXPECT_EQ(pixel(70, 150), fond);
    EXPECT_EQ(pixel(130, 130), qrgbde(magenta));
    EXPECT_EQ(pixel(130, 170), qrgbde(magenta));
    EXPECT_EQ(pixel(170, 170), qrgbde(magenta));
    EXPECT_EQ(pixel(170, 130), fond);
}

TEST_F(Formes, PenLinesArcsAndPolylines)
{
    trait(bleu, 6);
    e.deplacer(10, 20);
    e.ligne(90, 20);
    e.polyligne({{10, 60}, {50, 60}, {50, 90}});
    // The upper half of a circle, drawn from east to west.
    e.arc({110, 10, 190, 90}, {190, 50}, {110, 50});
    trait(rouge, 0); // zero width: one pixel whatever the scale
    e.deplacer(10, 150);
    e.ligne(190, 150);
    jouer();

    EXPECT_EQ(pixel(50, 20), qrgbde(bleu));
    EXPECT_EQ(pixel(50, 26), fond);
    EXPECT_EQ(pixel(30, 60), qrgbde(bleu));
    EXPECT_EQ(pixel(50, 80), qrgbde(bleu));
    EXPECT_EQ(pixel(150, 10), qrgbde(bleu));
    EXPECT_EQ(pixel(150, 90), fond);
    EXPECT_EQ(pixel(150, 50), fond);
    int rouges = 0;
    for (int y = 290; y < 310; ++y)
        rouges += qRed(image.pixel(200, y)) > 200 && qGreen(image.pixel(200, y)) < 150;
    EXPECT_GE(rouges, 1);
    EXPECT_LE(rouges, 2);
}

TEST_F(Formes, HatchedBrushShowsBackgroundColourWhenOpaque)
{
    e.modefond(ModeFond::opaque);
    e.couleurfond(jaune);
    e.selectionner(e.stylo(StyleStylo::nul, 0, 0));
    e.selectionner(e.pinceau(StylePinceau::hachures, bleu, Hachure::croix));
    e.rectangle({10, 10, 90, 90});
    e.modefond(ModeFond::transparent);
    e.rectangle({110, 10, 190, 90});
    jouer();

    auto compter = [&](int x0, QRgb couleur) {
        int n = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = x0; x < x0 + 120; ++x)
                n += image.pixel(x, y) == couleur;
        return n;
    };
    EXPECT_GT(compter(40, qrgbde(bleu)), 0);
    EXPECT_GT(compter(40, qrgbde(jaune)), 0);
    EXPECT_EQ(compter(40, fond), 0);
    EXPECT_GT(compter(240, qrgbde(bleu)), 0);
    EXPECT_GT(compter(240, fond), 0);
    EXPECT_EQ(compter(240, qrgbde(jaune)), 0);
}

TEST_F(Formes, SavedContextComesBackAndWindowSettingsMoveTheDrawing)
{
    remplissage(rouge);
    e.sauver();
    remplissage(bleu);
    e.origine(100, 100);
    e.etendue(100, 100); // now the frame's quarter (100..200) fills the whole picture
    e.rectangle({100, 100, 150, 150});
    e.restaurer();
    e.rectangle({160, 160, 190, 190});
    jouer();

    EXPECT_EQ(pixel(40, 40), qrgbde(bleu)); // (100..150) mapped over (0..100)
    EXPECT_EQ(pixel(110, 110), fond);
    EXPECT_EQ(pixel(175, 175), qrgbde(rouge));
}

// Non-blank pixels in a rectangle of the picture.
int encre(const QImage& image, QRect zone, QRgb fond = qRgb(255, 255, 255))
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += image.pixel(x, y) != fond;
    return n;
}

TEST_F(Formes, TextIsDrawnWhereItsAlignmentPutsIt)
{
    Police police;
    police.hauteur = -20;
    e.selectionner(e.police(police));
    e.modefond(ModeFond::transparent);
    e.couleurtexte(noir);
    e.texte(10, 10, "Abc");           // top left at (10, 10)
    e.alignementtexte(alignement::droite | alignement::lignedebase);
    e.texte(190, 80, "XZH");          // ends at x = 190, baseline at y = 80
    e.alignementtexte(alignement::gauche);
    e.modefond(ModeFond::opaque);
    e.couleurfond(jaune);
    e.textetendu(10, 120, optionstexte::opaque, {5, 115, 100, 160}, "\xC9t\xE9", {15, 15, 15});
    jouer();

    EXPECT_GT(encre(image, QRect(20, 20, 80, 40)), 20);
    EXPECT_EQ(encre(image, QRect(0, 0, 19, 19)), 0);
    EXPECT_GT(encre(image, QRect(260, 120, 120, 40)), 20);
    EXPECT_EQ(encre(image, QRect(382, 100, 18, 80)), 0); // nothing right of the reference
    EXPECT_EQ(encre(image, QRect(260, 162, 120, 30)), 0); // nothing below the baseline
    // The opaque rectangle is filled in the background colour; the letters lie on it.
    EXPECT_EQ(pixel(8, 158), qrgbde(jaune));
    EXPECT_GT(encre(image, QRect(20, 240, 90, 40), qrgbde(jaune)), 20);
}

TEST_F(Formes, TextAdvancesSpreadTheLetters)
{
    Police police;
    police.hauteur = -20;
    e.selectionner(e.police(police));
    e.modefond(ModeFond::transparent);
    e.textetendu(10, 10, 0, {}, "III", {60, 60, 60});
    jouer();

    // Three narrow letters, each 60 units (120 pixels) after the previous one.
    for (int lettre = 0; lettre < 3; ++lettre)
        EXPECT_GT(encre(image, QRect(20 + 120 * lettre, 20, 20, 40)), 5) << lettre;
    EXPECT_EQ(encre(image, QRect(60, 20, 60, 40)), 0);
}

TEST_F(Formes, BitmapsOfEveryDepthAreStretchedPixelForPixel)
{
    const std::vector<std::uint32_t> palette = {rouge, vert, bleu, jaune};
    // Two by two pixels: top row 0 1, bottom row 2 3 (indices or colours).
    e.etirerdib(operation::copiesource, {0, 0, 50, 50}, {0, 0, 2, 2}, dibpalette(2, 2, 1, {rouge, bleu}, {0, 1, 1, 0}));
    e.etirerdib(operation::copiesource, {50, 0, 100, 50}, {0, 0, 2, 2}, dibpalette(2, 2, 4, palette, {0, 1, 2, 3}));
    e.etirerdib(operation::copiesource, {100, 0, 150, 50}, {0, 0, 2, 2}, dibpalette(2, 2, 8, palette, {3, 2, 1, 0}));
    e.etirerblocdib(operation::copiesource, {150, 0, 200, 50}, {0, 0, 2, 2},
                    dibrvb(2, 2, {rvb(10, 20, 30), rvb(40, 50, 60), rvb(70, 80, 90), rvb(100, 110, 120)}));
    // A source rectangle picks the top right pixel of a bottom-up bitmap (counted from the last row).
    e.etirerdib(operation::copiesource, {0, 60, 40, 100}, {1, 1, 2, 2}, dibpalette(2, 2, 8, palette, {0, 1, 2, 3}));
    jouer();

    const struct {
        int x, y;
        std::uint32_t attendu;
    } cas[] = {
        {12, 12, rouge}, {37, 12, bleu}, {12, 37, bleu}, {37, 37, rouge},
        {62, 12, rouge}, {87, 12, vert}, {62, 37, bleu}, {87, 37, jaune},
        {112, 12, jaune}, {137, 12, bleu}, {112, 37, vert}, {137, 37, rouge},
        {162, 12, rvb(10, 20, 30)}, {187, 12, rvb(40, 50, 60)}, {162, 37, rvb(70, 80, 90)}, {187, 37, rvb(100, 110, 120)},
        {5, 65, vert}, {35, 95, vert},
    };
    for (const auto& c : cas)
        EXPECT_EQ(pixel(c.x, c.y), qrgbde(c.attendu)) << c.x << "," << c.y;
}

TEST_F(Formes, BitmapRasterOperationsCombineWithThePicture)
{
    const std::uint32_t dessous = rvb(0xF0, 0x0F, 0xFF), dessus = rvb(0x3C, 0xFF, 0x0F);
    remplissage(dessous);
    e.rectangle({0, 0, 200, 100});
    const auto dib = dibrvb(1, 1, {dessus});
    e.etirerdib(operation::etsource, {10, 10, 40, 40}, {0, 0, 1, 1}, dib);
    e.etirerblocdib(operation::ouexclusifsource, {60, 10, 90, 40}, {0, 0, 1, 1}, dib);
    e.etirerdib(operation::ousource, {110, 10, 140, 40}, {0, 0, 1, 1}, dib);
    e.etirerdib(operation::copiesource, {160, 10, 190, 40}, {0, 0, 1, 1}, dib);
    jouer();

    EXPECT_EQ(pixel(25, 25), qRgb(0x30, 0x0F, 0x0F));
    EXPECT_EQ(pixel(75, 25), qRgb(0xCC, 0xF0, 0xF0));
    EXPECT_EQ(pixel(125, 25), qRgb(0xFC, 0xFF, 0xFF));
    EXPECT_EQ(pixel(175, 25), qrgbde(dessus));
    EXPECT_EQ(pixel(25, 60), qrgbde(dessous));
}

TEST_F(Formes, UnknownRecordsAreSkipped)
{
    Octets inconnu; // SETMAPMODE and an invented record, spliced in before the rectangle
    inconnu.motdouble(4).mot(0x0103).mot(8);
    inconnu.motdouble(6).mot(0x0999).mot(1).mot(2).mot(3);
    remplissage(rouge);
    e.rectangle({10, 10, 90, 90});
    auto octets = e.octets();
    const std::size_t fin = octets.size() - 6;
    std::size_t rectangle = fin - 14;
    octets.insert(octets.begin() + static_cast<long>(rectangle), inconnu.octets.begin(), inconnu.octets.end());
    const auto taille = static_cast<std::uint32_t>((octets.size() - 22) / 2);
    for (int i = 0; i < 4; ++i)
        octets[28 + i] = static_cast<std::uint8_t>((taille >> (8 * i)) & 0xFF);

    image = norva::jouer(versqbytearray(octets), QSize(400, 400));
    EXPECT_EQ(pixel(50, 50), qrgbde(rouge));
}

TEST(Metafichier, FrameAndNaturalSize)
{
    Ecrivain twips({0, 0, 2880, 1440}, 1440);
    const auto placable = Metafichier::lire(versqbytearray(twips.octets()));
    ASSERT_TRUE(placable);
    EXPECT_EQ(placable->cadre(), QRect(0, 0, 2880, 1440));
    EXPECT_EQ(placable->unitesparpouce(), 1440);
    EXPECT_EQ(placable->taillenaturelle(), QSize(192, 96));

    // Without the placeable header, the window settings give the frame.
    Ecrivain e({0, 0, 1, 1}, 96);
    e.origine(5, 7);
    e.etendue(300, 200);
    const auto octets = e.octets();
    const auto simple = Metafichier::lire(versqbytearray(std::vector<std::uint8_t>(octets.begin() + 22, octets.end())));
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->cadre(), QRect(5, 7, 300, 200));
    EXPECT_EQ(simple->taillenaturelle(), QSize(300, 200));
}

TEST(Metafichier, MalformedFilesAreRefused)
{
    Ecrivain e({0, 0, 100, 100}, 96);
    e.rectangle({10, 10, 20, 20});
    const auto bon = e.octets();
    ASSERT_TRUE(Metafichier::lire(versqbytearray(bon)));

    auto modifie = [&](auto changement) {
        auto octets = bon;
        changement(octets);
        return versqbytearray(octets);
    };
    const std::size_t premier = 40; // first record, after both headers
    const std::size_t fin = bon.size() - 6;
    const struct {
        const char* quoi;
        QByteArray octets;
    } cas[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("Ceci n'est pas une image, mais un texte assez long pour un en-tete.")},
        {"header cut", versqbytearray(std::vector<std::uint8_t>(bon.begin(), bon.begin() + 30))},
        {"header size", modifie([](auto& o) { o[24] = 7; })},
        {"record of no words", modifie([&](auto& o) { o[premier] = 0; })},
        {"record past the end", modifie([&](auto& o) { o[premier] = 0xFF; })},
        {"no end record", versqbytearray(std::vector<std::uint8_t>(bon.begin(), bon.begin() + static_cast<long>(fin)))},
        {"rectangle too short", versqbytearray(raccourcir(bon, premier, 2))},
        {"no size at all", versqbytearray(std::vector<std::uint8_t>(bon.begin() + 22, bon.end()))},
        {"empty frame", modifie([](auto& o) { o[10] = 0; o[11] = 0; })},
    };
    for (const auto& c : cas)
        EXPECT_FALSE(Metafichier::lire(c.octets)) << c.quoi;
}

TEST(Metafichier, RecordsPromisingMoreThanTheyHoldAreRefused)
{
    auto avec = [](auto ajout) {
        Ecrivain e({0, 0, 100, 100}, 96);
        ajout(e);
        return e.octets();
    };
    // Polygon of 3 points whose count says 40.
    auto polygone = avec([](Ecrivain& e) { e.polygone({{0, 0}, {10, 0}, {0, 10}}); });
    polygone[40 + 6] = 40;
    EXPECT_FALSE(Metafichier::lire(versqbytearray(polygone)));

    // Text whose length says more characters than the record holds.
    auto texte = avec([](Ecrivain& e) { e.texte(0, 0, "ab"); });
    texte[40 + 6] = 90;
    EXPECT_FALSE(Metafichier::lire(versqbytearray(texte)));

    // A bitmap whose last row is cut short.
    auto bitmap = avec([](Ecrivain& e) {
        e.etirerdib(operation::copiesource, {0, 0, 10, 10}, {0, 0, 4, 4}, dibrvb(4, 4, std::vector<std::uint32_t>(16, 0)));
    });
    EXPECT_FALSE(Metafichier::lire(versqbytearray(raccourcir(bitmap, 40, 2))));
}

// A 1-bit bitmap of the given size, every pixel of palette entry 0, rows bottom-up, written
// without going through one byte per pixel so that large ones stay cheap to build.
std::vector<std::uint8_t> dibunbit(int largeur, int hauteur, std::uint32_t couleur)
{
    Octets o;
    o.motdouble(40).motdouble(static_cast<std::uint32_t>(largeur)).motdouble(static_cast<std::uint32_t>(hauteur));
    o.mot(1).mot(1).motdouble(0).motdouble(0).motdouble(0).motdouble(0).motdouble(2).motdouble(0);
    // Palette entries are blue, green, red, reserved.
    o.motdouble((couleur & 0xFF) << 16 | (couleur & 0xFF00) | (couleur >> 16 & 0xFF)).motdouble(0xFFFFFF);
    const std::size_t ligne = (static_cast<std::size_t>(largeur) + 31) / 32 * 4;
    o.octets.append(ligne * static_cast<std::size_t>(hauteur), '\0');
    return std::vector<std::uint8_t>(o.octets.begin(), o.octets.end());
}

// A source rectangle reaching beyond its bitmap copies only the bitmap's pixels, to the part of
// the destination they cover: a 9 x 7 bitmap asked for as 18 x 14 fills the lower left quarter
// (the rows of a bottom-up bitmap count from its last), asked for as 90 x 70 a tenth of each
// side, and asked for as 32767 x 32767 (the title that took seconds and gigabytes) no more than
// a speck, without a picture of that size being made.
TEST_F(Formes, ASourceBeyondItsBitmapCopiesOnlyTheBitmap)
{
    e.etirerdib(operation::copiesource, {0, 0, 100, 100}, {0, 0, 18, 14}, dibunbit(9, 7, rouge));
    e.etirerdib(operation::copiesource, {100, 0, 200, 100}, {0, 0, 90, 70}, dibunbit(9, 7, bleu));
    e.etirerdib(operation::copiesource, {100, 100, 200, 200}, {0, 0, 32767, 32767}, dibunbit(9, 7, jaune));
    e.etirerdib(operation::copiesource, {0, 100, 100, 200}, {-32768, -32768, -32760, -32760}, dibunbit(9, 7, vert));
    jouer();

    EXPECT_EQ(pixel(25, 75), qrgbde(rouge));
    EXPECT_EQ(pixel(25, 25), fond);
    EXPECT_EQ(pixel(75, 75), fond);
    EXPECT_EQ(pixel(104, 95), qrgbde(bleu));
    EXPECT_EQ(pixel(115, 95), fond);
    EXPECT_EQ(pixel(104, 85), fond);
    EXPECT_EQ(pixel(150, 150), fond);
    EXPECT_EQ(pixel(50, 150), fond) << "a source wholly outside its bitmap draws nothing";
}

// What one picture may cost is bounded: the file's size, its records, the pixels of its bitmaps
// in all (each bitmap's size being checked against its record first). Beyond them the file is
// refused as a damaged one is.
TEST(Metafichier, PicturesBeyondWhatOnePictureMayCostAreRefused)
{
    auto avec = [](auto ajout) {
        Ecrivain e({0, 0, 100, 100}, 96);
        ajout(e);
        return versqbytearray(e.octets());
    };
    const auto grand = dibunbit(3000, 3000, rouge);
    EXPECT_TRUE(Metafichier::lire(avec([&](Ecrivain& e) { e.etirerdib(operation::copiesource, {0, 0, 10, 10}, {0, 0, 3000, 3000}, grand); })));
    EXPECT_FALSE(Metafichier::lire(avec([&](Ecrivain& e) {
        e.etirerdib(operation::copiesource, {0, 0, 10, 10}, {0, 0, 3000, 3000}, grand);
        e.etirerdib(operation::copiesource, {0, 0, 10, 10}, {0, 0, 3000, 3000}, grand);
    }))) << "two bitmaps of 9 million pixels";

    // A header promising 30000 x 30000 pixels in a record of a few bytes.
    auto promesse = dibunbit(1, 1, rouge);
    for (int i : {4, 8})
        promesse[static_cast<std::size_t>(i) + 1] = 0x75; // 0x7501 = 29953
    EXPECT_FALSE(Metafichier::lire(avec([&](Ecrivain& e) { e.etirerdib(operation::copiesource, {0, 0, 10, 10}, {0, 0, 1, 1}, promesse); })));

    EXPECT_TRUE(Metafichier::lire(avec([](Ecrivain& e) {
        for (int i = 0; i < 1000; ++i)
            e.modefond(ModeFond::transparent);
    })));
    EXPECT_FALSE(Metafichier::lire(avec([](Ecrivain& e) {
        for (int i = 0; i <= 100000; ++i)
            e.modefond(ModeFond::transparent);
    }))) << "more than 100000 records";

    QByteArray enorme = avec([](Ecrivain& e) { e.rectangle({10, 10, 20, 20}); });
    enorme.append(QByteArray(Metafichier::taillemaximale, '\0'));
    EXPECT_FALSE(Metafichier::lire(enorme));
}

// Letters are never made taller than the picture they are drawn in, whatever the font asks.
TEST_F(Formes, AFontTallerThanThePictureIsDrawnAtThePicturesHeight)
{
    Police geante;
    geante.hauteur = -32767;
    e.selectionner(e.police(geante));
    e.couleurtexte(rouge);
    e.modefond(ModeFond::transparent);
    e.texte(0, 0, "W");
    jouer();
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rouges += image.pixel(x, y) == qrgbde(rouge);
    EXPECT_GT(rouges, 0) << "part of the letter shows";
}

TEST(Titre, TitlePictureIsAWellFormedFourThirdsPicture)
{
    const QByteArray octets = versqbytearray(dessintitre());
    const auto titre = Metafichier::lire(octets);
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->cadre(), QRect(0, 0, 640, 480));

    const QImage image = jouer(octets, QSize(1024, 768));
    // A bright picture: the corners are sky and grass, not the white of the page behind.
    EXPECT_NE(image.pixel(1000, 10), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(10, 760), qRgb(255, 255, 255));
    QLabel ecran;
    ecran.setPixmap(QPixmap::fromImage(image));
    ecran.resize(image.size());
    tests::sauverecran(&ecran, "titre");
}

}
}
