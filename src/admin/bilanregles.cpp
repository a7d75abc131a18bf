// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/bilanregles.h"

#include "core/catalogue.h"
#include "platform/cp1252.h"

#include <algorithm>

namespace norva {
namespace {

// Turns a learner's record into report content: a grid of lesson boxes, a table of averages, and
// texts and lines at fixed positions for a caller to draw. A lesson's result is one character of
// `etatlecons`, fetched through `code` and judged by `leconterminee` and `leconreussie`. For the
// table, `colonne` gives the lesson range, `moyenne` averages it, `cellulesbilan` gathers the
// cells and `tableau` places them. `tracerbilan` picks the page and hands one DessinBilan by
// reference to the helpers, which append to it. `entetepapier` prints the totals stored in that
// drawing, so it comes after `tracerbilan` for the same learner.
constexpr int colonnes = 11;
constexpr int leconsparrangee = 19;
// An entry is 8 characters of code, 45 of title (54 - 1 - 8) and a last one for the score;
// `derniers` cuts by these widths.
constexpr std::size_t longueurentree = 54;
constexpr std::size_t taillecode = 8;
constexpr std::size_t maxlivres = 10;

// The table's measures, in twips, on each target.
struct Mesures {
    double haut, marge, largeurcolonne, largeurnoms, hauteur;
};

// The offset counts on paper only: at offset 8150 the table's top is at 10150, while on screen it
// stays at 1000.
Mesures mesures(Cible cible, double offset)
{
    if (cible == Cible::ecran)
        return {1000, 50, 450, 2000, 3200};
    return {offset + 2000, 600, 520, 2300, 3290};
}

unsigned char code(const std::string& etatlecons, const FicheActivite& activite, int lecon)
{
    // `premier` counts from 1 and so does `lecon`, hence the 2: with `premier` 1, lesson 1 reads
    // index 0. A place beyond the string yields '#', code 35, which is under 48, so a short string
    // reads as unfinished lessons.
    const std::size_t emplacement = static_cast<std::size_t>(activite.premier + lecon - 2);
    return emplacement < etatlecons.size() ? static_cast<unsigned char>(etatlecons[emplacement]) : '#';
}

// The space stands where a minus sign would: 7 gives " 7" and -1 gives "-1".
std::string nombre(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string sansespaces(std::string texte)
{
    const auto debut = texte.find_first_not_of(' ');
    // Without this return, a text made of spaces would call `substr` with npos and throw. The
    // empty result is also what makes `derniers` stop.
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The average of the finished lessons first..last, or empty when none is finished.
std::string moyenne(const std::string& etatlecons, const FicheActivite& activite, int premiere, int derniere)
{
    int somme = 0;
    int nombre = 0;
    for (int n = premiere; n <= derniere; ++n) {
        const unsigned char c = code(etatlecons, activite, n);
        if (leconterminee(c)) {
            // Code 48 stands for 0 percent and 148 for 100, so the subtraction gives the percent
            // itself.
            somme += c - 48;
            ++nombre;
        }
    }
    // The division drops the fraction: 70 and 75 average to "72%". Testing the count first avoids
    // dividing by zero.
    return nombre ? std::to_string(somme / nombre) + "%" : std::string();
}

// Lays texts out line after line from a top, as a printer's pen goes down.
class Lignes {
public:
    // Keeps a reference to the drawing, so the object must not outlive it.
    Lignes(DessinBilan& dessin, double y, double hauteur) : dessin_(dessin), y_(y), hauteur_(hauteur) {}

    // Writing does not move down: several texts can share a line, like the "Codes" and "Résultats"
    // headings, until `suivante` is called.
    void ecrire(double x, const std::string& texte, bool souligne = false)
    {
        dessin_.textes.push_back({x, y_, texte, souligne});
    }
    void suivante() { y_ += hauteur_; }

private:
    DessinBilan& dessin_;
    double y_;
    double hauteur_;
};

void livres(DessinBilan& dessin, const Module11& eleve, Cible cible, double x, double y, const MesureTexte& largeur,
            double hauteurligne)
{
    Lignes l(dessin, y, hauteurligne);
    const std::string titre = "Nombre de livres lus";
    l.ecrire(x, titre);
    l.suivante();
    const std::string n = std::to_string(eleve.nblivres);
    // Centres the number under the title: with a title 1800 wide and a number 200 wide, it starts
    // at x + 800.
    l.ecrire(x + (largeur(titre) - largeur(n)) / 2, n);
    l.suivante();
    l.suivante();
    l.ecrire(x + 120, "Derniers livres lus");
    l.suivante();
    l.ecrire(x, "Codes");
    l.ecrire(x + (cible == Cible::papier ? 1050 : 900), cp1252(u8"Résultats"));
    l.suivante();
    const double finscore = x + (cible == Cible::papier ? 1760 : 1550);
    const std::vector<LivreLu> liste = derniers(eleve.dernierslivres);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // A blank line comes before the fourth and eighth books, so ten books show as groups of 3,
        // 4 and 3. `pagelivres` groups them the same way.
        if (i == 3 || i == 7)
            l.suivante();
        l.ecrire(x, liste[i].code);
        // A score of -1 means none was recorded, and the code then stands alone on its line.
        if (liste[i].score >= 0) {
            const std::string score = nombre(liste[i].score) + "/25";
            // Subtracting the text's width lines the scores up on their right edge, whatever their
            // number of digits.
            l.ecrire(finscore - largeur(score), score);
        }
        l.suivante();
    }
}

void vitesses(DessinBilan& dessin, const Module11& eleve, Cible cible, double x, double y)
{
    const std::string debut = cp1252(u8"au début (") + std::to_string(eleve.vitesseinitiale) + " mots/minute)";
    const std::string maintenant = "maintenant (" + std::to_string(eleve.vitesselecture) + " mots/minute)";
    // The screen gets both speeds in a single text; paper gets them one under the other, 2000
    // twips to the right of the caption and 250 apart.
    if (cible == Cible::ecran) {
        dessin.textes.push_back({x, y, "Vitesse de lecture : " + debut + std::string(6, ' ') + maintenant});
        return;
    }
    dessin.textes.push_back({x, y, "Vitesse de lecture : "});
    dessin.textes.push_back({x + 2000, y, debut});
    dessin.textes.push_back({x + 2000, y + 250, maintenant});
}

void titres(DessinBilan& dessin, double x0, double l, double t)
{
    for (int i = 0; i <= colonnes; ++i) {
        const double x = x0 + i * l + 50;
        if (i == 0) {
            dessin.textes.push_back({x - 20, t, "1-10"});
        } else if (i == colonnes) {
            dessin.textes.push_back({x - 20, t, "Total"});
        } else {
            // The space pads two-digit bounds. From i = 9 the column runs from 91 to 100 and the
            // padding stops.
            const std::string espace = i <= 8 ? " " : "";
            dessin.textes.push_back({x, t, espace + std::to_string(10 * i + 1) + "-"});
            // Column i = 10 is headed 101 to 115 because it takes fifteen lessons, as `colonne`
            // does; the two must stay in step.
            dessin.textes.push_back({x, t + 200, espace + std::to_string(i == 10 ? 115 : 10 * i + 10)});
        }
    }
}

void tableau(DessinBilan& dessin, const Module11& eleve, const Mesures& m, const MesureTexte& largeur)
{
    const double x0 = m.marge + m.largeurnoms;
    const double l = m.largeurcolonne;
    // Twelve columns need thirteen vertical lines. The last is pushed 50 twips right, and the
    // horizontal lines below end at that same x.
    for (int i = 0; i <= colonnes + 1; ++i) {
        const double x = x0 + i * l + (i == colonnes + 1 ? 50 : 0);
        dessin.traits.push_back({x, m.haut, x, m.haut + m.hauteur});
    }
    titres(dessin, x0, l, m.haut);
    // Rows are 340 apart, so the rules at 500, 1520 and 2540 are three rows (1020) apart; changing
    // the row height means changing these too.
    for (double y : {m.haut + 500, m.haut + 1520, m.haut + 2540, m.haut + m.hauteur})
        dessin.traits.push_back({m.marge, y, x0 + 12 * l + 50, y});

    const CellulesBilan cellules = cellulesbilan(eleve.etatlecons);
    for (std::size_t a = 0; a < catalogue.size(); ++a) {
        const double y = m.haut + 600 + 340 * static_cast<double>(a);
        dessin.textes.push_back({m.marge, y, catalogue[a].titre});
        for (std::size_t j = 0; j < cellules[a].size(); ++j) {
            const std::string& cellule = cellules[a][j];
            // Aligns the cell to the right, 20 twips inside its column. On screen x0 is 2050 and a
            // column 450 wide, so text in column 0 ends at 2480.
            if (!cellule.empty())
                dessin.textes.push_back({x0 + (static_cast<double>(j) + 1) * l - 20 - largeur(cellule), y, cellule});
        }
    }
}

void pagelivres(DessinBilan& dessin, const Module11& eleve, Cible cible, const Mesures& m, double hauteurligne)
{
    // Starts 400 twips above the table's usual top: 600 on screen, offset + 1600 on paper.
    Lignes l(dessin, m.haut - 400, hauteurligne);
    const double x = cible == Cible::ecran ? 120 : 1330;
    std::string comptes = cp1252(u8"Nombre de questionnaires administrés :") + nombre(eleve.nbquestionnaires);
    // A `criterelivre` of -1 leaves out the count of passed questionnaires.
    if (eleve.criterelivre != -1)
        comptes += std::string(5, ' ') + cp1252(u8"Nombre de questionnaires réussis :") + nombre(eleve.nblivres);
    l.ecrire(x, comptes);
    l.suivante();
    l.suivante();
    // With no book counted the page ends here, before the list's heading.
    if (eleve.nblivres <= 0)
        return;
    l.ecrire(x, "Derniers livres lus", true);
    l.suivante();
    const std::vector<LivreLu> liste = derniers(eleve.dernierslivres);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (i == 3 || i == 7)
            l.suivante();
        const std::string score = liste[i].score >= 0 ? " (" + std::to_string(liste[i].score) + "/25)" : std::string();
        l.ecrire(x, liste[i].titre + score);
        l.suivante();
    }
}

}

bool leconterminee(unsigned char code) { return code >= 48 && code <= 148; }

bool leconreussie(unsigned char code, int criterereussite)
{
    // 98 is code 48 plus 50 percent. Criterion 2 asks for code 118, that is 70 percent; criterion
    // 5 asks for 148, the highest finished code.
    return leconterminee(code) && code >= 98 + 10 * criterereussite;
}

std::string textecritere(int criterereussite) { return std::to_string(50 + 10 * criterereussite) + " % et +"; }

GrilleBilan grillebilan(const std::string& etatlecons, int activite, int criterereussite)
{
    const FicheActivite& f = fiche(activite);
    GrilleBilan grille;
    for (int n = 1; n <= f.nblecons; ++n) {
        const unsigned char c = code(etatlecons, f, n);
        // Lesson 19 ends the first row at x = 8160, y = 1080; lesson 20 wraps to x = 240, y =
        // 1380. The state starts as `pasterminee`, which an unfinished lesson keeps.
        CaseBilan k{n, 240 + 440 * ((n - 1) % leconsparrangee), 1080 + 300 * ((n - 1) / leconsparrangee)};
        if (leconterminee(c)) {
            ++grille.terminees;
            const bool reussie = leconreussie(c, criterereussite);
            grille.reussies += reussie ? 1 : 0;
            k.etat = reussie ? EtatCase::reussie : EtatCase::pasreussie;
        }
        grille.cases.push_back(k);
    }
    return grille;
}

Colonne colonne(int activite, int j)
{
    const FicheActivite& f = fiche(activite);
    const int premiere = 10 * j + 1;
    // The range returned ends before it starts, which is how `cellulesbilan` recognises a column
    // without lessons. With 45 lessons, column 4 covers 41 to 45 and column 5 returns 51 to 50.
    if (premiere > f.nblecons)
        return {premiere, premiere - 1};
    // The last column of E holds its fifteen last lessons.
    const int derniere = j == colonnes - 1 ? f.nblecons : std::min(10 * j + 10, f.nblecons);
    return {premiere, derniere};
}

CellulesBilan cellulesbilan(const std::string& etatlecons)
{
    CellulesBilan cellules;
    // `CellulesBilan` has eight fixed rows, so the catalogue must not exceed eight activities
    // unless that type grows with it.
    for (std::size_t a = 0; a < catalogue.size(); ++a) {
        const int activite = static_cast<int>(a);
        for (int j = 0; j < colonnes; ++j) {
            const Colonne c = colonne(activite, j);
            cellules[a][j] = c.derniere < c.premiere ? "xxxx " : moyenne(etatlecons, catalogue[a], c.premiere, c.derniere);
        }
        // The total averages the lessons again, not the columns: ten lessons at 50 and one at 100
        // give 54%, where averaging two column averages would give 75%.
        cellules[a][colonnes] = moyenne(etatlecons, catalogue[a], 1, catalogue[a].nblecons);
    }
    return cellules;
}

std::vector<LivreLu> derniers(const std::string& dernierslivres)
{
    std::vector<LivreLu> liste;
    // A trailing piece shorter than 54 characters is ignored, so `substr` always returns a full
    // entry and `back` is its score character.
    for (std::size_t p = 0; liste.size() < maxlivres && p + longueurentree <= dernierslivres.size();
         p += longueurentree) {
        const std::string entree = dernierslivres.substr(p, longueurentree);
        LivreLu livre{sansespaces(entree.substr(0, taillecode)),
                      sansespaces(entree.substr(taillecode, longueurentree - 1 - taillecode))};
        // A blank code ends the list even if filled entries follow.
        if (livre.code.empty())
            break;
        const unsigned char score = static_cast<unsigned char>(entree.back());
        // Scores are stored from code 33 up: '!' is 0 and ':' is 25. A space or lower code leaves
        // the score at -1.
        if (score > 32)
            livre.score = score - 33;
        liste.push_back(livre);
    }
    return liste;
}

DessinBilan tracerbilan(const Module11& eleve, Cible cible, double offset, const MesureTexte& largeur,
                        double hauteurligne)
{
    DessinBilan dessin;
    const Mesures m = mesures(cible, offset);
    // The drawing returned here keeps both totals at 0; `entetepapier` skips its lesson lines on
    // the same `numsequence` test.
    if (eleve.numsequence == 0) {
        pagelivres(dessin, eleve, cible, m, hauteurligne);
        return dessin;
    }
    tableau(dessin, eleve, m, largeur);
    for (const FicheActivite& f : catalogue)
        for (int n = 1; n <= f.nblecons; ++n) {
            const unsigned char c = code(eleve.etatlecons, f, n);
            dessin.terminees += leconterminee(c) ? 1 : 0;
            dessin.reussies += leconreussie(c, eleve.criterereussite) ? 1 : 0;
        }
    const double x0 = m.marge + m.largeurnoms;
    if (eleve.nblivres > 0)
        livres(dessin, eleve, cible, x0 + 12 * m.largeurcolonne + 100, m.haut, largeur, hauteurligne);
    // A speed of 0 or 1 on either side leaves out the whole reading speed text.
    if (eleve.vitesselecture > 1 && eleve.vitesseinitiale > 1)
        vitesses(dessin, eleve, cible, m.marge, m.haut + m.hauteur + 100);
    return dessin;
}

std::vector<LignePapier> entetepapier(const Module11& eleve, const std::string& date, const std::string& groupe,
                                      const DessinBilan& dessin, double offset)
{
    std::vector<LignePapier> lignes = {
        {offset, 15, "NORVA (" + date + ")"},
        {offset, 100, "Groupe " + groupe},
        {offset + 1040, 15, "Nom : " + eleve.prenomeleve + "  " + eleve.nomeleve},
    };
    // The counts come from the drawing, not from the learner's record, so a drawing of another
    // learner would print wrong totals.
    if (eleve.numsequence != 0) {
        lignes.push_back({offset + 1400, 15, cp1252(u8"Leçons réussies : ") + std::to_string(dessin.reussies)});
        lignes.push_back({offset + 1400, 50, cp1252(u8"Leçons terminées : ") + std::to_string(dessin.terminees)});
        lignes.push_back({offset + 1400, 85, cp1252(u8"Critère de réussite : ") + textecritere(eleve.criterereussite)});
    }
    return lignes;
}

std::string groupefichier(const std::string& chemin)
{
    const std::size_t fin = chemin.find_last_of("/\\");
    // The second test keeps `fin - 7` from wrapping below zero, since the type is unsigned.
    if (fin == std::string::npos || fin < 7)
        return {};
    // Takes the seven characters before the last separator: "C:/NORV#12/x" has it at 10, so
    // characters 3 to 9 give "NORV#12" and the group "12". The match is case-sensitive and expects
    // exactly two characters after the '#'.
    const std::string dossier = chemin.substr(fin - 7, 7);
    return dossier.compare(0, 5, "NORV#") == 0 ? dossier.substr(5) : std::string();
}

}
