// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes Windows metafiles (placeable header, standard header, records, end record) with the
// standard library only, so data builders run anywhere the build does. It emits exactly the
// records the program's player reads.
namespace norva::wmf {

struct Point {
    int x = 0;
    int y = 0;
};

// Left, top, right, bottom in logical units, as the records store them.
struct Boite {
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;
};

// Colours are COLORREF values 0x00BBGGRR.
std::uint32_t rvb(int rouge, int vert, int bleu);

enum class StyleStylo : std::uint16_t { continu = 0, tirets = 1, points = 2, nul = 5 };
enum class StylePinceau : std::uint16_t { plein = 0, nul = 1, hachures = 2 };
enum class Hachure : std::uint16_t {
    horizontale = 0, verticale = 1, descendante = 2, montante = 3, croix = 4, croixdiagonale = 5
};
enum class ModeFond : std::uint16_t { transparent = 1, opaque = 2 };
enum class ModeRemplissage : std::uint16_t { alterne = 1, enroule = 2 };

// Text alignment flags; a horizontal and a vertical choice are added together.
namespace alignement {
inline constexpr std::uint16_t suivreposition = 1; // reference point is the current position
inline constexpr std::uint16_t gauche = 0;
inline constexpr std::uint16_t droite = 2;
inline constexpr std::uint16_t centre = 6;
inline constexpr std::uint16_t haut = 0;
inline constexpr std::uint16_t bas = 8;
inline constexpr std::uint16_t lignedebase = 24;
}

// Options of the extended text record.
namespace optionstexte {
inline constexpr std::uint16_t opaque = 2;  // fill the rectangle with the background colour
inline constexpr std::uint16_t decoupe = 4; // clip the text to the rectangle
}

// Raster operations of the bitmap records.
namespace operation {
inline constexpr std::uint32_t copiesource = 0x00CC0020;
inline constexpr std::uint32_t etsource = 0x008800C6;
inline constexpr std::uint32_t ousource = 0x00EE0086;
inline constexpr std::uint32_t ouexclusifsource = 0x00660046;
}

struct Police {
    int hauteur = -12; // negative: character height; positive: cell height (logical units)
    int largeur = 0;   // average character width, 0 for the face's own
    int inclinaison = 0; // escapement, tenths of a degree counter-clockwise
    int poids = 400;   // 700 is bold
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    std::string nom = "Arial";
};

// A device-independent bitmap (header, colour table, rows bottom-up padded to 4 bytes).
// indices and couleurs are given row by row from the top.
std::vector<std::uint8_t> dibpalette(int largeur, int hauteur, int bitsparpixel,
                                     const std::vector<std::uint32_t>& palette,
                                     const std::vector<std::uint8_t>& indices);
std::vector<std::uint8_t> dibrvb(int largeur, int hauteur,
                                 const std::vector<std::uint32_t>& couleurs);

class Ecrivain {
public:
    // The picture's frame in logical units and how many of them make an inch.
    Ecrivain(Boite cadre, int unitesparpouce);

    void origine(int x, int y);
    void etendue(int x, int y);
    void modefond(ModeFond mode);
    void couleurfond(std::uint32_t couleur);
    void couleurtexte(std::uint32_t couleur);
    void moderemplissage(ModeRemplissage mode);
    void alignementtexte(std::uint16_t drapeaux);

    // Creating an object takes the lowest free slot of the object table; its index is returned.
    int stylo(StyleStylo style, int largeur, std::uint32_t couleur);
    int pinceau(StylePinceau style, std::uint32_t couleur, Hachure hachure = Hachure::horizontale);
    int police(const Police& police);
    void selectionner(int objet);
    void supprimer(int objet);

    void deplacer(int x, int y);
    void ligne(int x, int y);
    void polygone(const std::vector<Point>& points);
    void polyligne(const std::vector<Point>& points);
    void polypolygone(const std::vector<std::vector<Point>>& polygones);
    void rectangle(Boite b);
    void rectanglearrondi(Boite b, int largeurcoin, int hauteurcoin);
    void ellipse(Boite b);
    // Arcs run counter-clockwise from the ray towards debut to the ray towards fin.
    void arc(Boite b, Point debut, Point fin);
    void secteur(Boite b, Point debut, Point fin);
    void corde(Boite b, Point debut, Point fin);
    // Text is Windows-1252 bytes.
    void texte(int x, int y, std::string_view octets);
    void textetendu(int x, int y, std::uint16_t options, Boite rectangle, std::string_view octets,
                    const std::vector<int>& avances = {});

    void sauver();
    void restaurer(int niveau = -1);

    // Destination and source as left, top, right, bottom; source in bitmap pixels.
    void etirerdib(std::uint32_t operation, Boite destination, Boite source,
                   const std::vector<std::uint8_t>& dib);
    void etirerblocdib(std::uint32_t operation, Boite destination, Boite source,
                       const std::vector<std::uint8_t>& dib);

    // The whole file, ending with the end record.
    std::vector<std::uint8_t> octets() const;

private:
    void enregistrer(std::uint16_t fonction, const std::vector<std::uint8_t>& parametres);
    int occuperslot();

    Boite cadre_;
    int unitesparpouce_;
    std::vector<std::uint8_t> enregistrements_;
    std::uint32_t plusgrand_ = 3; // largest record in 16-bit words; the end record has 3
    std::vector<bool> slots_;     // object table: true where a slot holds an object
};

}
