// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcedessins.h"

#include "fichierssource.h"
#include "textesource.h"

#include "learner/banquedessins.h"

#include <set>

namespace norva::banques {
namespace {

// Converts the drawing bank to and from dessins.txt. Building starts from a bank of spaces, reads
// a header and then its rows, and copies a drawing into its fixed place once its last row is in.
// Extraction walks the same places in order and writes those that aren't blank. A number fixes a
// drawing's place, so the source may list drawings in any order.
const char* const nomfichier = "dessins.txt";
// An empty cell of a written drawing is stored as this character, while a drawing left out stays
// spaces; a drawing made only of "." is therefore not blank and comes back on extraction.
constexpr char videstocke = '0';

std::string position(int ligne) { return std::string(nomfichier) + ":" + std::to_string(ligne) + ": "; }

// One row: "1" and "." for the cells, "⟦XX⟧" for any other byte a bank may hold there.
std::string rangee(const std::string& texte, const std::string& ou)
{
    // Counts stored bytes, not source characters: an escape such as ⟦41⟧ takes several characters
    // but fills one cell.
    std::string octets;
    for (std::size_t i = 0; i < texte.size();) {
        if (texte[i] == '1' || texte[i] == '.') {
            octets += texte[i] == '1' ? '1' : videstocke;
            ++i;
            continue;
        }
        const auto octet = lireechappement(texte, i);
        if (!octet)
            throw ErreurSource(
                ou + "une rangée n'a que des « 1 » (cellule du dessin) et des « . » (cellule vide)");
        octets += static_cast<char>(*octet);
        i += longueurechappement;
    }
    if (octets.size() != static_cast<std::size_t>(colonnesdessin))
        throw ErreurSource(ou + "la rangée compte " + std::to_string(octets.size()) + " cellules au lieu de "
                           + std::to_string(colonnesdessin));
    return octets;
}

// Reverse of rangee: a line break follows every 21st byte, so 105 bytes give five rows.
std::string textedessin(const std::string& enregistrement)
{
    std::string texte;
    for (std::size_t i = 0; i < enregistrement.size(); ++i) {
        const char c = enregistrement[i];
        texte += c == '1' ? "1" : c == videstocke ? "." : echappement(static_cast<unsigned char>(c));
        if ((i + 1) % colonnesdessin == 0)
            texte += "\n";
    }
    return texte;
}

}

std::string construiredessins(const std::filesystem::path& sources)
{
    std::string banque(static_cast<std::size_t>(tailledessins), ' ');
    const auto contenu = lirefichier(sources / nomfichier);
    if (!contenu)
        return banque;
    // Numbers already met, so that a second "Dessin 4" is refused rather than overwriting the
    // first.
    std::set<int> vus;
    int courant = -1;
    std::string dessin;
    int ligneentete = 0;
    for (const auto& ligne : lignes(*contenu)) {
        const std::string ou = position(ligne.numero);
        // Until the drawing is complete each line is taken as a row, so a blank or "#" line inside
        // it is refused for its content or its cell count.
        if (courant >= 0 && dessin.size() < static_cast<std::size_t>(largeurdessin)) {
            dessin += rangee(ligne.texte, ou + "dessin " + std::to_string(courant) + " : ");
            // Drawing r starts at r times the record length: with 105 bytes each, drawing 2 goes
            // to offset 210. The replaced length equals the new one, so the bank keeps its size.
            if (dessin.size() == static_cast<std::size_t>(largeurdessin))
                banque.replace(static_cast<std::size_t>(courant) * largeurdessin, dessin.size(), dessin);
            continue;
        }
        if (const auto tete = entete(ligne.texte, "Dessin")) {
            if (tete->numero >= nombredessins)
                throw ErreurSource(ou + "les dessins vont de 0 à " + std::to_string(nombredessins - 1));
            // The name after " : " is only for the reader and is not stored.
            if (!tete->suite.empty() && tete->suite.compare(0, 3, " : ") != 0)
                throw ErreurSource(
                    ou + "une ligne « Dessin <numéro> » ou « Dessin <numéro> : <nom> » est attendue");
            if (!vus.insert(tete->numero).second)
                throw ErreurSource(ou + "le dessin " + std::to_string(tete->numero)
                                   + " est déjà écrit plus haut");
            courant = tete->numero;
            ligneentete = ligne.numero;
            dessin.clear();
            continue;
        }
        // Blank lines may separate drawings, but "#" comments are accepted only before the first
        // header.
        if (ligne.texte.empty() || (courant < 0 && ligne.texte[0] == '#'))
            continue;
        throw ErreurSource(ou
                           + (courant < 0
                                  ? "texte avant la première ligne « Dessin <numéro> »"
                                  : "une ligne « Dessin <numéro> » est attendue après les cinq rangées"));
    }
    // The file ended in the middle of a drawing; the message points to its header, as there is no
    // faulty row to show.
    if (courant >= 0 && dessin.size() < static_cast<std::size_t>(largeurdessin))
        throw ErreurSource(position(ligneentete) + "dessin " + std::to_string(courant) + " : il lui faut "
                           + std::to_string(rangeesdessin) + " rangées");
    return banque;
}

void extrairedessins(const std::string& banque, const std::filesystem::path& sources)
{
    std::string texte
        = "# Drawings of activity G (DESSINS.LEC); lesson n of G fills drawing n mod 27.\n"
          "# A line \"Dessin <r>\" (0 to 26), optionally followed by \" : <name>\", starts drawing r; the\n"
          "# five following lines are its rows, 21 cells each: \"1\" a cell of the drawing, \".\" an empty\n"
          "# cell. Drawings not written here are blank. ⟦XX⟧ stands for any other byte XX (hexadecimal).\n";
    for (int r = 0; r < nombredessins; ++r) {
        const std::string enregistrement
            = banque.substr(static_cast<std::size_t>(r) * largeurdessin, largeurdessin);
        // A record of spaces needs no text, because building leaves an unwritten drawing as
        // spaces.
        if (enregistrement.find_first_not_of(' ') != std::string::npos)
            texte += "\nDessin " + std::to_string(r) + "\n" + textedessin(enregistrement);
    }
    ecrirefichier(sources / nomfichier, texte);
}

}
