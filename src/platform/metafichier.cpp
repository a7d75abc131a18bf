// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/metafichier.h"

#include "platform/cp1252.h"
#include "platform/polices.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <variant>
#include <vector>

namespace norva {
namespace {

// Record kinds, by their function word.
enum Fonction : std::uint16_t {
    // Ends the reading loop in `lire` and is not stored among the records, so the player does not
    // meet it.
    finfichier = 0x0000,
    sauverdc = 0x001E,
    creerpalette = 0x00F7,
    modefond = 0x0102,
    moderemplissage = 0x0106,
    restaurerdc = 0x0127,
    selectionnerobjet = 0x012D,
    alignementtexte = 0x012E,
    creermotifdib = 0x0142,
    supprimerobjet = 0x01F0,
    creermotif = 0x01F9,
    couleurfond = 0x0201,
    couleurtexte = 0x0209,
    originefenetre = 0x020B,
    etenduefenetre = 0x020C,
    lignevers = 0x0213,
    deplacervers = 0x0214,
    creerstylo = 0x02FA,
    creerpolice = 0x02FB,
    creerpinceau = 0x02FC,
    polygone = 0x0324,
    polyligne = 0x0325,
    ellipse = 0x0418,
    rectangle = 0x041B,
    texte = 0x0521,
    polypolygone = 0x0538,
    rectanglearrondi = 0x061C,
    creerregion = 0x06FF,
    arc = 0x0817,
    secteur = 0x081A,
    corde = 0x0830,
    textetendu = 0x0A32,
    etirerblocdib = 0x0B41,
    etirerdib = 0x0F43,
};

constexpr std::uint32_t clefplacable = 0x9AC6CDD7;

// Bounds of one picture, far beyond what the title and the stock pictures need, so that a damaged
// or hostile file cannot hold the screen for seconds or take gigabytes: records played, pixels
// of the bitmaps decoded in all, and a letter no taller than the picture itself.
constexpr std::size_t enregistrementsmaximum = 100000;
// One budget for a whole playing, 16,777,216 pixels, shared by the bitmaps in the order they are
// decoded. Each `Lecture` starts again with the full amount.
constexpr long long pixelsmaximum = 4096LL * 4096;

// Text alignment and extended text flags.
constexpr unsigned suivreposition = 1;
// The first value is the mask and the others are what may remain under it. `centre` has both bits
// set and so contains `droite`; compare the masked value with ==, because testing the bit alone
// would take centred text for right-aligned text.
constexpr unsigned horizontal = 6, droite = 2, centre = 6;
// Same scheme as above: `lignedebase` contains the bit of `bas`, so the masked value is compared
// whole. A masked value of 0 means the reference point is at the top of the text.
constexpr unsigned vertical = 24, bas = 8, lignedebase = 24;
constexpr unsigned fondrectangle = 2, decoupe = 4;

// Raster operations of the bitmap records.
constexpr std::uint32_t copiesource = 0x00CC0020;
constexpr std::uint32_t etsource = 0x008800C6;
constexpr std::uint32_t ousource = 0x00EE0086;
constexpr std::uint32_t ouexclusifsource = 0x00660046;
constexpr std::uint32_t copieinverse = 0x00330008;

// Little-endian read with no bounds check: the caller must know that i + 1 is inside the view. The
// casts to unsigned char stop a byte of 0x80 or more from being sign-extended over the other one.
// Bytes 34 12 give 0x1234.
unsigned mot(std::string_view octets, std::size_t i)
{
    return static_cast<unsigned char>(octets[i]) | static_cast<unsigned char>(octets[i + 1]) << 8;
}

std::uint32_t motdouble(std::string_view octets, std::size_t i)
{
    return mot(octets, i) | static_cast<std::uint32_t>(mot(octets, i + 2)) << 16;
}

// Coordinates are stored as 16-bit two's complement, so 0xFFFF becomes -1 and 0x8000 becomes
// -32768.
int signe16(unsigned valeur) { return static_cast<std::int16_t>(valeur); }

// Red is in the lowest byte, so 0x000000FF is pure red; the top byte is ignored. Bitmap palettes
// use the opposite order, blue first.
QColor couleur(std::uint32_t reference)
{
    return QColor(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF);
}

// One record's parameters, read by 16-bit word. A read past the end gives 0 and marks the
// record incomplete, so the player never reads outside the file.
class Parametres {
public:
    // The flag belongs to the caller and must outlive this object. It is only ever set here, not
    // cleared, so one flag can follow a whole series of records.
    Parametres(std::string_view octets, bool& incomplet) : octets_(octets), incomplet_(incomplet) {}

    // Whole words only; an odd last byte is not counted.
    std::size_t mots() const { return octets_.size() / 2; }
    int s(std::size_t i) const { return signe16(u(i)); }
    unsigned u(std::size_t i) const { return present(2 * i, 2) ? mot(octets_, 2 * i) : 0; }
    // Low word first. A record that stops between the two words gives the low half and sets the
    // flag.
    std::uint32_t u32(std::size_t i) const { return u(i) | static_cast<std::uint32_t>(u(i + 1)) << 16; }
    // Offset and size are in bytes here, whereas `s`, `u` and `u32` count in words: word 9 is byte
    // 18.
    std::string_view octets(std::size_t debut, std::size_t taille) const
    {
        return present(debut, taille) ? octets_.substr(debut, taille) : std::string_view();
    }
    std::string_view reste(std::size_t debut) const
    {
        return present(debut, 0) ? octets_.substr(debut) : std::string_view();
    }

private:
    // Const although it writes the flag, since the reference itself does not change. The offset is
    // compared first so that the subtraction cannot wrap around, which adding offset and size
    // could do.
    bool present(std::size_t debut, std::size_t taille) const
    {
        if (debut <= octets_.size() && taille <= octets_.size() - debut)
            return true;
        incomplet_ = true;
        return false;
    }

    std::string_view octets_;
    bool& incomplet_;
};

struct Enregistrement {
    std::uint16_t fonction;
    std::string_view parametres; // inside the file's bytes
};

// A device-independent bitmap, rows top-down, and whether the file stored them bottom-up (the
// source rectangle of a bottom-up bitmap is counted from its last row).
struct Dib {
    QImage image;
    bool ascendant = true;
};

// Uncompressed bitmaps of 1, 4, 8, 16, 24 or 32 bits. A bitmap of another kind gives a null
// image (the record is skipped); a truncated one, or one of more pixels than `pixelsrestants`,
// marks the record incomplete. The pixels decoded are taken from `pixelsrestants`.
Dib decoderdib(std::string_view dib, bool& incomplet, long long& pixelsrestants)
{
    // 12 bytes is the smallest header accepted, and every field of the short form lies within
    // them.
    if (dib.size() < 12) {
        incomplet = true;
        return {};
    }
    const std::uint32_t entete = motdouble(dib, 0);
    long largeur = 0, hauteur = 0;
    unsigned bits = 0, entreepalette = 4;
    std::uint32_t compression = 0, couleursutilisees = 0;
    // The short header has unsigned 16-bit dimensions, hence rows always bottom-up, and palette
    // entries of 3 bytes instead of 4.
    if (entete == 12) {
        largeur = mot(dib, 4);
        hauteur = mot(dib, 6);
        bits = mot(dib, 10);
        entreepalette = 3;
    } else if (entete >= 40 && dib.size() >= 40) {
        // Signed on purpose: a negative height announces rows stored top-down.
        largeur = static_cast<std::int32_t>(motdouble(dib, 4));
        hauteur = static_cast<std::int32_t>(motdouble(dib, 8));
        bits = mot(dib, 14);
        compression = motdouble(dib, 16);
        couleursutilisees = motdouble(dib, 32);
    } else {
        incomplet = true;
        return {};
    }
    // Returns without setting `incomplet`: the file is well formed, so the playing goes on without
    // this bitmap.
    if (compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return {};
    Dib resultat;
    // Must be read before the next line removes the sign.
    resultat.ascendant = hauteur > 0;
    hauteur = std::labs(hauteur);
    if (largeur <= 0 || hauteur == 0 || largeur > 0x8000 || hauteur > 0x8000) {
        incomplet = true;
        return {};
    }
    // A count of 0 means the full table for the depth, such as 16 entries for 4 bits, and no table
    // above 8 bits. A table announced with a deeper bitmap is still stepped over to find the
    // pixels.
    const std::size_t nbcouleurs = couleursutilisees ? couleursutilisees : (bits <= 8 ? 1u << bits : 0);
    // Rows are padded to a multiple of 4 bytes. With 5 pixels of 24 bits, 120 bits round up to 4
    // groups of 32, so 16 bytes for 15 used.
    const std::size_t ligne = (static_cast<std::size_t>(largeur) * bits + 31) / 32 * 4;
    const std::size_t debutpixels = entete + nbcouleurs * entreepalette;
    // The order of the tests matters: `debutpixels` must be known to be inside the data before it
    // is subtracted from the size. Once this passes, the row and palette reads below need no check
    // of their own.
    if (nbcouleurs > dib.size() || debutpixels > dib.size()
        || ligne * static_cast<std::size_t>(hauteur) > dib.size() - debutpixels
        || static_cast<long long>(largeur) * hauteur > pixelsrestants) {
        incomplet = true;
        return {};
    }
    // Charged before decoding, and even if the bitmap later turns out to lie outside its visible
    // area.
    pixelsrestants -= static_cast<long long>(largeur) * hauteur;
    std::vector<QRgb> palette;
    for (std::size_t i = 0; i < nbcouleurs && bits <= 8; ++i) {
        const std::size_t p = entete + i * entreepalette;
        // Entries are stored blue, green, red.
        palette.push_back(qRgb(static_cast<unsigned char>(dib[p + 2]), static_cast<unsigned char>(dib[p + 1]),
                               static_cast<unsigned char>(dib[p])));
    }
    // A palette may be shorter than the depth allows, so a pixel can name a missing entry; it is
    // drawn black.
    auto indexe = [&](unsigned index) { return index < palette.size() ? palette[index] : qRgb(0, 0, 0); };
    // Widens 5 bits to 8 by repeating the high bits, so that the ends of the range are kept: 31
    // gives 248 | 7 = 255, and 0 stays 0. A plain shift would make white slightly grey.
    auto cinqbits = [](unsigned v) { return (v << 3) | (v >> 2); };

    resultat.image = QImage(static_cast<int>(largeur), static_cast<int>(hauteur), QImage::Format_RGB32);
    for (long y = 0; y < hauteur; ++y) {
        // Row y of the image comes from the opposite end of a bottom-up file: with 10 rows, y = 0
        // reads row 9.
        const long rangee = resultat.ascendant ? hauteur - 1 - y : y;
        const std::string_view octets = dib.substr(debutpixels + rangee * ligne, ligne);
        auto octet = [&](std::size_t i) { return static_cast<unsigned char>(octets[i]); };
        auto* sortie = reinterpret_cast<QRgb*>(resultat.image.scanLine(static_cast<int>(y)));
        for (long x = 0; x < largeur; ++x) {
            switch (bits) {
            // The leftmost pixel is in the highest bit of the byte, as it is in the high half of
            // the byte for 4 bits.
            case 1: sortie[x] = indexe((octet(x / 8) >> (7 - x % 8)) & 1); break;
            case 4: sortie[x] = indexe((octet(x / 2) >> (x % 2 ? 0 : 4)) & 0xF); break;
            case 8: sortie[x] = indexe(octet(x)); break;
            case 16: {
                // Five bits per colour, red highest; the top bit is unused.
                const unsigned v = mot(octets, 2 * x);
                sortie[x] = qRgb(cinqbits((v >> 10) & 31), cinqbits((v >> 5) & 31), cinqbits(v & 31));
                break;
            }
            default: {
                // 24 and 32 bits share this branch, 3 or 4 bytes per pixel. The fourth byte is
                // ignored, the image having no transparency.
                const std::size_t p = x * (bits / 8);
                sortie[x] = qRgb(octet(p + 2), octet(p + 1), octet(p));
            }
            }
        }
    }
    return resultat;
}

struct Stylo {
    unsigned style = 0;
    int largeur = 0; // logical units; 0 is one pixel whatever the scale
    QColor couleur = Qt::black;
};

struct Police {
    // Logical units. Negative asks for that size of letter, positive for that height of the whole
    // line cell, and 0 leaves the size to the player; see `realiser`.
    int hauteur = 0;
    int largeur = 0;
    // Tenths of a degree, counter-clockwise: 900 makes the text read upwards.
    int inclinaison = 0;
    int poids = 400;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    QString nom = QStringLiteral("System");
};

// Objects the player does not draw with (palettes, regions, pattern brushes) still take a slot.
using Objet = std::variant<std::monostate, Stylo, QBrush, Police>;

// What the records change and SAVEDC keeps: the drawing context.
struct Etat {
    // Logical point that falls on the top left corner of the target.
    QPointF origine;
    // Either side may be negative, which flips that axis, but neither may be 0 since the scales
    // divide by them.
    QSizeF etendue;
    Stylo stylo;
    QBrush pinceau{Qt::white};
    Police police;
    QColor fond = Qt::white;
    QColor texte = Qt::black;
    bool fondopaque = true;
    Qt::FillRule remplissage = Qt::OddEvenFill;
    unsigned alignement = 0;
    // Current point, kept in logical units so that it follows later changes of the window.
    QPointF position;
};

} // namespace

struct Metafichier::Contenu {
    // The records are views into these bytes, so the array must live as long as they do and must
    // not be modified once they are filled in.
    QByteArray octets;
    std::vector<Enregistrement> enregistrements;
    QRect cadre;
    // Stays at 96 for a file without a placeable header, whose units are then taken as pixels by
    // `taillenaturelle`.
    int unitesparpouce = 96;
};

namespace {

// One playing of the records into a painter. Drawing happens in the painter's coordinates, the
// logical window being mapped onto the target rectangle, so pen widths, hatches and text sizes
// follow the device as they do on a Windows device context.
class Lecture {
public:
    Lecture(const Metafichier::Contenu& contenu, QPainter& peintre, const QRectF& cible)
        : contenu_(contenu), peintre_(peintre), cible_(cible)
    {
        // The frame stands for the window until a record sets another one. `lire` refuses an empty
        // frame, so the scales start with a non-zero divisor.
        etat_.origine = contenu.cadre.topLeft();
        etat_.etendue = contenu.cadre.size();
    }

    // False when a record is too short for its kind or the picture goes beyond the bounds above.
    bool jouer()
    {
        // Saved and restored once around the playing, so the caller gets its painter back
        // unchanged. The contexts saved by the records live in `pile_` and do not touch the
        // painter's own stack.
        peintre_.save();
        peintre_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const auto& enregistrement : contenu_.enregistrements) {
            // A short record is still executed, with zeros for what is missing, before the flag is
            // looked at; every case must therefore cope with zeros.
            executer(enregistrement.fonction, Parametres(enregistrement.parametres, incomplet_));
            if (incomplet_)
                break;
        }
        peintre_.restore();
        return !incomplet_;
    }

private:
    // Device units per logical unit, recomputed at each use because records can change the window
    // at any time. Negative when the window is flipped, so sizes take the absolute value while
    // positions keep the sign.
    double echellex() const { return cible_.width() / etat_.etendue.width(); }
    double echelley() const { return cible_.height() / etat_.etendue.height(); }

    // With a window 1000 wide starting at 100 and a target 200 wide starting at 0, x = 600 gives
    // (600 - 100) * 0.2 = 100.
    QPointF appareil(QPointF logique) const
    {
        return {cible_.left() + (logique.x() - etat_.origine.x()) * echellex(),
                cible_.top() + (logique.y() - etat_.origine.y()) * echelley()};
    }

    QRectF appareil(int gauche, int haut, int droite, int bas) const
    {
        // A flipped window or corners given in reverse would otherwise yield a negative width or
        // height.
        return QRectF(appareil(QPointF(gauche, haut)), appareil(QPointF(droite, bas))).normalized();
    }

    void executer(std::uint16_t fonction, const Parametres& p)
    {
        switch (fonction) {
        // Most records store their arguments last to first, so y comes before x and bottom before
        // right. The point lists and the rectangle of extended text are the exceptions, with x
        // first.
        case originefenetre: etat_.origine = QPointF(p.s(1), p.s(0)); break;
        case etenduefenetre:
            // A zero extent would make the scales divide by zero, so the previous window is kept.
            if (p.s(0) != 0 && p.s(1) != 0)
                etat_.etendue = QSizeF(p.s(1), p.s(0));
            break;
        case modefond: etat_.fondopaque = p.u(0) == 2; break;
        case couleurfond: etat_.fond = couleur(p.u32(0)); break;
        case couleurtexte: etat_.texte = couleur(p.u32(0)); break;
        case moderemplissage: etat_.remplissage = p.u(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case alignementtexte: etat_.alignement = p.u(0); break;
        // Word 2 is skipped: the width is stored as a point, of which only x serves.
        case creerstylo: creer(Stylo{p.u(0), p.s(1), couleur(p.u32(3))}); break;
        case creerpinceau: creer(pinceau(p.u(0), couleur(p.u32(1)), p.u(3))); break;
        case creerpolice: creer(police(p)); break;
        case creerpalette:
        case creermotif:
        case creermotifdib:
        case creerregion: creer(std::monostate()); break;
        case selectionnerobjet: selectionner(p.u(0)); break;
        case supprimerobjet: supprimer(p.u(0)); break;
        case deplacervers: etat_.position = QPointF(p.s(1), p.s(0)); break;
        case lignevers: {
            const QPointF fin(p.s(1), p.s(0));
            QPainterPath trajet(appareil(etat_.position));
            trajet.lineTo(appareil(fin));
            tracer(trajet);
            // The end becomes the start of the next line, so successive records draw a connected
            // outline.
            etat_.position = fin;
            break;
        }
        // Word 0 is the number of points and the coordinates follow from word 1.
        case polygone: remplir(trajetpolygone(points(p, 1, p.u(0)))); break;
        case polyligne: {
            const QPolygonF liste = points(p, 1, p.u(0));
            QPainterPath trajet;
            trajet.addPolygon(liste);
            tracer(trajet);
            break;
        }
        case polypolygone: remplir(trajetpolypolygone(p)); break;
        case rectangle: {
            QPainterPath trajet;
            trajet.addRect(appareil(p.s(3), p.s(2), p.s(1), p.s(0)));
            remplir(trajet);
            break;
        }
        case rectanglearrondi: {
            QPainterPath trajet;
            // The record gives the full width and height of the corner ellipse, while Qt wants its
            // radii, hence the halves.
            trajet.addRoundedRect(appareil(p.s(5), p.s(4), p.s(3), p.s(2)),
                                  std::abs(p.s(1) * echellex()) / 2, std::abs(p.s(0) * echelley()) / 2);
            remplir(trajet);
            break;
        }
        case ellipse: {
            QPainterPath trajet;
            trajet.addEllipse(appareil(p.s(3), p.s(2), p.s(1), p.s(0)));
            remplir(trajet);
            break;
        }
        case arc:
        case secteur:
        case corde: dessinerarc(fonction, p); break;
        case texte: {
            const unsigned longueur = p.u(0);
            // The string is padded to a whole word and the point comes after it. For 5 characters
            // it takes words 1 to 3, so y is word 4 and x is word 5.
            const std::size_t apres = 1 + (longueur + 1) / 2;
            ecrire(QPointF(p.s(apres + 1), p.s(apres)), p.octets(2, longueur), 0, QRectF(), {});
            break;
        }
        case textetendu: ecrireetendu(p); break;
        case sauverdc: pile_.push_back(etat_); break;
        case restaurerdc: restaurer(p.s(0)); break;
        case etirerdib:
            if (p.u(2) == 0) // colours given as RGB values, not palette indices
                dessinerdib(p.u32(0), QRectF(p.s(6), p.s(5), p.s(4), p.s(3)),
                            QRectF(p.s(10), p.s(9), p.s(8), p.s(7)), p.reste(22));
            break;
        case etirerblocdib:
            if (p.mots() > 11) // the short form carries no bitmap: a pattern fill, not drawn here
                dessinerdib(p.u32(0), QRectF(p.s(5), p.s(4), p.s(3), p.s(2)),
                            QRectF(p.s(9), p.s(8), p.s(7), p.s(6)), p.reste(20));
            break;
        default: break;
        }
    }

    static QBrush pinceau(unsigned style, const QColor& teinte, unsigned hachure)
    {
        static const Qt::BrushStyle hachures[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        if (style == 1)
            return Qt::NoBrush;
        // An unknown hatch or any other style falls through to a solid brush of the same colour.
        if (style == 2 && hachure < std::size(hachures))
            return QBrush(teinte, hachures[hachure]);
        return QBrush(teinte);
    }

    static Police police(const Parametres& p)
    {
        Police resultat;
        resultat.hauteur = p.s(0);
        resultat.largeur = p.s(1);
        resultat.inclinaison = p.s(2);
        resultat.poids = p.s(4);
        resultat.italique = p.u(5) & 0xFF;
        resultat.souligne = p.u(5) >> 8;
        resultat.barre = p.u(6) & 0xFF;
        // The name follows 9 words of numbers and takes at most 32 bytes. With fewer than 9 words
        // the subtraction wraps to a huge value, the minimum becomes 32, and `octets` then marks
        // the record incomplete.
        const std::string_view nom = p.octets(18, std::min<std::size_t>(32, 2 * p.mots() - 18));
        // Cut at the first zero byte; without one, `find` gives npos and the whole field is the
        // name.
        resultat.nom = versqstring(nom.substr(0, nom.find('\0')));
        return resultat;
    }

    // Later records name objects by slot number, so the lowest free slot must be reused first, as
    // the file expects. With slots 0, 1, 2 filled and 1 deleted, the next object becomes 1, not 3.
    void creer(Objet objet)
    {
        auto libre = std::find(objets_.begin(), objets_.end(), std::nullopt);
        if (libre == objets_.end())
            objets_.push_back(std::move(objet));
        else
            *libre = std::move(objet);
    }

    void selectionner(unsigned index)
    {
        // An unused or unknown slot leaves the context as it was, and so does an object of a kind
        // that is not drawn with.
        if (index >= objets_.size() || !objets_[index])
            return;
        const Objet& objet = *objets_[index];
        if (auto stylo = std::get_if<Stylo>(&objet))
            etat_.stylo = *stylo;
        else if (auto brosse = std::get_if<QBrush>(&objet))
            etat_.pinceau = *brosse;
        else if (auto police = std::get_if<Police>(&objet))
            etat_.police = *police;
    }

    // The context keeps its own copy of what was selected, so deleting a selected object
    // only frees its slot.
    void supprimer(unsigned index)
    {
        if (index < objets_.size())
            objets_[index].reset();
    }

    // A negative level counts back from the latest save, a positive one from the first. With 3
    // saved contexts, -1 gives index 2 and 2 gives index 1; the restored context and those saved
    // after it are dropped. Level 0 or one out of range changes nothing.
    void restaurer(int niveau)
    {
        const long rang = niveau < 0 ? static_cast<long>(pile_.size()) + niveau : niveau - 1;
        if (rang < 0 || rang >= static_cast<long>(pile_.size()))
            return;
        etat_ = pile_[rang];
        pile_.resize(rang);
    }

    QPolygonF points(const Parametres& p, std::size_t premier, std::size_t nombre) const
    {
        QPolygonF liste;
        // The count comes from the file and can reach 65535, so the loop stops at the first point
        // missing from the record.
        for (std::size_t i = 0; i < nombre && !incomplet_; ++i)
            liste << appareil(QPointF(p.s(premier + 2 * i), p.s(premier + 2 * i + 1)));
        return liste;
    }

    QPainterPath trajetpolygone(const QPolygonF& liste) const
    {
        QPainterPath trajet;
        trajet.addPolygon(liste);
        // The last point need not repeat the first one; closing joins them and gives the outline a
        // proper corner there.
        trajet.closeSubpath();
        trajet.setFillRule(etat_.remplissage);
        return trajet;
    }

    QPainterPath trajetpolypolygone(const Parametres& p) const
    {
        const std::size_t nombre = p.u(0);
        // The point counts come first, then the points of all polygons in a row. For two polygons
        // of 3 and 4 points, the first starts at word 3 and the second at word 3 + 6 = 9.
        std::size_t suivant = 1 + nombre;
        QPainterPath trajet;
        for (std::size_t i = 0; i < nombre && !incomplet_; ++i) {
            const std::size_t sommets = p.u(1 + i);
            // The polygons share one path so that the fill rule applies to them together; filled
            // one by one, an inner polygon could not make a hole.
            trajet.addPolygon(points(p, suivant, sommets));
            trajet.closeSubpath();
            suivant += 2 * sommets;
        }
        trajet.setFillRule(etat_.remplissage);
        return trajet;
    }

    // Arcs run counter-clockwise on the device from the ray towards the start point to the
    // ray towards the end point; the same point twice gives the whole ellipse.
    void dessinerarc(std::uint16_t fonction, const Parametres& p)
    {
        const QRectF boite = appareil(p.s(7), p.s(6), p.s(5), p.s(4));
        const QPointF debut = appareil(QPointF(p.s(3), p.s(2)));
        const QPointF fin = appareil(QPointF(p.s(1), p.s(0)));
        // `angle` divides by both sides, and a flat box has no arc to draw.
        if (boite.width() <= 0 || boite.height() <= 0)
            return;
        auto angle = [&](QPointF point) {
            const QPointF d = point - boite.center();
            // Dividing by the sides turns the ray's direction into the angle Qt uses along an
            // ellipse, which differs from the true angle unless the box is square. y is negated
            // because it grows downwards on the device.
            return std::atan2(-d.y() / boite.height(), d.x() / boite.width()) * 180 / std::numbers::pi;
        };
        const double depart = angle(debut);
        double balayage = angle(fin) - depart;
        // Keeps the sweep counter-clockwise and above 0: from 90 to 0 degrees the difference is
        // -90, so the arc runs over 270. Equal angles give 360.
        if (balayage <= 0)
            balayage += 360;
        QPainterPath trajet;
        if (fonction == secteur)
            trajet.moveTo(boite.center());
        else
            trajet.arcMoveTo(boite, depart);
        trajet.arcTo(boite, depart, balayage);
        if (fonction == arc)
            tracer(trajet);
        else {
            trajet.closeSubpath();
            remplir(trajet);
        }
    }

    QPen plume() const
    {
        const Stylo& stylo = etat_.stylo;
        // The style word holds three fields: the line type in the low 4 bits, the end caps in
        // 0x0F00 and the joins in 0xF000.
        const unsigned type = stylo.style & 0x0F;
        if (type == 5)
            return Qt::NoPen;
        QPen pen(stylo.couleur);
        // Qt draws a pen of width 0 one pixel wide at any scale. Other widths are scaled but never
        // go below 1, so thin lines do not fade when the picture is reduced.
        pen.setWidthF(stylo.largeur == 0 ? 0 : std::max(1.0, std::abs(stylo.largeur * echellex())));
        static const Qt::PenStyle tirets[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        // Types beyond the table stay solid, the default of `QPen`.
        if (type < std::size(tirets) && pen.widthF() <= 1) // wide pens are always solid
            pen.setStyle(tirets[type]);
        switch (stylo.style & 0x0F00) {
        case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
        case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(Qt::RoundCap);
        }
        switch (stylo.style & 0xF000) {
        case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
        case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(Qt::RoundJoin);
        }
        return pen;
    }

    // Qt paints the gaps of dashed lines and hatched brushes with this colour in opaque mode, so
    // it must be set before each shape is drawn.
    void preparerfond()
    {
        peintre_.setBackgroundMode(etat_.fondopaque ? Qt::OpaqueMode : Qt::TransparentMode);
        peintre_.setBackground(etat_.fond);
    }

    void tracer(const QPainterPath& trajet)
    {
        preparerfond();
        peintre_.setPen(plume());
        peintre_.setBrush(Qt::NoBrush);
        peintre_.drawPath(trajet);
    }

    void remplir(const QPainterPath& trajet)
    {
        preparerfond();
        peintre_.setPen(plume());
        peintre_.setBrush(etat_.pinceau);
        peintre_.drawPath(trajet);
    }

    QFont realiser(const Police& police) const
    {
        QFont resultat = norva::police(police.nom, 12, police.poids >= 700);
        // Only raises the weight: `norva::police` is asked for bold from 700 on, and lighter
        // requests keep the font as it came.
        if (police.poids > resultat.weight())
            resultat.setWeight(static_cast<QFont::Weight>(std::min(police.poids, 1000)));
        double em = 16; // the device's own size when the record asks for none
        if (police.hauteur < 0)
            em = -police.hauteur * std::abs(echelley());
        else if (police.hauteur > 0) { // a cell height, internal leading included
            // The share of the cell taken by the letter depends on the font, so it is measured at
            // 100 pixels. If ascent and descent add up to 110, a cell of 22 pixels gives 22 * 100
            // / 110 = 20.
            resultat.setPixelSize(100);
            const QFontMetricsF mesure(resultat);
            em = police.hauteur * std::abs(echelley()) * 100 / (mesure.ascent() + mesure.descent());
        }
        const double plusgrande = std::max(std::abs(cible_.width()), std::abs(cible_.height()));
        // At least 1, as Qt refuses a pixel size of 0, and at most the longer side of the target.
        // The inner maximum keeps the bounds of `clamp` in order when the target is smaller than a
        // pixel.
        resultat.setPixelSize(static_cast<int>(std::lround(std::clamp(em, 1.0, std::max(1.0, plusgrande)))));
        resultat.setItalic(police.italique);
        resultat.setUnderline(police.souligne);
        resultat.setStrikeOut(police.barre);
        if (police.largeur != 0) {
            // Measured again at the final size, since the stretch is the percentage between the
            // wanted average width and the natural one: 6 wanted for 8 gives 75.
            const QFontMetricsF mesure(resultat);
            const double voulue = std::abs(police.largeur * echellex());
            if (mesure.averageCharWidth() > 0)
                resultat.setStretch(std::clamp(static_cast<int>(std::lround(100 * voulue / mesure.averageCharWidth())), 1, 4000));
        }
        return resultat;
    }

    void ecrireetendu(const Parametres& p)
    {
        const unsigned longueur = p.u(2);
        const unsigned options = p.u(3);
        std::size_t suivant = 4;
        QRectF rectangle;
        // The rectangle is present only if one of these flags is set; otherwise the string starts
        // where it would have been.
        if (options & (fondrectangle | decoupe)) {
            rectangle = appareil(p.s(4), p.s(5), p.s(6), p.s(7));
            suivant = 8;
        }
        const std::string_view octets = p.octets(2 * suivant, longueur);
        suivant += (longueur + 1) / 2;
        std::vector<int> avances;
        // The advances are optional and taken only if there is one for each byte. With a rectangle
        // and 3 characters, the string starts at word 8, the advances at word 10, and 13 words are
        // needed.
        if (p.mots() >= suivant + longueur)
            for (unsigned i = 0; i < longueur; ++i)
                avances.push_back(p.s(suivant + i));
        ecrire(QPointF(p.s(1), p.s(0)), octets, options, rectangle, avances);
    }

    void ecrire(QPointF reference, std::string_view octets, unsigned options, const QRectF& rectangle,
                const std::vector<int>& avances)
    {
        const QString chaine = versqstring(octets);
        const QFont font = realiser(etat_.police);
        const QFontMetricsF mesure(font, peintre_.device());
        std::vector<double> positions;
        double largeur = 0;
        for (int avance : avances) {
            // Each character starts at the sum of the advances before it: 10, 12, 8 at scale 1
            // give 0, 10, 22 and a total width of 30.
            positions.push_back(largeur);
            largeur += avance * std::abs(echellex());
        }
        if (avances.empty())
            largeur = mesure.horizontalAdvance(chaine);

        const bool suivre = etat_.alignement & suivreposition;
        double x = 0;
        if ((etat_.alignement & horizontal) == centre)
            x = -largeur / 2;
        else if ((etat_.alignement & horizontal) == droite)
            x = -largeur;
        // Height of the baseline relative to the reference point, y growing downwards: below it by
        // the ascent for top alignment, on it for baseline, above it by the descent for bottom.
        double ligne = mesure.ascent();
        if ((etat_.alignement & vertical) == lignedebase)
            ligne = 0;
        else if ((etat_.alignement & vertical) == bas)
            ligne = -mesure.descent();

        peintre_.save();
        // The clip and the rectangle are in unrotated coordinates, so they come before the
        // translation and the rotation.
        if (options & decoupe)
            peintre_.setClipRect(rectangle, Qt::IntersectClip);
        if (options & fondrectangle)
            peintre_.fillRect(rectangle, etat_.fond);
        // With this flag the record's own point is ignored and the text starts at the current
        // point.
        peintre_.translate(appareil(suivre ? etat_.position : reference));
        // Qt turns clockwise for positive angles, hence the sign. Translating first makes the text
        // turn around its reference point, so x and `ligne` remain plain offsets.
        peintre_.rotate(-etat_.police.inclinaison / 10.0);
        if (etat_.fondopaque)
            peintre_.fillRect(QRectF(x, ligne - mesure.ascent(), largeur, mesure.ascent() + mesure.descent()),
                              etat_.fond);
        // The background has just been filled over the whole cell; in opaque mode `drawText` would
        // paint its own again, character by character over the neighbours.
        peintre_.setBackgroundMode(Qt::TransparentMode);
        peintre_.setFont(font);
        peintre_.setPen(etat_.texte);
        if (avances.empty())
            peintre_.drawText(QPointF(x, ligne), chaine);
        else
            for (qsizetype i = 0; i < chaine.size() && i < static_cast<qsizetype>(positions.size()); ++i)
                peintre_.drawText(QPointF(x + positions[i], ligne), QString(chaine[i]));
        peintre_.restore();

        if (suivre && (etat_.alignement & horizontal) != centre) {
            // The width is in device units and the current point in logical ones. Dividing by the
            // signed scale also makes it move the right way in a flipped window.
            const double avance = largeur / echellex();
            etat_.position.rx() += (etat_.alignement & horizontal) == droite ? -avance : avance;
        }
    }

    // Source in bitmap pixels, destination in logical units, both as x, y, width, height. Only
    // the part of the source inside the bitmap is copied, to the part of the destination it
    // covers, and nothing is drawn outside the picture.
    void dessinerdib(std::uint32_t operation, QRectF source, const QRectF& destination, std::string_view octets)
    {
        // A truncated bitmap or an exhausted budget sets the player's flag here and so ends the
        // playing; an unsupported kind just leaves a null image.
        const Dib dib = decoderdib(octets, incomplet_, pixelsrestants_);
        if (dib.image.isNull())
            return;
        if (dib.ascendant)
            source.moveTop(dib.image.height() - source.top() - source.height());
        source = source.normalized();
        const QRectF visible = source.intersected(QRectF(dib.image.rect()));
        if (visible.isEmpty())
            return;
        // Left unnormalized so that a negative width or height survives, telling below that the
        // image must be mirrored.
        const QRectF entiere(appareil(destination.topLeft()), appareil(destination.bottomRight()));
        // Keeps the scale when part of the source is missing. A source 10 wide starting at -5 has
        // 5 visible pixels, which go to the right half of the destination.
        const QRectF cible(entiere.left() + (visible.left() - source.left()) / source.width() * entiere.width(),
                           entiere.top() + (visible.top() - source.top()) / source.height() * entiere.height(),
                           visible.width() / source.width() * entiere.width(),
                           visible.height() / source.height() * entiere.height());
        // `drawImage` receives a normalized rectangle, so the flips are applied to the pixels
        // instead.
        QImage morceau = dib.image.copy(visible.toRect()).mirrored(cible.width() < 0, cible.height() < 0);
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        switch (operation) {
        case etsource: mode = QPainter::RasterOp_SourceAndDestination; break;
        case ousource: mode = QPainter::RasterOp_SourceOrDestination; break;
        case ouexclusifsource: mode = QPainter::RasterOp_SourceXorDestination; break;
        // Inverting the pixels first makes this an ordinary copy.
        case copieinverse: morceau.invertPixels(); break;
        default: break; // a copy, as for every other operation
        }
        peintre_.save();
        peintre_.setClipRect(cible_.normalized(), Qt::IntersectClip);
        peintre_.setCompositionMode(mode);
        peintre_.setRenderHint(QPainter::SmoothPixmapTransform, false); // stretched pixel for pixel, as Windows does
        peintre_.drawImage(cible.normalized(), morceau);
        peintre_.restore();
    }

    const Metafichier::Contenu& contenu_;
    QPainter& peintre_;
    QRectF cible_;
    Etat etat_;
    // Contexts saved by the records, oldest first.
    std::vector<Etat> pile_;
    // Indexed by the slot numbers the file uses. An empty entry is a free slot, so entries are
    // never erased, which would renumber those after them.
    std::vector<std::optional<Objet>> objets_;
    long long pixelsrestants_ = pixelsmaximum;
    bool incomplet_ = false;
};

} // namespace

Metafichier::Metafichier(std::shared_ptr<const Contenu> contenu) : contenu_(std::move(contenu)) {}

std::optional<Metafichier> Metafichier::lire(const QByteArray& octets)
{
    if (octets.size() > taillemaximale)
        return std::nullopt;
    auto contenu = std::make_shared<Contenu>();
    contenu->octets = octets;
    // Taken from the stored copy, not from the argument, because the records keep pointing into it
    // after this function returns.
    const std::string_view fichier(contenu->octets.constData(), static_cast<std::size_t>(contenu->octets.size()));

    std::size_t position = 0;
    if (fichier.size() >= 22 && motdouble(fichier, 0) == clefplacable) {
        const int gauche = signe16(mot(fichier, 6)), haut = signe16(mot(fichier, 8));
        const int droite = signe16(mot(fichier, 10)), bas = signe16(mot(fichier, 12));
        // The corners may be in either order.
        contenu->cadre = QRect(gauche, haut, droite - gauche, bas - haut).normalized();
        const unsigned pouce = mot(fichier, 14);
        // A resolution of 0 would make `taillenaturelle` divide by zero.
        contenu->unitesparpouce = pouce ? pouce : 1440;
        position = 22;
    }
    if (fichier.size() < position + 18)
        return std::nullopt;
    // The header's own size is counted in words: 9 words are the 18 bytes stepped over below.
    const unsigned type = mot(fichier, position), taillentete = mot(fichier, position + 2);
    if ((type != 1 && type != 2) || taillentete != 9)
        return std::nullopt;
    position += 18;

    bool fin = false;
    while (!fin && fichier.size() - position >= 6) {
        const std::uint32_t mots = motdouble(fichier, position);
        // The size is in words and includes the 3 of the record's header. Below 3 the parameter
        // size would wrap around and a size of 0 would loop forever; the upper bound keeps the
        // record inside the file.
        if (mots < 3 || mots > (fichier.size() - position) / 2)
            return std::nullopt;
        const auto fonction = static_cast<std::uint16_t>(mot(fichier, position + 4));
        fin = fonction == finfichier;
        if (!fin && contenu->enregistrements.size() == enregistrementsmaximum)
            return std::nullopt;
        // A record of 3 words has no parameters and gives an empty view.
        if (!fin)
            contenu->enregistrements.push_back({fonction, fichier.substr(position + 6, 2 * mots - 6)});
        position += 2 * mots;
    }
    // Leaving the loop without the end record means that the file was cut short.
    if (!fin)
        return std::nullopt;

    // Also true when a placeable header gives a frame of zero width and height.
    if (contenu->cadre.isNull()) {
        // Without a placeable header the first window settings give the picture's size.
        std::optional<QPoint> origine;
        std::optional<QSize> etendue;
        // Not looked at afterwards: a record too short here reads as zeros and is refused by the
        // trial playing below.
        bool incomplet = false;
        for (const auto& e : contenu->enregistrements) {
            Parametres p(e.parametres, incomplet);
            if (e.fonction == originefenetre && !origine)
                origine = QPoint(p.s(1), p.s(0));
            if (e.fonction == etenduefenetre && !etendue)
                etendue = QSize(p.s(1), p.s(0));
        }
        // The origin may be missing and counts as (0, 0), but without an extent there is no size
        // to scale from.
        if (!etendue)
            return std::nullopt;
        contenu->cadre = QRect(origine.value_or(QPoint()), *etendue).normalized();
    }
    if (contenu->cadre.isEmpty())
        return std::nullopt;

    // Playing the records once onto a single pixel checks that each holds what its kind needs,
    // so a damaged file is refused here rather than half drawn later.
    QImage essai(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&essai);
    // The verdict depends on the records and not on the target, so what passes here also plays to
    // the end in `dessiner`.
    if (!Lecture(*contenu, peintre, QRectF(0, 0, 1, 1)).jouer())
        return std::nullopt;
    return Metafichier(std::move(contenu));
}

QRect Metafichier::cadre() const { return contenu_->cadre; }

int Metafichier::unitesparpouce() const { return contenu_->unitesparpouce; }

QSize Metafichier::taillenaturelle() const
{
    // Converts to pixels at 96 per inch: 2880 units at 1440 per inch give 192 pixels.
    const double facteur = 96.0 / contenu_->unitesparpouce;
    return QSize(static_cast<int>(std::lround(contenu_->cadre.width() * facteur)),
                 static_cast<int>(std::lround(contenu_->cadre.height() * facteur)));
}

void Metafichier::dessiner(QPainter& peintre, const QRectF& cible) const
{
    // A new `Lecture` each time starts from a fresh context, empty object table and full pixel
    // budget, so nothing carries over between drawings. The result is ignored because `lire` has
    // already checked the records.
    Lecture(*contenu_, peintre, cible).jouer();
}

}
