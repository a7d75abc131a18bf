// SPDX-License-Identifier: GPL-3.0-or-later
#include "livres/impressionlivres.h"

#include "livres/banqueformat.h"
#include "livres/editeur.h"
#include "platform/cp1252.h"
#include "platform/ordonnanceur.h"
#include "platform/texte.h"

#include <QLocale>

#include <algorithm>

namespace norva {
namespace {

// Lays out two documents on an Imprimante in twips: the two-column list of chosen titles, and a
// questionnaire whose items are broken into lines. Both set the twip scale, place text at explicit
// heights, start new pages themselves and return what findocument gives. The printer keeps the
// current font and vertical position between calls, and the column and width helpers read them. A
// font must therefore be set before anything is measured or put in a column, and changing it moves
// the columns.
constexpr double gauche = 1100;
constexpr double droite = 6400;
constexpr double basquestionnaire = 14500;
constexpr double interligne = 250;

void policeimprimante(Imprimante& imprimante, double points, bool gras)
{
    imprimante.definirpolice("Arial", points, gras);
    imprimante.definircouleur(0);
}

void texteen(Imprimante& imprimante, double x, double y, const std::string& texte)
{
    imprimante.placer(x, y);
    imprimante.imprimertexte(versqstring(texte));
}

// Columns are counted in average characters of the font, as the printed layouts were drawn:
// the average of the small letters, which keeps column 95 of the title list on the page
// whatever the font's own average width says.
double xcolonne(const Imprimante& imprimante, int n)
{
    // Column 1 is at x = 0, not at the left margin. The width is that of the font in force: with
    // letters averaging 100 twips, column 28 is at 2700, and a smaller font brings it nearer the
    // left.
    return (n - 1) * imprimante.largeurtexte("abcdefghijklmnopqrstuvwxyz") / 26;
}

void colonne(Imprimante& imprimante, int n, const std::string& texte)
{
    // The row is the printer's current vertical position, so texteen or placer must have set it
    // just before.
    imprimante.placer(xcolonne(imprimante, n), imprimante.positiony());
    imprimante.imprimertexte(versqstring(texte));
}

// The title list's columns: in each, the title stands as far right of the code as column 28 lies
// right of the left margin; the titles' size is lowered from 9 points until the widest chosen
// title ends before the right column and before the printable area's right edge, on any paper.
struct ColonnesTitres {
    double decalage = 0; // from a column's code to its title
    double points = 9;
};

ColonnesTitres colonnestitres(Imprimante& imprimante, const std::vector<TitreChoisi>& titres)
{
    ColonnesTitres c;
    policeimprimante(imprimante, 9, false);
    // Measured at 9 points, the size the codes are printed in, and not recomputed below: the
    // titles shrink but keep their starting point.
    c.decalage = xcolonne(imprimante, 28) - gauche;
    const double ecart = xcolonne(imprimante, 3);
    // The narrower of the two columns decides. With letters averaging 100 twips and a page 12000
    // wide, the offset is 1600 and the gap before the right column 200. The left column leaves
    // 5100 and the right one 5600, so a title may take 5100 - 1600 = 3500.
    const double place = std::min(droite - ecart - gauche, imprimante.largeurechelle() - droite) - c.decalage;
    for (;; c.points -= 0.5) {
        policeimprimante(imprimante, c.points, false);
        double plus = 0;
        for (const TitreChoisi& t : titres)
            plus = std::max(plus, imprimante.largeurtexte(versqstring(sansespaces(t.titre))));
        // Six points is the floor: the size is returned there even when a title is still wider
        // than the room, so the loop ends after seven sizes at most.
        if (plus <= place || c.points <= 6)
            return c;
    }
}

// A number that is not negative brings its own leading space, so callers join it straight to the
// word before: "niveau" and 3 give "niveau 3".
std::string avecespace(const std::string& n) { return n.empty() || n[0] == '-' ? n : " " + n; }

// The readers or the rating phrase of the list's description.
std::string phrase(const Recherche& r)
{
    if (r.critere == parlecteurs)
        return "plus de" + avecespace(std::to_string(r.nombre)) + "  lecteur" + (r.nombre > 1 ? "s" : "");
    return cp1252(u8"supérieure à") + avecespace(std::to_string(r.nombre));
}

void entetequestionnaire(Imprimante& imprimante, const Questionnaire& q, const std::string& date)
{
    // Only the first line is bold. The regular font has to be set before the next lines because
    // the columns 85, 43 and 74 are computed from it.
    policeimprimante(imprimante, 12, true);
    texteen(imprimante, gauche, 800, cp1252(u8"NORVA-LIVRES  ---  Banque d'items  ---  (") + date + ")");
    policeimprimante(imprimante, 12, false);
    texteen(imprimante, gauche, 1300, "Titre : " + q.titre);
    colonne(imprimante, 85, "Code : " + q.code);
    texteen(imprimante, gauche, 1550, "Niveau scolaire : de " + q.niveaubas + cp1252(u8" à ") + q.niveauhaut);
    colonne(imprimante, 43, "Nombre de lecteurs : " + q.lecteurs);
    colonne(imprimante, 74, cp1252(u8"Cote d'appréciation : ") + q.cote);
}

}

std::string descriptiontitres(const Recherche& r)
{
    const std::string b1 = r.debutliste;
    const std::string b2 = r.finliste;
    const std::string niveau = "Livres de niveau" + avecespace(std::to_string(r.niveaucherche));
    switch (r.critere) {
    case partitre: return cp1252(u8"Titres entre « ") + b1 + cp1252(u8" » et « ") + b2 + cp1252(u8"».");
    case parcode: return cp1252(u8"Codes entre « ") + b1 + cp1252(u8" » et « ") + b2 + cp1252(u8"».");
    case motstitre: return cp1252(u8"Titres contenant « ") + b1 + cp1252(u8" »");
    case caracterescode: return cp1252(u8"Codes contenant « ") + b1 + cp1252(u8" »");
    case parniveau:
        return niveau + cp1252(u8" dont les titres sont entre « ") + b1 + cp1252(u8" » et « ") + b2 + cp1252(u8" »");
    case parlecteurs: return niveau + " ayant " + phrase(r);
    case parappreciation: return niveau + " dont la cote est " + phrase(r);
    case sanstitre: return "Codes des livres qui n'ont pas de titre";
    case sansniveau: return "Livres qui n'ont pas de niveau scolaire";
    default: return cp1252(u8"Livres qui n'ont pas été lus");
    }
}

FinDocument imprimertitres(Imprimante& imprimante, const Recherche& r, const std::vector<TitreChoisi>& titres,
                           const std::string& date)
{
    imprimante.echelletwips();
    const std::string mot = r.critere == parlecteurs ? "Nombre" : r.critere == parappreciation ? "Cote" : "Codes";
    const std::string entete = "NORVA-LIVRES  ---  " + descriptiontitres(r) + "  ---  (" + date + ")";
    // Computed once for the whole list, so that all pages share one title size and one offset.
    const ColonnesTitres colonnes = colonnestitres(imprimante, titres);
    double y = 580;
    int c = 0;
    // Here c is the number of entries already printed and place the rank of the current one, from
    // 1. The value c % 100 gives the position on the page: 0 opens a page, 50 opens the right
    // column.
    for (std::size_t place = 1; place <= titres.size(); ++place) {
        const TitreChoisi& t = titres[place - 1];
        if (c % 100 == 0) {
            policeimprimante(imprimante, 11, true);
            texteen(imprimante, gauche, 800, entete);
            texteen(imprimante, gauche, 1300, mot);
            colonne(imprimante, 21, "Titres des livres");
            y = 1650;
        } else {
            y += 220;
        }
        if (c % 100 == 50) {
            policeimprimante(imprimante, 11, true);
            texteen(imprimante, droite, 1300, mot);
            colonne(imprimante, 73, "Titres des livres");
            y = 1650;
        }
        policeimprimante(imprimante, 9, false);
        std::string texte = ajuster(t.code, taillecode);
        // The readers are bytes 1 to 5 of the entry and the rating bytes 2 and 3. substr throws
        // when its start lies past the end, so the entry needs at least 1 or 2 bytes here.
        if (r.critere == parlecteurs)
            texte += "  " + t.entree.substr(1, 5);
        else if (r.critere == parappreciation)
            texte += "   " + t.entree.substr(2, 2);
        const bool gauchecol = c % 100 < 50;
        const double x = gauchecol ? gauche : droite;
        texteen(imprimante, x, y, texte);
        policeimprimante(imprimante, colonnes.points, false);
        texteen(imprimante, x + colonnes.decalage, y, ajuster(t.titre, tailletitre));
        ++c;
        // A full page ends; the last one needs no blank page after it.
        if (c % 100 == 0 && place < titres.size()) {
            // The number goes under a page that has just been filled, from the second on: at c =
            // 200 it is "2", 400 twips below the last row.
            if (c >= 200) {
                policeimprimante(imprimante, 9, false);
                texteen(imprimante, 6000, y + 400, std::to_string(c / 100));
            }
            imprimante.nouvellepage();
            y = 0;
        }
        // A wider gap follows each group of five: rows stand at 1650, 1870, 2090, 2310 and 2530,
        // then the sixth at 2530 + 150 + 220 = 2900. The zero set after a page change skips the
        // gap.
        if (y != 0 && place % 5 == 0)
            y += 150;
    }
    return imprimante.findocument();
}

std::vector<std::string> couperlignes(std::string_view texte, double largeur,
                                      const std::function<double(std::string_view)>& mesure)
{
    std::vector<std::string> lignes;
    std::string reste = sansespaces(texte);
    while (!reste.empty()) {
        std::size_t coupe = std::string::npos;
        if (mesure(reste) <= largeur) {
            coupe = reste.size();
        } else {
            // Spaces are tried from the right, so the first start that fits is the longest. With
            // one unit per character and a width of 10, "le petit chat noir" is too long at the
            // space at 13, fits at 8, and gives "le petit" then "chat noir". The test for a
            // position above 0 also keeps espace - 1 from wrapping around.
            for (std::size_t espace = reste.rfind(' '); espace != std::string::npos && espace > 0;
                 espace = reste.rfind(' ', espace - 1)) {
                if (mesure(std::string_view(reste).substr(0, espace)) <= largeur) {
                    coupe = espace;
                    break;
                }
            }
        }
        // The whole remainder becomes one line, even if it has later spaces. This also guarantees
        // that the loop ends, since each pass removes something.
        if (coupe == std::string::npos)
            coupe = reste.size();
        lignes.push_back(sansespaces(std::string_view(reste).substr(0, coupe)));
        reste = sansespaces(std::string_view(reste).substr(coupe));
    }
    return lignes;
}

FinDocument imprimerquestionnaire(Imprimante& imprimante, const Questionnaire& q, const std::string& date)
{
    imprimante.echelletwips();
    entetequestionnaire(imprimante, q, date);
    policeimprimante(imprimante, 12, false);
    // Measures in the printer's current font, hence the 12-point regular font set just before and
    // again after each page heading.
    const auto mesure = [&imprimante](std::string_view t) { return imprimante.largeurtexte(versqstring(t)); };
    double y = 2300;
    for (int k = 1; k <= nbslots; ++k) {
        const std::string slot = itemfiche(q.fiche, k);
        // The text before the first backslash is the question; a blank one ends the document, even
        // if later slots are filled.
        if (sansespaces(std::string_view(slot).substr(0, slot.find('\\'))).empty())
            break;
        const std::vector<std::string> champs = champsitem(slot);
        struct Ligne {
            std::string lettre;
            std::string texte;
        };
        // All the lines of an item are gathered before any is printed, so that its height is known
        // and it can move whole to the next page. An empty letter marks a line at the left margin,
        // and a single space marks the continuation of an answer.
        std::vector<Ligne> lignes{{"", "ITEM " + std::to_string(k)}};
        for (const std::string& l : couperlignes(champs[0], 9400, mesure))
            lignes.push_back({"", l});
        const char* lettres[] = {"A)", "B)", "C)", "D)"};
        for (std::size_t i = 1; i < champs.size(); ++i) {
            bool premiere = true;
            for (const std::string& l : couperlignes(champs[i], 7900, mesure)) {
                lignes.push_back({premiere ? lettres[i - 1] : " ", l});
                premiere = false;
            }
        }
        // At y = 12000, an item of 10 lines ends exactly at 14500 and stays; with 11 lines it
        // reaches 14750 and goes to a new page.
        if (y + interligne * static_cast<double>(lignes.size()) > basquestionnaire) {
            imprimante.nouvellepage();
            entetequestionnaire(imprimante, q, date);
            policeimprimante(imprimante, 12, false);
            y = 2300;
        }
        for (const Ligne& ligne : lignes) {
            // Sets the row that both colonne calls below rely on.
            imprimante.placer(gauche, y);
            if (ligne.lettre.empty()) {
                imprimante.imprimertexte(versqstring(ligne.texte));
            } else {
                if (ligne.lettre != " ")
                    colonne(imprimante, 16, ligne.lettre);
                colonne(imprimante, 20, ligne.texte);
            }
            y += interligne;
        }
        y += interligne;
    }
    return imprimante.findocument();
}

std::string datecourte()
{
    return verscp1252(QLocale().toString(Ordonnanceur::instance().aujourdhui(), QLocale::ShortFormat));
}

}
