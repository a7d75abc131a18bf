// SPDX-License-Identifier: GPL-3.0-or-later
#include "wmf/ecrivainwmf.h"

#include <algorithm>
#include <stdexcept>

namespace norva::wmf {
namespace {

// Record kinds, by their function word.
enum Fonction : std::uint16_t {
    // These values go into the file as they stand, so they are fixed by the metafile format and
    // cannot be renumbered.
    finfichier = 0x0000,
    sauverdc = 0x001E,
    modefondf = 0x0102,
    moderemplissagef = 0x0106,
    restaurerdc = 0x0127,
    selectionnerobjet = 0x012D,
    alignementtextef = 0x012E,
    supprimerobjet = 0x01F0,
    couleurfondf = 0x0201,
    couleurtextef = 0x0209,
    originefenetre = 0x020B,
    etenduefenetre = 0x020C,
    lignevers = 0x0213,
    deplacervers = 0x0214,
    creerstylo = 0x02FA,
    creerpolice = 0x02FB,
    creerpinceau = 0x02FC,
    polygonef = 0x0324,
    polylignef = 0x0325,
    ellipsef = 0x0418,
    rectanglef = 0x041B,
    textef = 0x0521,
    polypolygonef = 0x0538,
    rectanglearrondif = 0x061C,
    arcf = 0x0817,
    secteurf = 0x081A,
    cordef = 0x0830,
    textetenduf = 0x0A32,
    etirerblocdibf = 0x0B41,
    etirerdibf = 0x0F43,
};

// Written low byte first, so the file begins with the bytes D7 CD C6 9A.
constexpr std::uint32_t clefplacable = 0x9AC6CDD7;

// Little-endian parameter bytes of one record.
class Parametres {
public:
    // Keeps the low 16 bits, with negative numbers in two's complement: -128 becomes 80 FF. A
    // value outside the 16-bit range loses its upper bits without an error. Returning the object
    // lets calls be chained in record order.
    Parametres& mot(int valeur)
    {
        octets_.push_back(static_cast<std::uint8_t>(valeur & 0xFF));
        octets_.push_back(static_cast<std::uint8_t>((valeur >> 8) & 0xFF));
        return *this;
    }
    // The low word goes first, so 0x00FF8040 becomes 40 80 FF 00.
    Parametres& motdouble(std::uint32_t valeur)
    {
        mot(static_cast<int>(valeur & 0xFFFF));
        return mot(static_cast<int>(valeur >> 16));
    }
    // Adds no padding, so callers must add single bytes in even numbers to keep the record in
    // whole words; police() adds eight.
    Parametres& octet(int valeur)
    {
        octets_.push_back(static_cast<std::uint8_t>(valeur));
        return *this;
    }
    // Bytes padded to a whole number of 16-bit words.
    Parametres& chaine(std::string_view texte)
    {
        octets_.insert(octets_.end(), texte.begin(), texte.end());
        // "A" is stored as 41 00. The callers that need a length write it separately, from the
        // unpadded text.
        if (texte.size() % 2)
            octets_.push_back(0);
        return *this;
    }
    Parametres& bloc(const std::vector<std::uint8_t>& bloc)
    {
        octets_.insert(octets_.end(), bloc.begin(), bloc.end());
        if (bloc.size() % 2)
            octets_.push_back(0);
        return *this;
    }
    // The reference stays valid only as long as this object. In the chained calls on a temporary
    // that is the end of the full statement, by which time enregistrer() has copied the bytes.
    const std::vector<std::uint8_t>& octets() const { return octets_; }

private:
    std::vector<std::uint8_t> octets_;
};

void ajoutermot(std::vector<std::uint8_t>& sortie, std::uint16_t valeur)
{
    sortie.push_back(static_cast<std::uint8_t>(valeur & 0xFF));
    sortie.push_back(static_cast<std::uint8_t>(valeur >> 8));
}

void ajouterdouble(std::vector<std::uint8_t>& sortie, std::uint32_t valeur)
{
    ajoutermot(sortie, static_cast<std::uint16_t>(valeur & 0xFFFF));
    ajoutermot(sortie, static_cast<std::uint16_t>(valeur >> 16));
}

// Metafile records list these arguments in the reverse of the drawing call's order: {0, 15, 640,
// 31} is written as 31, 640, 15, 0.
Parametres boitearebours(Boite b)
{
    Parametres p;
    p.mot(b.bas).mot(b.droite).mot(b.haut).mot(b.gauche);
    return p;
}

// The same reversal puts the end point before the start point and both before the box. Swapping
// the two points would draw the complementary part of the ellipse.
Parametres arcs(Boite b, Point debut, Point fin)
{
    Parametres p;
    p.mot(fin.y).mot(fin.x).mot(debut.y).mot(debut.x);
    p.mot(b.bas).mot(b.droite).mot(b.haut).mot(b.gauche);
    return p;
}

// Point lists keep x before y, unlike the records that take a single position, which store y
// first.
Parametres points(const std::vector<Point>& liste)
{
    Parametres p;
    p.mot(static_cast<int>(liste.size()));
    for (auto pt : liste)
        p.mot(pt.x).mot(pt.y);
    return p;
}

// Bitmap rows are padded to a multiple of four bytes: 5 pixels of 24 bits make 120 bits, (120 +
// 31) / 32 = 4 double words, hence 16 bytes.
std::size_t longueurligne(int largeur, int bitsparpixel)
{
    return static_cast<std::size_t>((largeur * bitsparpixel + 31) / 32 * 4);
}

// Builds the 40-byte bitmap header followed by four bytes per palette entry; the callers append
// the rows. For 24-bit pictures the palette is empty and the rows follow the header directly.
std::vector<std::uint8_t> entetedib(int largeur, int hauteur, int bitsparpixel,
                                    const std::vector<std::uint32_t>& palette)
{
    std::vector<std::uint8_t> dib;
    ajouterdouble(dib, 40);
    ajouterdouble(dib, static_cast<std::uint32_t>(largeur));
    ajouterdouble(dib, static_cast<std::uint32_t>(hauteur)); // positive: rows bottom-up
    ajoutermot(dib, 1);
    ajoutermot(dib, static_cast<std::uint16_t>(bitsparpixel));
    ajouterdouble(dib, 0); // no compression
    ajouterdouble(dib, static_cast<std::uint32_t>(longueurligne(largeur, bitsparpixel) * hauteur));
    ajouterdouble(dib, 3780);
    ajouterdouble(dib, 3780);
    ajouterdouble(dib, static_cast<std::uint32_t>(palette.size()));
    ajouterdouble(dib, 0);
    for (auto couleur : palette) {
        // Colours hold red in the low byte, while the bitmap wants blue, green, red and a zero
        // byte, hence the descending shifts.
        dib.push_back(static_cast<std::uint8_t>((couleur >> 16) & 0xFF));
        dib.push_back(static_cast<std::uint8_t>((couleur >> 8) & 0xFF));
        dib.push_back(static_cast<std::uint8_t>(couleur & 0xFF));
        dib.push_back(0);
    }
    return dib;
}

} // namespace

// Red goes in the low byte and blue in the third: rvb(255, 128, 64) gives 0x004080FF. Each
// component is cut to 8 bits, so 256 would become 0.
std::uint32_t rvb(int rouge, int vert, int bleu)
{
    return static_cast<std::uint32_t>((rouge & 0xFF) | (vert & 0xFF) << 8 | (bleu & 0xFF) << 16);
}

// Takes one index per pixel, row by row from the top, and packs them into a bitmap. Each index
// must be below 2 to the power of bitsparpixel, because its extra bits would run into the
// neighbouring pixel. A depth or a count that does not fit throws before anything is built.
std::vector<std::uint8_t> dibpalette(int largeur, int hauteur, int bitsparpixel,
                                     const std::vector<std::uint32_t>& palette,
                                     const std::vector<std::uint8_t>& indices)
{
    if (bitsparpixel != 1 && bitsparpixel != 4 && bitsparpixel != 8)
        throw std::invalid_argument("dibpalette: 1, 4 or 8 bits per pixel");
    if (indices.size() != static_cast<std::size_t>(largeur * hauteur))
        throw std::invalid_argument("dibpalette: one index per pixel");
    auto dib = entetedib(largeur, hauteur, bitsparpixel, palette);
    const std::size_t ligne = longueurligne(largeur, bitsparpixel);
    const int paroctet = 8 / bitsparpixel;
    // The positive height in the header announces rows from bottom to top, so the last row is
    // written first.
    for (int y = hauteur - 1; y >= 0; --y) {
        std::vector<std::uint8_t> octets(ligne, 0);
        for (int x = 0; x < largeur; ++x) {
            // At 4 bits per pixel, x = 0 is shifted by 4 and x = 1 by 0; at 1 bit, x = 0 is
            // shifted by 7.
            int decalage = 8 - bitsparpixel * (x % paroctet + 1); // leftmost pixel in the high bits
            octets[x / paroctet] |= static_cast<std::uint8_t>(indices[y * largeur + x] << decalage);
        }
        dib.insert(dib.end(), octets.begin(), octets.end());
    }
    return dib;
}

std::vector<std::uint8_t> dibrvb(int largeur, int hauteur, const std::vector<std::uint32_t>& couleurs)
{
    if (couleurs.size() != static_cast<std::size_t>(largeur * hauteur))
        throw std::invalid_argument("dibrvb: one colour per pixel");
    auto dib = entetedib(largeur, hauteur, 24, {});
    const std::size_t ligne = longueurligne(largeur, 24);
    for (int y = hauteur - 1; y >= 0; --y) {
        // Starting from a full row of zeros supplies the padding, since the loop fills only 3 *
        // largeur bytes.
        std::vector<std::uint8_t> octets(ligne, 0);
        for (int x = 0; x < largeur; ++x) {
            auto couleur = couleurs[y * largeur + x];
            octets[3 * x] = static_cast<std::uint8_t>((couleur >> 16) & 0xFF);
            octets[3 * x + 1] = static_cast<std::uint8_t>((couleur >> 8) & 0xFF);
            octets[3 * x + 2] = static_cast<std::uint8_t>(couleur & 0xFF);
        }
        dib.insert(dib.end(), octets.begin(), octets.end());
    }
    return dib;
}

Ecrivain::Ecrivain(Boite cadre, int unitesparpouce) : cadre_(cadre), unitesparpouce_(unitesparpouce)
{
}

// Appends one record: its size in words, its function, then its parameters. The 3 counts two words
// of size and one of function, so a line with two coordinates takes 5 words. The parameters must
// have an even length, or the size would be one byte short and a reader would lose its place in
// the records after it.
void Ecrivain::enregistrer(std::uint16_t fonction, const std::vector<std::uint8_t>& parametres)
{
    const auto mots = static_cast<std::uint32_t>(3 + parametres.size() / 2);
    ajouterdouble(enregistrements_, mots);
    ajoutermot(enregistrements_, fonction);
    enregistrements_.insert(enregistrements_.end(), parametres.begin(), parametres.end());
    // The file header must state the size of the largest record, so it is tracked as records are
    // added.
    plusgrand_ = std::max(plusgrand_, mots);
}

// A player puts each created object in the lowest free slot of its table, and the file never
// states that number. This repeats the rule: with 0 and 1 taken and 0 deleted, the next object
// gets 0. It must run exactly once per creation record, or later selections would name the wrong
// object.
int Ecrivain::occuperslot()
{
    auto libre = std::find(slots_.begin(), slots_.end(), false);
    if (libre == slots_.end()) {
        slots_.push_back(true);
        return static_cast<int>(slots_.size()) - 1;
    }
    *libre = true;
    return static_cast<int>(libre - slots_.begin());
}

// y is written before x, here and in the other records that hold one position.
void Ecrivain::origine(int x, int y) { enregistrer(originefenetre, Parametres().mot(y).mot(x).octets()); }
void Ecrivain::etendue(int x, int y) { enregistrer(etenduefenetre, Parametres().mot(y).mot(x).octets()); }

void Ecrivain::modefond(ModeFond mode)
{
    enregistrer(modefondf, Parametres().mot(static_cast<int>(mode)).octets());
}

void Ecrivain::couleurfond(std::uint32_t couleur)
{
    enregistrer(couleurfondf, Parametres().motdouble(couleur).octets());
}

void Ecrivain::couleurtexte(std::uint32_t couleur)
{
    enregistrer(couleurtextef, Parametres().motdouble(couleur).octets());
}

void Ecrivain::moderemplissage(ModeRemplissage mode)
{
    enregistrer(moderemplissagef, Parametres().mot(static_cast<int>(mode)).octets());
}

void Ecrivain::alignementtexte(std::uint16_t drapeaux)
{
    enregistrer(alignementtextef, Parametres().mot(drapeaux).octets());
}

// The width is stored as a point whose y is unused, hence the zero after it.
int Ecrivain::stylo(StyleStylo style, int largeur, std::uint32_t couleur)
{
    enregistrer(creerstylo,
                Parametres().mot(static_cast<int>(style)).mot(largeur).mot(0).motdouble(couleur).octets());
    return occuperslot();
}

int Ecrivain::pinceau(StylePinceau style, std::uint32_t couleur, Hachure hachure)
{
    enregistrer(creerpinceau, Parametres()
                                  .mot(static_cast<int>(style))
                                  .motdouble(couleur)
                                  .mot(static_cast<int>(hachure))
                                  .octets());
    return occuperslot();
}

int Ecrivain::police(const Police& police)
{
    // The name field is 32 bytes long and needs a closing zero, which leaves 31 for the name.
    if (police.nom.size() > 31)
        throw std::invalid_argument("police: face names have at most 31 characters");
    Parametres p;
    // The angle is written twice, once for the line of text and once for the characters, so the
    // letters turn together with their baseline.
    p.mot(police.hauteur).mot(police.largeur).mot(police.inclinaison).mot(police.inclinaison);
    p.mot(police.poids);
    p.octet(police.italique).octet(police.souligne).octet(police.barre);
    p.octet(0).octet(0).octet(0).octet(0).octet(0); // ANSI character set, default precision and quality
    std::string nom = police.nom;
    // The zeros fill the fixed field, so a font record has the same size whatever its name: 10 + 8
    // + 32 parameter bytes, 28 words in all.
    nom.resize(32, '\0');
    p.chaine(nom);
    enregistrer(creerpolice, p.octets());
    return occuperslot();
}

void Ecrivain::selectionner(int objet) { enregistrer(selectionnerobjet, Parametres().mot(objet).octets()); }

// Frees the slot for the next creation, as a player does on reading the record. The table keeps
// its length, so its size stays the largest number of objects that existed at once.
void Ecrivain::supprimer(int objet)
{
    enregistrer(supprimerobjet, Parametres().mot(objet).octets());
    if (objet >= 0 && objet < static_cast<int>(slots_.size()))
        slots_[objet] = false;
}

// Sets the current point without drawing; ligne() draws from that point and moves it to the end of
// the line.
void Ecrivain::deplacer(int x, int y) { enregistrer(deplacervers, Parametres().mot(y).mot(x).octets()); }
void Ecrivain::ligne(int x, int y) { enregistrer(lignevers, Parametres().mot(y).mot(x).octets()); }
void Ecrivain::polygone(const std::vector<Point>& liste) { enregistrer(polygonef, points(liste).octets()); }
void Ecrivain::polyligne(const std::vector<Point>& liste) { enregistrer(polylignef, points(liste).octets()); }

// The sizes of all the polygons come before the first point: two triangles give 2, 3, 3 and then
// twelve coordinates.
void Ecrivain::polypolygone(const std::vector<std::vector<Point>>& polygones)
{
    Parametres p;
    p.mot(static_cast<int>(polygones.size()));
    for (const auto& polygone : polygones)
        p.mot(static_cast<int>(polygone.size()));
    for (const auto& polygone : polygones)
        for (auto pt : polygone)
            p.mot(pt.x).mot(pt.y);
    enregistrer(polypolygonef, p.octets());
}

void Ecrivain::rectangle(Boite b) { enregistrer(rectanglef, boitearebours(b).octets()); }

void Ecrivain::rectanglearrondi(Boite b, int largeurcoin, int hauteurcoin)
{
    Parametres p;
    p.mot(hauteurcoin).mot(largeurcoin).mot(b.bas).mot(b.droite).mot(b.haut).mot(b.gauche);
    enregistrer(rectanglearrondif, p.octets());
}

void Ecrivain::ellipse(Boite b) { enregistrer(ellipsef, boitearebours(b).octets()); }
void Ecrivain::arc(Boite b, Point debut, Point fin) { enregistrer(arcf, arcs(b, debut, fin).octets()); }
void Ecrivain::secteur(Boite b, Point debut, Point fin) { enregistrer(secteurf, arcs(b, debut, fin).octets()); }
void Ecrivain::corde(Boite b, Point debut, Point fin) { enregistrer(cordef, arcs(b, debut, fin).octets()); }

// Here the position follows the padded string, whereas textetendu() puts it first.
void Ecrivain::texte(int x, int y, std::string_view octets)
{
    Parametres p;
    p.mot(static_cast<int>(octets.size())).chaine(octets).mot(y).mot(x);
    enregistrer(textef, p.octets());
}

void Ecrivain::textetendu(int x, int y, std::uint16_t options, Boite rectangle,
                          std::string_view octets, const std::vector<int>& avances)
{
    if (!avances.empty() && avances.size() != octets.size())
        throw std::invalid_argument("textetendu: one advance per character");
    Parametres p;
    p.mot(y).mot(x).mot(static_cast<int>(octets.size())).mot(options);
    // The rectangle is present only when one of these flags is set. A reader uses the same flags
    // to find where the string begins, so an unannounced rectangle would be taken for text.
    if (options & (optionstexte::opaque | optionstexte::decoupe))
        p.mot(rectangle.gauche).mot(rectangle.haut).mot(rectangle.droite).mot(rectangle.bas);
    p.chaine(octets);
    // The padding of the string makes the advances start on a word boundary. With an empty list
    // the record ends at the string and the font's own spacing applies.
    for (int avance : avances)
        p.mot(avance);
    enregistrer(textetenduf, p.octets());
}

void Ecrivain::sauver() { enregistrer(sauverdc, {}); }
// A negative level counts back from the current state, so -1 returns to the latest sauver(); a
// positive one names a saved state.
void Ecrivain::restaurer(int niveau) { enregistrer(restaurerdc, Parametres().mot(niveau).octets()); }

// Both boxes are written as height, width, top and left, so their far corners serve only to
// compute sizes. The bitmap comes last because it has no length of its own in the record.
void Ecrivain::etirerdib(std::uint32_t operation, Boite destination, Boite source,
                         const std::vector<std::uint8_t>& dib)
{
    Parametres p;
    p.motdouble(operation).mot(0); // colours given as RGB values
    p.mot(source.bas - source.haut).mot(source.droite - source.gauche).mot(source.haut).mot(source.gauche);
    p.mot(destination.bas - destination.haut).mot(destination.droite - destination.gauche);
    p.mot(destination.haut).mot(destination.gauche);
    p.bloc(dib);
    enregistrer(etirerdibf, p.octets());
}

// Same layout as etirerdib(), but this record has no word for the kind of colour table; adding one
// would shift the fields after it.
void Ecrivain::etirerblocdib(std::uint32_t operation, Boite destination, Boite source,
                             const std::vector<std::uint8_t>& dib)
{
    Parametres p;
    p.motdouble(operation);
    p.mot(source.bas - source.haut).mot(source.droite - source.gauche).mot(source.haut).mot(source.gauche);
    p.mot(destination.bas - destination.haut).mot(destination.droite - destination.gauche);
    p.mot(destination.haut).mot(destination.gauche);
    p.bloc(dib);
    enregistrer(etirerblocdibf, p.octets());
}

// Assembles the complete file from the records gathered so far and changes nothing in the writer,
// so it can be called again after more drawing.
std::vector<std::uint8_t> Ecrivain::octets() const
{
    std::vector<std::uint8_t> fichier;
    ajouterdouble(fichier, clefplacable);
    ajoutermot(fichier, 0);
    for (int coordonnee : {cadre_.gauche, cadre_.haut, cadre_.droite, cadre_.bas})
        ajoutermot(fichier, static_cast<std::uint16_t>(coordonnee));
    ajoutermot(fichier, static_cast<std::uint16_t>(unitesparpouce_));
    ajouterdouble(fichier, 0);
    // The checksum is the exclusive or of the ten words written so far, so it has to be computed
    // before it is appended itself.
    std::uint16_t controle = 0;
    for (std::size_t i = 0; i < fichier.size(); i += 2)
        controle ^= static_cast<std::uint16_t>(fichier[i] | fichier[i + 1] << 8);
    ajoutermot(fichier, controle);

    const std::uint32_t finmots = 3;
    // Counts the 9 header words, the records and the 3-word end record, but not the 22-byte
    // placeable header in front. Without a single record the total is 12.
    const auto totalmots = static_cast<std::uint32_t>(9 + enregistrements_.size() / 2 + finmots);
    ajoutermot(fichier, 1);      // metafile in memory
    ajoutermot(fichier, 9);      // header size in words
    ajoutermot(fichier, 0x0300); // version
    ajouterdouble(fichier, totalmots);
    // Tells the player how many object slots to reserve, which is why slots_ must follow the
    // numbering of the creation records.
    ajoutermot(fichier, static_cast<std::uint16_t>(slots_.size()));
    ajouterdouble(fichier, plusgrand_);
    ajoutermot(fichier, 0);
    fichier.insert(fichier.end(), enregistrements_.begin(), enregistrements_.end());
    // The end record is only a size and function 0. It is added here rather than to
    // enregistrements_, so drawing can continue after a call.
    ajouterdouble(fichier, finmots);
    ajoutermot(fichier, finfichier);
    return fichier;
}

}
