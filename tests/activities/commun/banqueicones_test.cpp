// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/banqueicones.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "platform/images.h"

#include "support/ecrans.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace norva {
namespace {

// The standard 16-colour palette, in the order an icon's colour table lists it.
constexpr std::array<QRgb, 16> palettestandard = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The palette holds no alpha, so the pixel's alpha byte is masked off first: 0xFF800000 is looked
// up as 0x800000.
bool danslapalette(QRgb couleur)
{
    return std::find(palettestandard.begin(), palettestandard.end(), couleur & 0xFFFFFF) != palettestandard.end();
}

// Gives an empty array when the file cannot be opened, so the caller must check the size before
// reading at fixed offsets.
QByteArray octetsdessin(int numero)
{
    QFile fichier(banqueicones::chemindessin(numero));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Reads a little-endian number by starting at its last byte: 28 00 00 00 in hexadecimal gives 40.
// The cast to quint8 keeps bytes above 127 from being extended with their sign. At most four bytes
// fit, and the range must lie inside the array, as nothing here checks it.
quint32 lire(const QByteArray& octets, int position, int taille)
{
    quint32 valeur = 0;
    for (int i = taille - 1; i >= 0; --i)
        valeur = valeur << 8 | quint8(octets[position + i]);
    return valeur;
}

// The icon file decoded by hand, pixel by pixel: colour index (high nibble first, bottom row
// first) and the AND mask bit (most significant bit first).
struct PixelIco {
    QRgb couleur;
    bool transparent;
};

PixelIco pixelico(const QByteArray& octets, int x, int y)
{
    // The colours start after 22 bytes of directory, 40 of header and 64 of palette, at offset
    // 126. They take 32 rows of 16 bytes, so the mask starts at 638.
    const int image = 22 + 40 + 16 * 4;
    const int masque = image + 32 * 16;
    const int ligne = 31 - y;
    // For x = 5 the pixel is the low half of byte 2 in its row, and its mask bit is 0x04 in byte
    // 0. Mask rows are 4 bytes long, a bit for each of the 32 columns, so no padding has to be
    // skipped.
    const quint8 paire = quint8(octets[image + ligne * 16 + x / 2]);
    const int indice = x % 2 == 0 ? paire >> 4 : paire & 0x0F;
    const bool transparent = quint8(octets[masque + ligne * 4 + x / 8]) & (0x80 >> (x % 8));
    return {palettestandard[indice], transparent};
}

TEST(BanqueIcones, EveryPictureIsA32By32IconOfAtMost16PaletteColours)
{
    ASSERT_TRUE(banqueicones::charger());
    for (int numero = 0; numero < banqueicones::nombredessins; ++numero) {
        SCOPED_TRACE(numero);
        const QImage dessin = banqueicones::dessin(numero);
        ASSERT_FALSE(dessin.isNull());
        EXPECT_EQ(dessin.size(), QSize(32, 32));
        std::set<QRgb> couleurs;
        int opaques = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = dessin.pixel(x, y);
                // The colour under a fully transparent pixel is never seen, so it is neither
                // checked nor counted.
                if (qAlpha(pixel) == 0)
                    continue;
                EXPECT_EQ(qAlpha(pixel), 255) << "at " << x << ", " << y;
                EXPECT_TRUE(danslapalette(pixel)) << std::hex << pixel << " at " << x << ", " << y;
                couleurs.insert(pixel);
                // Compared below with 1024 / 5, which integer division makes 204 pixels.
                ++opaques;
            }
        EXPECT_LE(couleurs.size(), 16u);
        // A picture a child can see: it fills a good part of its square, in more than one colour.
        EXPECT_GE(opaques, 32 * 32 / 5);
        EXPECT_GE(couleurs.size(), 2u);
    }
}

TEST(BanqueIcones, IconFilesHoldOne4BitImageWithTheStandardPaletteAndAMask)
{
    banqueicones::charger();
    for (int numero = 0; numero < banqueicones::nombredessins; ++numero) {
        SCOPED_TRACE(numero);
        const QByteArray octets = octetsdessin(numero);
        // The sum is 766 bytes. This has to be an assertion that stops the test, because the reads
        // that follow use fixed offsets up to the end of the file.
        ASSERT_EQ(octets.size(), 6 + 16 + 40 + 64 + 512 + 128);
        // Directory: an icon holding one 32 x 32 image of 16 colours, 4 bits per pixel.
        EXPECT_EQ(lire(octets, 0, 2), 0u);
        EXPECT_EQ(lire(octets, 2, 2), 1u);
        EXPECT_EQ(lire(octets, 4, 2), 1u);
        EXPECT_EQ(lire(octets, 6, 1), 32u);
        EXPECT_EQ(lire(octets, 7, 1), 32u);
        EXPECT_EQ(lire(octets, 8, 1), 16u);
        EXPECT_EQ(lire(octets, 10, 2), 1u);
        EXPECT_EQ(lire(octets, 12, 2), 4u);
        EXPECT_EQ(lire(octets, 14, 4), quint32(octets.size() - 22));
        EXPECT_EQ(lire(octets, 18, 4), 22u);
        // Bitmap header: the colour image and its mask stacked, twice the height.
        EXPECT_EQ(lire(octets, 22, 4), 40u);
        EXPECT_EQ(lire(octets, 26, 4), 32u);
        EXPECT_EQ(lire(octets, 30, 4), 64u);
        EXPECT_EQ(lire(octets, 34, 2), 1u);
        EXPECT_EQ(lire(octets, 36, 2), 4u);
        EXPECT_EQ(lire(octets, 38, 4), 0u);
        // An entry is stored as blue, green, red and a spare byte. Read little-endian it becomes
        // 0x00RRGGBB, which compares directly with the palette and also proves that the spare byte
        // is zero.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(lire(octets, 62 + 4 * i, 4), palettestandard[i]) << "colour " << i;

        // What the program shows is what the file says, pixel for pixel.
        const QImage dessin = banqueicones::dessin(numero);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const PixelIco attendu = pixelico(octets, x, y);
                const QRgb pixel = dessin.pixel(x, y);
                // Stops at the first difference, since one shifted row would otherwise report
                // hundreds of pixels.
                ASSERT_EQ(qAlpha(pixel) == 0, attendu.transparent) << "at " << x << ", " << y;
                if (!attendu.transparent) {
                    ASSERT_EQ(pixel & 0xFFFFFF, attendu.couleur) << "at " << x << ", " << y;
                }
            }
    }
}

TEST(BanqueIcones, NoTwoPicturesAreTheSame)
{
    std::array<QImage, banqueicones::nombredessins> dessins;
    for (int numero = 0; numero < banqueicones::nombredessins; ++numero)
        dessins[numero] = banqueicones::dessin(numero);
    // Starting b after a compares each pair once and never a picture with itself.
    for (int a = 0; a < banqueicones::nombredessins; ++a)
        for (int b = a + 1; b < banqueicones::nombredessins; ++b)
            EXPECT_NE(dessins[a], dessins[b]) << a << " and " << b;
}

TEST(BanqueIcones, NumbersOutsideTheBankGiveNothing)
{
    for (int numero : {-1, 108, 1000}) {
        SCOPED_TRACE(numero);
        EXPECT_TRUE(banqueicones::dessin(numero).isNull());
        EXPECT_TRUE(banqueicones::dessin(numero, QSize(51, 51)).isNull());
        EXPECT_TRUE(banqueicones::chemindessin(numero).isEmpty());
    }
}

// A picture stretched for a larger screen keeps solid palette colours (no blended edges) and
// stays the same picture.
TEST(BanqueIcones, StretchedPictureKeepsItsColoursAndItsDrawing)
{
    // 51 and 102 are not multiples of 32, so some source pixels are repeated more often than
    // others; smooth scaling would show up there as blended colours.
    for (int cote : {32, 51, 64, 102}) {
        SCOPED_TRACE(cote);
        const QImage grand = banqueicones::dessin(94, QSize(cote, cote));
        ASSERT_EQ(grand.size(), QSize(cote, cote));
        for (int y = 0; y < cote; ++y)
            for (int x = 0; x < cote; ++x) {
                const QRgb pixel = grand.pixel(x, y);
                ASSERT_TRUE(qAlpha(pixel) == 0 || (qAlpha(pixel) == 255 && danslapalette(pixel)));
            }
        // Shrinking with the fast transformation picks single pixels and blends none, so the
        // original must come back exactly. Both sides are converted to one format, so that a
        // difference of storage format does not count as a different picture.
        EXPECT_EQ(grand.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_ARGB32),
                  banqueicones::dessin(94).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(BanqueIcones, FramePicturesAreThereAtTheirSizes)
{
    struct Cas {
        QString chemin;
        QSize taille;
    };
    const Cas cas[] = {
        {banqueicones::imagebouton(0), QSize(57, 65)},  {banqueicones::imagebouton(1), QSize(57, 65)},
        {banqueicones::imagebouton(2), QSize(57, 65)},  {banqueicones::imagebouton(3), QSize(57, 65)},
        {banqueicones::imagemarque(0), QSize(32, 32)},  {banqueicones::imagemarque(1), QSize(32, 32)},
        {banqueicones::imageindice(), QSize(32, 32)},
    };
    std::set<QString> chemins;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin.toStdString());
        QSvgRenderer rendu(c.chemin);
        ASSERT_TRUE(rendu.isValid());
        EXPECT_EQ(rendu.defaultSize(), c.taille);
        // Twice the default size checks that the drawing can also be rendered larger, as it is on
        // bigger screens.
        EXPECT_FALSE(chargerimage(c.chemin, c.taille * 2).isNull());
        chemins.insert(c.chemin);
    }
    // A set keeps equal paths once, so a smaller count would mean that two of the seven pictures
    // share a file.
    EXPECT_EQ(chemins.size(), std::size(cas));
    for (int index : {-1, 4})
        EXPECT_TRUE(banqueicones::imagebouton(index).isEmpty());
    for (int index : {-1, 2})
        EXPECT_TRUE(banqueicones::imagemarque(index).isEmpty());
}

// The start-up opens the hidden screen to read the bank; it shows nothing.
TEST(BanqueIcones, HiddenScreenReadsTheBankAndShowsNothing)
{
    Programme programme(MesureEcran{9600, 7200, 15, 15});
    banqueicones::enregistrerbanqueicones(programme);
    ASSERT_TRUE(programme.possede(tests::ecrannomme("banqueicones")));
    // Opening succeeds by its effect on the bank, not by a widget: the null result and the empty
    // screen area are the expected outcome.
    EXPECT_EQ(programme.ouvrirecran(tests::ecrannomme("banqueicones")), nullptr);
    EXPECT_TRUE(programme.fenetre().zoneecrans()->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(banqueicones::dessin(107).isNull());
}

// Contact sheets to look at: the 108 pictures with their numbers, magnified, on the activities'
// default background, and the frame's pictures at the size of a 1024 x 768 screen, "Continue"
// printed over its button as the activities print it.
QColor fondactivites()
{
    // The low byte is red and the high one blue, the reverse of QRgb: 0xFF0000 is pure blue.
    const int bgr = Module11{}.couleurfond;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The sheets a designer looks at: every stock picture with its number, and the frame's own
// pictures. Each picture must be drawn (not blank) and differ from every other, since a lesson
// item names a picture by its number and a learner tells them apart by sight.
TEST(BanqueIcones, ContactSheetsShowEveryPictureDistinct)
{
    std::set<QByteArray> vues;
    for (int numero = 0; numero < banqueicones::nombredessins; ++numero) {
        SCOPED_TRACE(numero);
        // One common format of 32 bits per pixel leaves no padding at the end of a row, so the raw
        // bytes compared below consist of pixels and nothing else.
        const QImage image = banqueicones::dessin(numero, QSize(32, 32)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        std::set<QRgb> couleurs;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                couleurs.insert(image.pixel(x, y));
        EXPECT_GE(couleurs.size(), 2u) << "a blank picture";
        const QByteArray octets(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_TRUE(vues.insert(octets).second) << "the same picture as another number";
    }

    constexpr int colonnes = 12;
    constexpr int zoom = 2;
    constexpr int pas = 32 * zoom + 16;
    // The row count is rounded up, so a last row that is not full still gets its space. With 108
    // pictures this makes 9 rows of 86 pixels, 774 in height, and a width of 12 x 80 = 960.
    QImage planche(colonnes * pas, (banqueicones::nombredessins + colonnes - 1) / colonnes * (pas + 6),
                   QImage::Format_RGB32);
    planche.fill(fondactivites());
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter peintre(&planche);
        for (int numero = 0; numero < banqueicones::nombredessins; ++numero) {
            const int x = numero % colonnes * pas + 8;
            const int y = numero / colonnes * (pas + 6) + 4;
            peintre.drawImage(x, y, banqueicones::dessin(numero, QSize(32 * zoom, 32 * zoom)));
            peintre.drawText(QRect(x, y + 32 * zoom, 32 * zoom, 18), Qt::AlignCenter, QString::number(numero));
        }
    }
    QLabel feuille;
    feuille.setPixmap(QPixmap::fromImage(planche));
    feuille.resize(planche.size());
    tests::sauverecran(&feuille, "banqueicones");

    const double echelle = 1.6;
    // 57 x 65 becomes 91 x 104 and 32 x 32 becomes 51 x 51, after rounding.
    const QSize bouton = (QSizeF(57, 65) * echelle).toSize();
    const QSize petite = (QSizeF(32, 32) * echelle).toSize();
    QImage cadre(4 * (bouton.width() + 16) + 3 * (petite.width() + 16) + 16, bouton.height() + 24,
                 QImage::Format_RGB32);
    cadre.fill(fondactivites());
    {
        QPainter peintre(&cadre);
        int x = 16;
        for (int index = 0; index < 4; ++index, x += bouton.width() + 16)
            peintre.drawImage(x, 12, chargerimage(banqueicones::imagebouton(index), bouton));
        QFont police("Arial");
        police.setPointSize(qRound(7 * echelle));
        peintre.setFont(police);
        const int largeur = peintre.fontMetrics().horizontalAdvance("Continue");
        // The caption goes on the second button, whose left edge is at 16 + 91 + 16 = 123, centred
        // and then moved 2 pixels right. drawText() takes the baseline, so the ascent is added to
        // the caption's top, 74 pixels down the button.
        peintre.drawText(16 + bouton.width() + 16 + (bouton.width() - largeur) / 2 + 2,
                         12 + qRound(46 * echelle) + peintre.fontMetrics().ascent(), "Continue");
        for (const QString& chemin : {banqueicones::imagemarque(0), banqueicones::imagemarque(1),
                                      banqueicones::imageindice()}) {
            peintre.drawImage(x, 12 + (bouton.height() - petite.height()) / 2, chargerimage(chemin, petite));
            x += petite.width() + 16;
        }
    }
    feuille.setPixmap(QPixmap::fromImage(cadre));
    feuille.resize(cadre.size());
    tests::sauverecran(&feuille, "banqueicones-cadre");
}

}
}
