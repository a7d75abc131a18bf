// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/certificat.h"

#include "platform/cp1252.h"
#include "platform/texte.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace norva {
namespace {

// Coordinates and radii below are in these units, which hold once dessinercertificat has set the
// scale.
constexpr double largeurpage = 11500;
constexpr double hauteurpage = 15000;
constexpr double pi = std::numbers::pi;

// &HBBGGRR
constexpr std::uint32_t bleu = 0xFF0000;
constexpr std::uint32_t rouge = 0x0000FF;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t cyanfonce = 0x808000;
constexpr std::uint32_t blanc = 0xFFFFFF;
constexpr std::uint32_t noir = 0x000000;

// The outer edge of every border.
constexpr double gauche = 800;
constexpr double haut = 1000;
constexpr double droite = 11000;
constexpr double bas = 14200;

// Midway between the border's edges: (800 + 11000) / 2 = 5900. The text is centred 100 units
// further left.
constexpr double centredisque = 5900;
constexpr double hautdisque = 3500;
constexpr double centretexte = 5800;
constexpr double margetitres = 1750;
// The learner's name must print narrower than this; attestation shrinks its font until it does.
constexpr double largeurnom = 8201;

const QString policecertificat = QStringLiteral("Arial");

struct Couleurs {
    std::uint32_t trait;       // the border's lines
    std::uint32_t remplissage; // its fillings and the disc
    std::uint32_t grandes;     // the large ellipses of design 4
};

// Draws one border design; every step stops at the first printer failure.
class Bordure {
public:
    // Keeps a reference, so the printer must outlive this object. The pen width and fill it sets
    // stay in force on the printer afterwards.
    Bordure(Imprimante& imprimante, Couleurs couleurs) : p_(imprimante), c_(couleurs) {}

    // Expects the design already reduced modulo 6. The default case draws design 5, and would also
    // take a number outside 0 to 5.
    bool dessiner(int modele)
    {
        switch (modele) {
        case 0: return cadresemboites();
        case 1: return festons();
        case 2: return guirlandes();
        case 3: return doublecadreanneaux();
        case 4: return medaillons();
        default: return hachures();
        }
    }

private:
    // The same inset applies on all four sides, measured from the outer edge towards the middle of
    // the page.
    bool cadre(double retrait, std::uint32_t couleur)
    {
        return p_.boite(gauche + retrait, haut + retrait, droite - retrait, bas - retrait, couleur);
    }

    // Sets the fill for this one shape and removes it before returning, even when the circle
    // fails. The outlines drawn later by anneau or cercle rely on no fill being set, otherwise
    // they would cover what lies under them.
    bool disque(double x, double y, double rayon, std::uint32_t couleur, double aspect = 1)
    {
        p_.definirremplissage(couleur);
        const bool ok = p_.cercle(x, y, rayon, couleur, aspect);
        p_.definirremplissage(std::nullopt);
        return ok;
    }

    bool anneau(double x, double y, double rayon, std::uint32_t couleur) { return p_.cercle(x, y, rayon, couleur); }

    // Five frames, each six pen widths inside the previous one with a pen 8 thinner.
    bool cadresemboites()
    {
        // Pens of 37, 29, 21, 13 and 5 give insets of 0, 222, 396, 522 and 600.
        double retrait = 0;
        for (int epaisseur = 37; epaisseur > 0; epaisseur -= 8) {
            p_.definirepaisseur(epaisseur);
            if (!cadre(retrait, c_.trait))
                return false;
            retrait += 6 * epaisseur;
        }
        // Each design ends by putting the pen back to 1, so the next drawing does not inherit its
        // last width.
        p_.definirepaisseur(1);
        return true;
    }

    // Half-circles of radius 500 every 200 units along the edges, laced into a band; white
    // squares clear the corners where two bands cross, and a disc sits in each.
    bool festons()
    {
        constexpr double rayon = 500;
        constexpr double pas = 200;
        p_.definirepaisseur(3);
        // Centres run from 1300 to 10500, 47 along each horizontal edge. The + 1 keeps the last
        // one if the sum of steps lands slightly over the limit. Each arc is the half that faces
        // into the page; on the left edge it runs from 3π/2 through 0 to π/2, hence a start
        // greater than its end.
        for (double x = gauche + rayon; x <= droite - rayon + 1; x += pas)
            if (!p_.arc(x, haut, rayon, c_.trait, pi, 2 * pi) || !p_.arc(x, bas, rayon, c_.trait, 0, pi))
                return false;
        for (double y = haut + rayon; y <= bas - rayon + 1; y += pas)
            if (!p_.arc(gauche, y, rayon, c_.trait, 3 * pi / 2, pi / 2)
                || !p_.arc(droite, y, rayon, c_.trait, pi / 2, 3 * pi / 2))
                return false;
        p_.definirepaisseur(12);
        // The inner frame is inset by 560, which leaves 60 units beyond the reach of the arcs.
        if (!cadre(0, c_.trait) || !cadre(rayon + 60, c_.trait))
            return false;
        p_.definirepaisseur(1);
        for (double x : {gauche, droite})
            for (double y : {haut, bas}) {
                // These signs point into the page from the current corner, so one formula serves
                // all four. The exact comparison works because x and y are copies of the very
                // constants compared.
                const double sx = x == gauche ? 1 : -1;
                const double sy = y == haut ? 1 : -1;
                // The square runs from 100 outside the corner to 600 inside, enough to wipe the
                // inner frame's corner at 560 as well. It must come before the disc and ring,
                // which it would otherwise erase.
                if (!p_.boitepleine(x - sx * 100, y - sy * 100, x + sx * (rayon + 100), y + sy * (rayon + 100), blanc)
                    || !disque(x + sx * rayon / 2, y + sy * rayon / 2, 260, c_.remplissage)
                    || !anneau(x + sx * rayon / 2, y + sy * rayon / 2, 330, c_.trait))
                    return false;
            }
        return true;
    }

    // Garlands: flattened arcs hanging from each edge, doubled, with a ring at each joint.
    bool guirlandes()
    {
        constexpr int partsx = 10;
        constexpr int partsy = 13;
        constexpr double creux = 0.6;
        // 10200 / 10 = 1020 and 13200 / 13 ≈ 1015, so the garlands have nearly the same span on
        // all four sides.
        const double pasx = (droite - gauche) / partsx;
        const double pasy = (bas - haut) / partsy;
        p_.definirepaisseur(10);
        if (!cadre(0, c_.trait))
            return false;
        p_.definirepaisseur(8);
        for (int i = 0; i < partsx; ++i) {
            // Half a step centres the arc between two joints, and a radius of half a step makes
            // neighbours meet there. The second arc, 90 smaller, doubles the line.
            const double x = gauche + pasx * (i + 0.5);
            for (double r : {pasx / 2, pasx / 2 - 90})
                if (!p_.arc(x, haut, r, c_.trait, pi, 2 * pi, creux) || !p_.arc(x, bas, r, c_.trait, 0, pi, creux))
                    return false;
        }
        for (int i = 0; i < partsy; ++i) {
            const double y = haut + pasy * (i + 0.5);
            for (double r : {pasy / 2, pasy / 2 - 90})
                if (!p_.arc(gauche, y, r, c_.trait, 3 * pi / 2, pi / 2, 1 / creux)
                    || !p_.arc(droite, y, r, c_.trait, pi / 2, 3 * pi / 2, 1 / creux))
                    return false;
        }
        p_.definirepaisseur(6);
        // Both ends are included, so this loop draws the four corners; the loop for the vertical
        // edges runs from 1 to partsy - 1 to avoid drawing them twice.
        for (int i = 0; i <= partsx; ++i)
            for (double y : {haut, bas})
                if (!disque(gauche + pasx * i, y, 110, c_.remplissage)
                    || !anneau(gauche + pasx * i, y, 110, c_.trait))
                    return false;
        for (int i = 1; i < partsy; ++i)
            for (double x : {gauche, droite})
                if (!disque(x, haut + pasy * i, 110, c_.remplissage) || !anneau(x, haut + pasy * i, 110, c_.trait))
                    return false;
        p_.definirepaisseur(1);
        return true;
    }

    // A double frame whose band is filled, with a row of white rings across its top.
    bool doublecadreanneaux()
    {
        constexpr double bande = 300;
        constexpr double bandehaute = 700;
        // The band is made by filling the whole border, then painting its inside white. This wipes
        // the middle of the page, so it has to precede the frame lines and all the text.
        if (!p_.boitepleine(gauche, haut, droite, bas, c_.remplissage)
            || !p_.boitepleine(gauche + bande, haut + bandehaute, droite - bande, bas - bande, blanc))
            return false;
        p_.definirepaisseur(18);
        if (!cadre(0, c_.trait)
            || !p_.boite(gauche + bande, haut + bandehaute, droite - bande, bas - bande, c_.trait))
            return false;
        p_.definirepaisseur(6);
        if (!p_.boite(gauche + bande + 90, haut + bandehaute + 90, droite - bande - 90, bas - bande - 90, c_.trait))
            return false;
        p_.definirepaisseur(10);
        constexpr int anneaux = 17;
        // 16 gaps of (10200 - 700) / 16 = 593.75 put the first ring at 1150 and the last at 10650,
        // each 350 from its edge.
        const double pas = (droite - gauche - bandehaute) / (anneaux - 1);
        for (int i = 0; i < anneaux; ++i)
            if (!anneau(gauche + bandehaute / 2 + pas * i, haut + bandehaute / 2, 170, blanc))
                return false;
        p_.definirepaisseur(1);
        return true;
    }

    // A double frame with a large filled ellipse in the middle of each edge and white rings on
    // discs in the corners.
    bool medaillons()
    {
        p_.definirepaisseur(22);
        if (!cadre(0, c_.trait))
            return false;
        p_.definirepaisseur(8);
        if (!cadre(200, c_.trait))
            return false;
        const double milieux = (gauche + droite) / 2;
        const double milieuy = (haut + bas) / 2;
        p_.definirepaisseur(14);
        // Centres lie midway between the two frames, inset 0 and 200. The inverted aspect makes
        // the side ellipses tall instead of wide.
        if (!disque(milieux, haut + 100, 1600, c_.grandes, 0.28)
            || !disque(milieux, bas - 100, 1600, c_.grandes, 0.28)
            || !disque(gauche + 100, milieuy, 1900, c_.grandes, 1 / 0.24)
            || !disque(droite - 100, milieuy, 1900, c_.grandes, 1 / 0.24))
            return false;
        // disque draws its outline in the fill colour, so the same ellipses are traced again in
        // the border colour.
        if (!p_.cercle(milieux, haut + 100, 1600, c_.trait, 0.28)
            || !p_.cercle(milieux, bas - 100, 1600, c_.trait, 0.28)
            || !p_.cercle(gauche + 100, milieuy, 1900, c_.trait, 1 / 0.24)
            || !p_.cercle(droite - 100, milieuy, 1900, c_.trait, 1 / 0.24))
            return false;
        for (double x : {gauche + 100, droite - 100})
            for (double y : {haut + 100, bas - 100}) {
                p_.definirepaisseur(6);
                if (!disque(x, y, 330, c_.remplissage))
                    return false;
                p_.definirepaisseur(10);
                if (!anneau(x, y, 220, blanc) || !anneau(x, y, 110, blanc))
                    return false;
            }
        p_.definirepaisseur(1);
        return true;
    }

    // Bands of close lines across the four edges between two frames, with a disc at each
    // corner.
    bool hachures()
    {
        constexpr double bande = 420;
        constexpr double pas = 70;
        p_.definirepaisseur(4);
        // The hatching starts one band in from each corner, leaving four blank squares of 420 for
        // the discs. The width is not a multiple of the step: from 1220 the last line falls at
        // 10530, short of 10580.
        for (double x = gauche + bande; x <= droite - bande + 1; x += pas)
            if (!p_.ligne(x, haut, x, haut + bande, c_.trait) || !p_.ligne(x, bas - bande, x, bas, c_.trait))
                return false;
        for (double y = haut + bande; y <= bas - bande + 1; y += pas)
            if (!p_.ligne(gauche, y, gauche + bande, y, c_.trait)
                || !p_.ligne(droite - bande, y, droite, y, c_.trait))
                return false;
        p_.definirepaisseur(14);
        if (!cadre(0, c_.trait) || !cadre(bande, c_.trait))
            return false;
        p_.definirepaisseur(8);
        // A radius of 330 around the centre of a 420 square reaches past its corners, about 297
        // away, so the disc hides the corners of both frames. It must therefore be drawn after
        // them.
        for (double x : {gauche + bande / 2, droite - bande / 2})
            for (double y : {haut + bande / 2, bas - bande / 2})
                if (!disque(x, y, 330, c_.remplissage) || !anneau(x, y, 330, c_.trait))
                    return false;
        p_.definirepaisseur(1);
        return true;
    }

    Imprimante& p_;
    Couleurs c_;
};

// Takes the full design number, 0 to 11, not the one reduced modulo 6. The third colour shows in
// designs 4 and 10 alone, the two that draw medaillons.
Couleurs couleursdessin(int dessin)
{
    if (dessin < 6)
        return {bleu, rouge, cyanfonce};
    return {rouge, bleu, dessin == 10 ? magenta : cyanfonce};
}

// Prints a line centred on x = `centre`, the pen then going to the next line.
bool lignecentree(Imprimante& p, const QString& texte, double centre)
{
    // The width is measured in the current font, so callers must set the font first.
    p.placer(centre - p.largeurtexte(texte) / 2, p.positiony());
    return p.imprimerligne(texte);
}

bool lignea(Imprimante& p, const QString& texte, double x)
{
    p.placer(x, p.positiony());
    return p.imprimerligne(texte);
}

// Above 99 the disc becomes an ellipse, 2100 by 1050, to make room for three digits at almost the
// same height as the 1100 circle.
bool nombrelivres(Imprimante& p, const Module11& g, std::uint32_t couleur)
{
    p.definirepaisseur(1);
    p.definirremplissage(couleur);
    const bool disque = g.nblivres > 99 ? p.cercle(centredisque, hautdisque, 2100, couleur, 0.5)
                                        : p.cercle(centredisque, hautdisque, 1100, couleur);
    p.definirremplissage(std::nullopt);
    if (!disque)
        return false;
    const QString nombre = QString::number(g.nblivres);
    p.definirpolice(policecertificat, 80, true);
    p.definircouleur(blanc);
    // The number is centred both ways from its measured size, so the 80-point font has to be
    // chosen before this line.
    p.placer(centredisque - p.largeurtexte(nombre) / 2, hautdisque - p.hauteurtexte(nombre) / 2);
    return p.imprimertexte(nombre);
}

bool attestation(Imprimante& p, const Module11& g)
{
    p.definircouleur(noir);
    p.definirpolice(policecertificat, 18, true);
    // Sets the height alone: lignecentree replaces the x.
    p.placer(0, 5500);
    if (!lignecentree(p, "Ce certificat confirme que", centretexte) || !p.imprimerligne())
        return false;
    const QString nom = versqstring(g.prenomeleve + " " + g.nomeleve);
    int points = 36;
    // Tries 36 points, then one less each time until the name fits or 1 point is reached. The font
    // that ends the loop is still selected when the name is printed.
    for (p.definirpolice(policecertificat, points, true); points > 1 && p.largeurtexte(nom) >= largeurnom;)
        p.definirpolice(policecertificat, --points, true);
    if (!lignecentree(p, nom, centretexte))
        return false;
    // Back to 18 points, since the name may have left any smaller or larger size.
    p.definirpolice(policecertificat, 18, true);
    return p.imprimerligne() && lignecentree(p, QString("a bien lu %1 livres").arg(g.nblivres), centretexte)
        && lignecentree(p, "du projet NORVA-LIVRES.", centretexte);
}

bool derniers(Imprimante& p, const Module11& g)
{
    const int periode = periodecertificat(g.certificatfrequence);
    p.definirpolice(policecertificat, 15, true);
    p.placer(0, 9000);
    if (!lignea(p, QString("Voici les titres de ses %1 derniers livres:").arg(periode == 5 ? "cinq" : "dix"),
                margetitres))
        return false;
    // An empty line in a 6-point font makes a small gap before the list.
    p.definirpolice(policecertificat, 6, true);
    if (!p.imprimerligne())
        return false;
    p.definirpolice(policecertificat, 12, true);
    // One entry is 54 bytes: 8 skipped here, 45 of title, then 1 for the result at offset 53.
    constexpr std::size_t entree = 54;
    for (int i = 0; i < periode; ++i) {
        const std::size_t debut = static_cast<std::size_t>(i) * entree;
        // Stops at an incomplete entry, so the fixed offsets below stay within the string. With
        // 100 bytes, the second entry would need 108 and is not read.
        if (debut + entree > g.dernierslivres.size())
            break;
        const std::string_view livre = std::string_view(g.dernierslivres).substr(debut, entree);
        const std::string titre = sansespaces(livre.substr(8, 45));
        // A blank title ends the list, even if further entries follow.
        if (titre.empty())
            break;
        // The result is stored as a character 33 above its value: ":" is 58 and prints as 25/25.
        // The cast keeps bytes from 0x80 up from turning negative.
        const int resultat = static_cast<unsigned char>(livre[53]) - 33;
        if (!lignea(p, versqstring("- " + titre + " (" + std::to_string(resultat) + "/25)"), margetitres))
            return false;
    }
    return true;
}

// Sets neither font nor colour: it uses the 12-point font left by derniers and the black set by
// attestation.
bool signatures(Imprimante& p)
{
    p.placer(margetitres, 12500);
    if (!p.imprimertexte(QString(20, '_')))
        return false;
    p.placer(6200, 12500);
    if (!p.imprimerligne(QString(25, '_')))
        return false;
    // Read after the second rule has moved the pen to the next line, so that both captions share
    // one height.
    const double y = p.positiony();
    p.placer(2950, y);
    if (!p.imprimertexte("Date"))
        return false;
    p.placer(6200, y);
    return p.imprimerligne("Enseignant ou enseignante");
}

}

// Any value other than 1 means 5.
int periodecertificat(int certificatfrequence) { return certificatfrequence == 1 ? 10 : 5; }

int dessincertificat(int nblivres, int certificatfrequence)
{
    // Whole division, then a cycle of 12: with a period of 5, 35 books give 7, design 1 with its
    // colours exchanged, and 60 books give 12, back to design 0.
    return (nblivres / periodecertificat(certificatfrequence)) % nbdessinscertificat;
}

// The scale comes first, since everything is placed in page units, and the border precedes the
// text because some designs paint white areas. The page scale stays set on return;
// imprimercertificat restores twips.
bool dessinercertificat(Imprimante& imprimante, const Module11& g, int dessin)
{
    const Couleurs couleurs = couleursdessin(dessin);
    imprimante.definirechelle(0, 0, largeurpage, hauteurpage);
    Bordure bordure(imprimante, couleurs);
    return bordure.dessiner(dessin % 6) && nombrelivres(imprimante, g, couleurs.remplissage)
        && attestation(imprimante, g) && derniers(imprimante, g) && signatures(imprimante);
}

std::string dossiercertificats(const Module11& g)
{
    // No separator is added, so either folder must already end with one.
    return (g.dossiereleves.empty() ? g.dossierlogiciel : g.dossiereleves) + "Certificats/";
}

namespace {

// A name as it may enter a file name: the characters names are typed with (letters, accented
// capitals, digits, space, apostrophe, hyphen), at most the 24 a name holds. The names come
// from the learner file, which anyone can edit: a "/" must not send the certificate elsewhere.
std::string nomsur(std::string_view nom)
{
    std::string sur;
    for (const char c : nom) {
        const auto octet = static_cast<unsigned char>(c);
        // isalnum needs a value in the unsigned char range; a negative char would be undefined
        // behaviour. Bytes from 0xC0 up let the accented Windows-1252 letters through.
        const bool permis = std::isalnum(octet) || octet >= 0xC0 || c == ' ' || c == '\'' || c == '-';
        // Refused characters are dropped, not replaced, and do not count towards the 24: "a/b"
        // becomes "ab".
        if (permis && sur.size() < 24)
            sur += c;
    }
    return sur;
}

}

// Uses the filtered names, so it can differ from the name printed on the page, which attestation
// takes unfiltered.
std::string nomcertificat(const Module11& g)
{
    return "Certificat de " + nomsur(g.prenomeleve) + " " + nomsur(g.nomeleve) + " - " + std::to_string(g.nblivres)
        + " livres";
}

// Names the document before drawing it. The outcome is kept while the twips scale is restored,
// which happens whether or not printing succeeded.
FinDocument imprimercertificat(Imprimante& imprimante, const Module11& g)
{
    imprimante.nommerdocument(versqstring(dossiercertificats(g)), versqstring(nomcertificat(g)));
    // A failed drawing leaves the printer failed, so the end drops the document and says so.
    dessinercertificat(imprimante, g, dessincertificat(g.nblivres, g.certificatfrequence));
    const FinDocument fin = imprimante.findocument();
    imprimante.echelletwips();
    return fin;
}

}
