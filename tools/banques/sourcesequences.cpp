// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcesequences.h"

#include "fichierssource.h"
#include "textesource.h"

#include "learner/banquelecons.h"
#include "learner/sequences.h"

#include <algorithm>
#include <optional>
#include <set>

namespace norva::banques {
namespace {

// Converts the sequence file both ways between its fixed-width bytes and the text of
// sequences.txt. Building starts from a block of spaces and overwrites parts of it in place: a
// title as soon as its header line is read, the lesson codes once the next header or the end of
// the text closes the sequence. Extraction walks the title slots in order, skips the blank ones
// and falls back to raw bytes for a record that codes cannot reproduce. Both directions share one
// syntax, so a change to one needs its counterpart in the other.
const char* const nomfichier = "sequences.txt";
// Slots 33 to 40 of the title table exist in the file but no sequence uses them.
constexpr int emplacementstitres = largeurtitres / largeurtitre;
// Shapes the extracted text only; a build adds up a sequence's codes however they are split into
// lines.
constexpr int codesparligne = 20;

std::string position(int ligne) { return std::string(nomfichier) + ":" + std::to_string(ligne) + ": "; }

// An empty string counts as blank too, which extrairesequences relies on for the slots without a
// record.
bool blanc(const std::string& texte) { return texte.find_first_not_of(' ') == std::string::npos; }

// depuissource knows nothing of files or lines, so its error is rethrown here with the place `ou`
// in front.
std::string decoder(const std::string& texte, const std::string& ou)
{
    try {
        return depuissource(texte);
    } catch (const std::invalid_argument& e) {
        throw ErreurSource(ou + e.what());
    }
}

// The title after "Séquence <n>", written " : <title>"; surrounding spaces are not part of it.
std::string titre(const std::string& suite, const std::string& ou)
{
    if (suite.empty())
        return {};
    if (suite.compare(0, 2, " :") != 0)
        throw ErreurSource(ou + "une ligne « Séquence <numéro> : <titre> » est attendue");
    const std::string texte = suite.substr(2);
    const auto debut = texte.find_first_not_of(' ');
    // The title is decoded before it is measured, so an accented letter or an escape counts as the
    // one byte it takes in the slot. A space escaped at the start survives, because the trimming
    // happens before decoding.
    const std::string octets = debut == std::string::npos ? "" : decoder(texte.substr(debut), ou);
    if (octets.size() > static_cast<std::size_t>(largeurtitre))
        throw ErreurSource(ou + "le titre compte " + std::to_string(octets.size())
                           + " caractères ; il en admet " + std::to_string(largeurtitre));
    return octets;
}

// Every word of a code line must be a lesson: its activity letter and a number in its range.
// Returns the number of codes.
int verifiercodes(const std::string& ligne, const std::string& ou)
{
    int compte = 0;
    std::size_t i = 0;
    while ((i = ligne.find_first_not_of(' ', i)) != std::string::npos) {
        // The last word has no space after it: find then gives npos, and min brings the end back
        // to the line's length.
        const std::size_t fin = std::min(ligne.find(' ', i), ligne.size());
        const std::string mot = ligne.substr(i, fin - i);
        i = fin;
        // At most three digits follow the letter, so the stoi below cannot overflow.
        const bool forme = mot.size() >= 2 && mot.size() <= 4 && mot[0] >= 'A' && mot[0] <= 'H'
                           && mot.find_first_not_of("0123456789", 1) == std::string::npos;
        if (!forme)
            throw ErreurSource(ou + "« " + mot
                               + " » n'est pas un code de leçon (la lettre de l'activité, A à H, "
                                 "suivie du numéro de la leçon, comme A10)");
        const int numero = std::stoi(mot.substr(1));
        const int nombre = nombreslecons[mot[0] - 'A'];
        if (numero < 1 || numero > nombre)
            throw ErreurSource(ou + "« " + mot + " » n'existe pas : l'activité " + mot[0]
                               + " compte les leçons 1 à " + std::to_string(nombre));
        ++compte;
    }
    return compte;
}

// The sequence being read, kept open from its header line until terminer stores it.
struct Sequence {
    int numero;
    // Place of the header line, for mistakes that concern the sequence as a whole rather than one
    // of its lines.
    std::string ou;
    std::string codes;
    int compte = 0;
    // Set once an "Octets : " line has put the record's bytes into the file; terminer then leaves
    // them alone.
    bool brut = false;
};

void terminer(std::string& fichier, const Sequence& s)
{
    // A sequence without codes keeps the spaces the file was filled with. Slots 33 to 40 also
    // leave here, since their code lines are refused, so positionsequence is not asked for a
    // record they lack.
    if (s.brut || s.codes.empty())
        return;
    if (s.compte > largeurenregistrement / 2)
        throw ErreurSource(s.ou + std::to_string(s.compte) + " leçons ; une séquence en compte 400 au plus");
    const std::string enregistrement = enregistrementsequence(s.codes);
    // positionsequence counts from 1, hence the - 1. As many bytes are replaced as are written, so
    // the records behind do not shift.
    fichier.replace(static_cast<std::size_t>(positionsequence(s.numero) - 1), enregistrement.size(),
                    enregistrement);
}

// Leading spaces are written as escapes because titre drops plain ones: a slot holding "  AB"
// gives "⟦20⟧⟦20⟧AB". A blank slot gives an empty text.
std::string textetitre(const std::string& slot)
{
    std::string texte = sansespacesfin(slot);
    const std::size_t espaces = std::min(texte.find_first_not_of(' '), texte.size());
    std::string debut;
    for (std::size_t i = 0; i < espaces; ++i)
        debut += echappement(' ');
    return debut + verssource(texte.substr(espaces));
}

std::string textecodes(const std::string& enregistrement)
{
    // Codes are written only if encoding them again gives the very same record; otherwise the
    // bytes themselves are kept, so that a rebuild loses nothing. The trailing spaces can go, as a
    // build starts from spaces.
    if (enregistrementsequence(textesequence(enregistrement)) != enregistrement)
        return "Octets : " + verssource(sansespacesfin(enregistrement)) + "\n";
    std::string texte;
    const std::string codes = textesequence(enregistrement);
    int compte = 0;
    for (std::size_t i = 0; i < codes.size();) {
        const std::size_t fin = codes.find(' ', i);
        // A line ends after every twentieth code: 45 codes make lines of 20, 20 and 5.
        texte += codes.substr(i, fin - i) + (++compte % codesparligne == 0 ? "\n" : " ");
        i = fin + 1;
    }
    texte = sansespacesfin(texte);
    // After exactly 20 codes the text already ends with a line break; after 21 it ended with a
    // space, dropped above, and needs one.
    return texte.empty() || texte.back() == '\n' ? texte : texte + "\n";
}

}

std::string construiresequences(const std::filesystem::path& sources)
{
    // The size is settled here: every later write replaces bytes in place, and whatever no line
    // fills stays a space.
    std::string fichier(static_cast<std::size_t>(taillesequences), ' ');
    const auto contenu = lirefichier(sources / nomfichier);
    if (!contenu)
        return fichier;
    std::set<int> vues;
    std::optional<Sequence> courante;
    for (const auto& ligne : lignes(*contenu)) {
        const std::string ou = position(ligne.numero);
        // A header closes the sequence before it, which is when its total of lessons is known.
        if (const auto tete = entete(ligne.texte, "Séquence")) {
            if (courante)
                terminer(fichier, *courante);
            const int n = tete->numero;
            // Numbers 33 to 40 pass, so that a title extracted from those slots can be built
            // again; only lines below such a header are refused.
            if (n < 1 || n > emplacementstitres)
                throw ErreurSource(ou + "les séquences vont de 1 à " + std::to_string(nombresequences));
            // A second header would write over the first one's title, and a shorter title would
            // leave the end of the longer one showing.
            if (!vues.insert(n).second)
                throw ErreurSource(ou + "la séquence " + std::to_string(n) + " est déjà écrite plus haut");
            const std::string t = titre(tete->suite, ou);
            // Slot n begins at 25 * (n - 1), so title 3 goes to offset 50; a title under 25 bytes
            // keeps the spaces behind it.
            fichier.replace(static_cast<std::size_t>(largeurtitre) * (n - 1), t.size(), t);
            courante = Sequence{n, ou + "séquence " + std::to_string(n) + " : ", "", 0, false};
            continue;
        }
        // "#" opens a comment only before the first header; further down such a line is read as
        // lesson codes and refused.
        if (ligne.texte.empty() || (!courante && ligne.texte[0] == '#'))
            continue;
        if (!courante)
            throw ErreurSource(ou + "texte avant la première ligne « Séquence <numéro> : <titre> »");
        const std::string lieu = ou + "séquence " + std::to_string(courante->numero) + " : ";
        if (courante->numero > nombresequences)
            throw ErreurSource(lieu + "les emplacements 33 à 40 n'ont qu'un titre");
        if (courante->brut)
            throw ErreurSource(lieu + "rien ne suit une ligne « Octets : »");
        if (ligne.texte.compare(0, 9, "Octets : ") == 0) {
            if (!courante->codes.empty())
                throw ErreurSource(lieu + "une ligne « Octets : » remplace les codes de leçons");
            const std::string octets = decoder(ligne.texte.substr(9), lieu);
            if (octets.size() > static_cast<std::size_t>(largeurenregistrement))
                throw ErreurSource(lieu + "plus de 800 octets");
            fichier.replace(static_cast<std::size_t>(positionsequence(courante->numero) - 1), octets.size(),
                            octets);
            courante->brut = true;
            continue;
        }
        courante->compte += verifiercodes(ligne.texte, lieu);
        // The added space keeps the last code of this line apart from the first of the next.
        courante->codes += ligne.texte + " ";
    }
    if (courante)
        terminer(fichier, *courante);
    return fichier;
}

void extrairesequences(const std::string& fichier, const std::filesystem::path& sources)
{
    std::string texte
        = "# Lesson sequences (SEQUENCE.LEC). A line \"Séquence <n> : <title>\" starts sequence n (1 to 32;\n"
          "# title at most 25 characters); the following lines hold its lessons in order, each the\n"
          "# activity letter followed by the lesson number (A10 B20 C18 D50), 400 at most.\n"
          "# ⟦XX⟧ stands for the byte XX (hexadecimal) of an invisible character.\n";
    for (int n = 1; n <= emplacementstitres; ++n) {
        const std::string slot
            = fichier.substr(static_cast<std::size_t>(largeurtitre) * (n - 1), largeurtitre);
        const std::string enregistrement
            = n <= nombresequences
                  ? fichier.substr(static_cast<std::size_t>(positionsequence(n) - 1), largeurenregistrement)
                  : std::string();
        // A slot is written if either half holds something, so a record without a title still gets
        // its header, "Séquence 5 :", which titre reads back as an empty title.
        if (blanc(slot) && blanc(enregistrement))
            continue;
        const std::string t = textetitre(slot);
        texte += "\nSéquence " + std::to_string(n) + " :" + (t.empty() ? "" : " " + t) + "\n";
        if (!blanc(enregistrement))
            texte += textecodes(enregistrement);
    }
    ecrirefichier(sources / nomfichier, texte);
}

}
