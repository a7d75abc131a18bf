// SPDX-License-Identifier: GPL-3.0-or-later
#include "titre/dessintitre.h"

#include "wmf/ecrivainwmf.h"

#include <cmath>
#include <numbers>
#include <string>

namespace norva {
namespace {

using namespace wmf;

// Angles run counterclockwise from the right, as in mathematics. Logical y grows downwards, so the
// sine is subtracted: radius 10 at 90 degrees from {0, 0} gives {0, -10}.
Point polaire(Point centre, double rayon, double degres)
{
    const double a = degres * std::numbers::pi / 180;
    return {centre.x + static_cast<int>(std::lround(rayon * std::cos(a))),
            centre.y - static_cast<int>(std::lround(rayon * std::sin(a)))};
}

Boite autour(Point centre, int rx, int ry) { return {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry}; }

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, starting from
// the top point. With radius 20 the inner corners lie 9 units from the centre. A positive tour, in
// degrees, turns the star counterclockwise.
std::vector<Point> etoile(Point centre, int rayon, double tour = 0)
{
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i)
        points.push_back(polaire(centre, i % 2 ? rayon * 0.45 : rayon, 90 + tour + i * 36));
    return points;
}

// Each drawing step selects a fresh pen and brush and deletes the ones it replaces (never an
// object still selected), so the object table stays small.
class Peintre {
public:
    explicit Peintre(Ecrivain& e) : e_(e) {}

    void choisir(std::uint32_t trait, int largeur, std::uint32_t remplissage)
    {
        prendre(e_.stylo(StyleStylo::continu, largeur, trait), e_.pinceau(StylePinceau::plein, remplissage));
    }
    // The null pen leaves only the fill, so neighbouring shapes of one colour merge without an
    // outline between them.
    void sanstrait(std::uint32_t remplissage)
    {
        prendre(e_.stylo(StyleStylo::nul, 0, 0), e_.pinceau(StylePinceau::plein, remplissage));
    }
    // The null brush leaves closed shapes hollow, so only the line is drawn.
    void trait(std::uint32_t couleur, int largeur)
    {
        prendre(e_.stylo(StyleStylo::continu, largeur, couleur), e_.pinceau(StylePinceau::nul, 0));
    }
private:
    // The new pair is created before the old one is deleted, so at most four table slots are used
    // here: the first step takes 0 and 1, the second takes 2 and 3 and then frees 0 and 1, which
    // the third takes again.
    void prendre(int stylo, int pinceau)
    {
        e_.selectionner(stylo);
        e_.selectionner(pinceau);
        // Nothing has been replaced on the first step. Pen and brush are stored together, so
        // testing the pen covers both.
        if (stylo_ >= 0) {
            e_.supprimer(stylo_);
            e_.supprimer(pinceau_);
        }
        stylo_ = stylo;
        pinceau_ = pinceau;
    }

    // Held by reference, so the writer must outlive the painter.
    Ecrivain& e_;
    int stylo_ = -1;
    int pinceau_ = -1;
};

const std::uint32_t blanc = rvb(255, 255, 255);
const std::uint32_t encre = rvb(60, 40, 90);

// Bands start 15 units apart but are 16 high, and the one-unit overlap prevents gaps when the
// picture is stretched. Multiplying before dividing keeps the half steps: band 23 gets red 110 +
// 207 / 2 = 213 and green 195 + 115 / 2 = 252, both still within a byte.
void ciel(Ecrivain& e, Peintre& p)
{
    for (int bande = 0; bande < 24; ++bande) {
        p.sanstrait(rvb(110 + bande * 9 / 2, 195 + bande * 5 / 2, 255));
        e.rectangle({0, bande * 15, 640, bande * 15 + 16});
    }
}

void soleil(Ecrivain& e, Peintre& p)
{
    const Point centre{584, 64};
    // The rays come first, with their bases at radius 42 just outside the disc of radius 40, whose
    // outline then closes the join.
    p.choisir(rvb(255, 150, 30), 3, rvb(255, 200, 40));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 30 + 15;
        e.polygone({polaire(centre, 42, angle - 10), polaire(centre, 66, angle), polaire(centre, 42, angle + 10)});
    }
    p.choisir(rvb(255, 150, 30), 3, rvb(255, 225, 60));
    e.ellipse(autour(centre, 40, 40));
    p.sanstrait(rvb(255, 160, 150));
    e.ellipse(autour({centre.x - 23, centre.y + 8}, 7, 5));
    e.ellipse(autour({centre.x + 23, centre.y + 8}, 7, 5));
    p.sanstrait(encre);
    e.ellipse(autour({centre.x - 13, centre.y - 8}, 4, 6));
    e.ellipse(autour({centre.x + 13, centre.y - 8}, 4, 6));
    p.trait(encre, 4);
    // An arc runs counterclockwise from its first point to its second, so going from left to right
    // passes through the bottom and gives a smile. The points only set directions from the centre
    // and need not lie on the curve.
    e.arc(autour(centre, 22, 21), {centre.x - 24, centre.y + 6}, {centre.x + 24, centre.y + 6});
}

void nuage(Ecrivain& e, Peintre& p, Point c)
{
    p.sanstrait(blanc);
    e.ellipse(autour({c.x - 34, c.y + 6}, 28, 20));
    e.ellipse(autour({c.x + 34, c.y + 6}, 28, 20));
    e.ellipse(autour(c, 36, 30));
    // Fills the notches left between the three puffs along the bottom; its lower edge, c.y + 26,
    // is level with that of the side puffs.
    e.rectangle({c.x - 34, c.y + 4, c.x + 34, c.y + 26});
}

void arcenciel(Ecrivain& e, Peintre& p)
{
    const Point centre{320, 470};
    const std::uint32_t couleurs[] = {rvb(235, 60, 60), rvb(255, 150, 40), rvb(255, 220, 50),
                                      rvb(90, 200, 80), rvb(60, 140, 230), rvb(150, 90, 210)};
    // The radii go down from 268 to 198 in steps of 14, one less than the pen width of 15, so no
    // sky shows between the stripes.
    int rayon = 268;
    for (auto couleur : couleurs) {
        p.trait(couleur, 15);
        // Going from right to left, the counterclockwise arc passes over the top. Its feet at y =
        // 470 are covered by the hills, which are drawn later.
        e.arc(autour(centre, rayon, rayon - 20), {centre.x + 400, centre.y}, {centre.x - 400, centre.y});
        rayon -= 14;
    }
}

void collines(Ecrivain& e, Peintre& p)
{
    p.sanstrait(rvb(120, 210, 90));
    e.ellipse({-160, 350, 380, 640});
    p.sanstrait(rvb(90, 190, 70));
    e.ellipse({260, 360, 820, 660});
    const Point fleurs[] = {{40, 420}, {95, 455}, {560, 440}, {610, 410}, {505, 465}, {20, 470}};
    const std::uint32_t petales[] = {rvb(255, 110, 150), rvb(255, 240, 90), rvb(255, 255, 255)};
    int i = 0;
    for (auto f : fleurs) {
        p.sanstrait(petales[i++ % 3]);
        // Five petals sit 72 degrees apart around the flower, the first one straight up; the heart
        // is drawn after them to cover the place where they meet.
        for (int k = 0; k < 5; ++k)
            e.ellipse(autour(polaire(f, 7, 90 + k * 72), 6, 6));
        p.sanstrait(rvb(255, 170, 40));
        e.ellipse(autour(f, 5, 5));
    }
}

void livre(Ecrivain& e, Peintre& p)
{
    // Cover, then two pages that bend down towards the spine.
    p.choisir(encre, 3, rvb(40, 90, 200));
    e.polygone({{170, 352}, {318, 372}, {322, 372}, {470, 352}, {478, 458}, {322, 472}, {318, 472}, {162, 458}});
    p.choisir(encre, 2, rvb(255, 252, 235));
    e.polygone({{180, 338}, {220, 330}, {270, 332}, {320, 352}, {320, 458}, {270, 440}, {220, 438}, {176, 446}});
    e.polygone({{460, 338}, {420, 330}, {370, 332}, {320, 352}, {320, 458}, {370, 440}, {420, 438}, {464, 446}});
    p.trait(rvb(150, 150, 175), 3);
    // The lines of the right page mirror those of the left around x = 320 (194 and 446, 300 and
    // 340). Each lower line drops one unit more towards the spine: 10 for the first, 14 for the
    // last.
    for (int ligne = 0; ligne < 5; ++ligne) {
        const int y = 350 + ligne * 17;
        e.deplacer(194, y + 2);
        e.ligne(300, y + 12 + ligne);
        e.deplacer(340, y + 12 + ligne);
        e.ligne(446, y + 2);
    }
}

void etincelles(Ecrivain& e, Peintre& p)
{
    struct Etoile {
        Point centre;
        int rayon;
        std::uint32_t couleur;
    };
    const Etoile etoiles[] = {
        {{252, 300}, 14, rvb(255, 230, 60)}, {{320, 272}, 20, rvb(255, 120, 170)},
        {{392, 298}, 15, rvb(130, 230, 255)}, {{208, 256}, 10, rvb(255, 170, 60)},
        {{438, 252}, 11, rvb(190, 140, 255)}, {{560, 200}, 16, rvb(255, 230, 60)},
        {{600, 290}, 11, rvb(255, 120, 170)}, {{40, 220}, 13, rvb(255, 230, 60)},
        {{262, 42}, 9, rvb(255, 255, 255)}, {{420, 30}, 11, rvb(255, 255, 255)},
    };
    // The remainder of the radius varies the tilt without another table column: radius 15 gives 0
    // degrees, 10 gives 8 and 14 gives 16.
    for (const auto& etoile_ : etoiles) {
        p.choisir(rvb(230, 120, 30), 2, etoile_.couleur);
        e.polygone(etoile(etoile_.centre, etoile_.rayon, etoile_.rayon % 3 * 8));
    }
}

// A little owl reading on the grass, book lover of the title.
void hibou(Ecrivain& e, Peintre& p)
{
    // Every part is placed relative to this point, so changing it moves the whole owl. The order
    // of the steps matters: the body hides the base of the ears, and the wings go over the edges
    // of the book.
    const Point c{555, 372};
    p.choisir(rvb(110, 70, 40), 2, rvb(170, 110, 60));
    e.polygone({{c.x - 32, c.y - 34}, {c.x - 24, c.y - 58}, {c.x - 10, c.y - 38}});
    e.polygone({{c.x + 32, c.y - 34}, {c.x + 24, c.y - 58}, {c.x + 10, c.y - 38}});
    e.ellipse(autour(c, 38, 46));
    p.sanstrait(rvb(240, 215, 170));
    e.ellipse(autour({c.x, c.y + 14}, 24, 28));
    p.choisir(rvb(110, 70, 40), 2, blanc);
    e.ellipse(autour({c.x - 15, c.y - 18}, 14, 14));
    e.ellipse(autour({c.x + 15, c.y - 18}, 14, 14));
    p.sanstrait(encre);
    e.ellipse(autour({c.x - 13, c.y - 17}, 6, 7));
    e.ellipse(autour({c.x + 13, c.y - 17}, 6, 7));
    p.sanstrait(blanc);
    // Both glints lie 2 units right of and 3 above their pupil, rather than mirrored, so the light
    // seems to come from one side.
    e.ellipse(autour({c.x - 11, c.y - 20}, 2, 2));
    e.ellipse(autour({c.x + 15, c.y - 20}, 2, 2));
    p.choisir(rvb(200, 100, 20), 1, rvb(255, 160, 40));
    e.polygone({{c.x - 6, c.y - 6}, {c.x + 6, c.y - 6}, {c.x, c.y + 6}});
    // Its own little red book, held in both wings.
    p.choisir(encre, 2, rvb(230, 60, 60));
    e.polygone({{c.x - 26, c.y + 14}, {c.x, c.y + 20}, {c.x + 26, c.y + 14}, {c.x + 26, c.y + 40},
                {c.x, c.y + 46}, {c.x - 26, c.y + 40}});
    p.trait(encre, 2);
    e.deplacer(c.x, c.y + 20);
    e.ligne(c.x, c.y + 46);
    p.choisir(rvb(110, 70, 40), 2, rvb(150, 95, 50));
    e.ellipse(autour({c.x - 34, c.y + 22}, 10, 18));
    e.ellipse(autour({c.x + 34, c.y + 22}, 10, 18));
    p.sanstrait(rvb(255, 160, 40));
    e.ellipse(autour({c.x - 14, c.y + 46}, 8, 4));
    e.ellipse(autour({c.x + 14, c.y + 46}, 8, 4));
}

void norva(Ecrivain& e)
{
    const std::string lettres = "NORVA";
    const std::uint32_t couleurs[] = {rvb(235, 50, 60), rvb(255, 140, 20), rvb(250, 205, 20),
                                      rvb(60, 175, 70), rvb(150, 70, 210)};
    // Advance of each heavy capital, in thousandths of the letter height; the letters are set a
    // little tighter than that, as a title is.
    const int avances[] = {722, 778, 722, 667, 722};
    const int hauteur = 128;
    // The widths are summed with the same integer rounding as in the loop below: 88 + 95 + 88 + 82
    // + 88 = 441. The word therefore starts at 320 - 220 = 100, and the first letter is centred on
    // 144.
    int total = 0;
    for (int a : avances)
        total += a * hauteur / 1040;
    int gauche = 320 - total / 2;
    int precedente = -1; // a font is deleted once the next one has replaced it
    // Each letter is drawn ten times at nearby positions; an opaque background would paint a box
    // over the earlier copies.
    e.modefond(ModeFond::transparent);
    e.alignementtexte(alignement::centre | alignement::lignedebase);
    for (int i = 0; i < 5; ++i) {
        Police police;
        // A negative height asks for the height of the characters themselves, without the internal
        // leading.
        police.hauteur = -hauteur;
        // The heavy face's own average width at this height: the letters keep their shape on a
        // 4:3 screen and widen with the rest of the picture on a wider one.
        police.largeur = hauteur * 613 / 1000;
        police.poids = 900;
        // In tenths of a degree: the letters lean 4 degrees to alternate sides, and the odd ones
        // also sit 10 units lower.
        police.inclinaison = i % 2 ? -40 : 40;
        const int objet = e.police(police);
        e.selectionner(objet);
        if (precedente >= 0)
            e.supprimer(precedente);
        precedente = objet;
        const int largeur = avances[i] * hauteur / 1040;
        const int x = gauche + largeur / 2;
        const int y = 184 + (i % 2) * 10;
        gauche += largeur;
        const std::string lettre(1, lettres[i]);
        e.couleurtexte(encre);
        e.texte(x + 6, y + 7, lettre);
        e.couleurtexte(blanc);
        // Eight shifted white copies form the outline. They must come after the shadow and before
        // the coloured letter, which covers their middle.
        for (auto d : {Point{-4, 0}, Point{4, 0}, Point{0, -4}, Point{0, 4}, Point{-3, -3}, Point{3, 3},
                       Point{-3, 3}, Point{3, -3}})
            e.texte(x + d.x, y + d.y, lettre);
        e.couleurtexte(couleurs[i]);
        e.texte(x, y, lettre);
    }
}

}

// Later steps paint over earlier ones, so the calls run from the background to the front. The
// origin and extent come first because they define the 640 x 480 units that the drawing steps use.
std::vector<std::uint8_t> dessintitre()
{
    Ecrivain e({0, 0, 640, 480}, 96);
    e.origine(0, 0);
    e.etendue(640, 480);
    Peintre p(e);
    ciel(e, p);
    arcenciel(e, p);
    nuage(e, p, {96, 56});
    nuage(e, p, {150, 250});
    soleil(e, p);
    collines(e, p);
    livre(e, p);
    etincelles(e, p);
    hibou(e, p);
    norva(e);
    return e.octets();
}

}
