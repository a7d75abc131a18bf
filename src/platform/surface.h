// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string_view>

namespace norva {

// The program's colours are 32-bit values &HBBGGRR: red in the low byte, blue in the third.
QColor versqcolor(std::uint32_t couleur);
std::uint32_t depuisqcolor(const QColor& couleur);

// How lines and boxes combine the pen colour with what lies under them. Text is always drawn
// in copy mode, as on a Windows device context.
enum class ModeDessin {
    copie,          // the pen colour
    inversion,      // the inverse of what lies under: drawing the same thing twice restores it
    fusionnonstylo, // what lies under OR the inverse of the pen colour
};

// Raster copies between surfaces.
enum class OperationCopie {
    copie,      // the source
    et,         // source AND destination
    ouexclusif, // source XOR destination
};

// A drawing surface in pixels, backed by a picture that keeps what was drawn (the screens'
// picture boxes and off-screen pictures). Coordinates outside the surface are clipped.
class Surface {
public:
    Surface(int largeur, int hauteur, std::uint32_t fond = 0xFFFFFF);
    // A surface holding a copy of a picture (transparent parts become black).
    explicit Surface(const QImage& image);

    const QImage& image() const { return image_; }
    int largeur() const { return image_.width(); }
    int hauteur() const { return image_.height(); }

    std::uint32_t fond() const { return fond_; }
    void choisirfond(std::uint32_t couleur) { fond_ = couleur; }
    std::uint32_t couleurstylo() const { return couleurstylo_; }
    void choisircouleurstylo(std::uint32_t couleur) { couleurstylo_ = couleur; }
    ModeDessin mode() const { return mode_; }
    void choisirmode(ModeDessin mode) { mode_ = mode; }
    int largeurtrait() const { return largeurtrait_; }
    void choisirlargeurtrait(int pixels) { largeurtrait_ = pixels < 1 ? 1 : pixels; }
    const QFont& police() const { return police_; }
    void choisirpolice(const QFont& police) { police_ = police; }
    // The pen position: where the next text goes and where the last line ended.
    QPoint position() const { return position_; }
    void placer(QPoint position) { position_ = position; }

    // The whole surface in the background colour, the pen back at (0, 0).
    void effacer();
    // The whole surface in one colour, whatever the mode.
    void remplir(std::uint32_t couleur);
    // A line from de to a, its last point excluded; the pen ends at a.
    void ligne(QPoint de, QPoint a, std::uint32_t couleur);
    // The outline of the box whose opposite corners are de and a, both corners included.
    void boite(QPoint de, QPoint a, std::uint32_t couleur);
    // The box whose opposite corners are de and a, both included, filled.
    void boitepleine(QPoint de, QPoint a, std::uint32_t couleur);

    // Windows-1252 text whose cell's top left is at the pen, in the pen colour and the current
    // font, transparent around the letters; the pen moves right by the text's width.
    void ecrire(std::string_view texte);
    int largeurtexte(std::string_view texte) const;
    int hauteurtexte(std::string_view texte) const;

    // The colour of one pixel, or -1 outside the surface.
    long couleurpoint(QPoint point) const;

    // Copies the source's zone so that its top left lands at point.
    void copier(QPoint point, const Surface& source, const QRect& zone, OperationCopie operation);

private:
    // Applies the mode to each pixel that the shape drawn by trace covers, exactly once.
    template <typename Trace>
    void appliquer(const QRect& etendue, std::uint32_t couleur, Trace trace);
    void appliquerpixel(QRgb& pixel, QRgb stylo) const;

    QImage image_;
    std::uint32_t fond_ = 0xFFFFFF;
    std::uint32_t couleurstylo_ = 0;
    ModeDessin mode_ = ModeDessin::copie;
    int largeurtrait_ = 1;
    QFont police_;
    QPoint position_;
};

}
