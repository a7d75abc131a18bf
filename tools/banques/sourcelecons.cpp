// SPDX-License-Identifier: GPL-3.0-or-later
#include "sourcelecons.h"

#include "fichierssource.h"
#include "textesource.h"

#include "admin/verificationitems.h"
#include "learner/banquelecons.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace norva::banques {
namespace {

// Converts the lesson bank, one flat run of bytes, to and from a folder of text files. Building
// starts from spaces, splits each file into lessons and items, checks every item and overwrites
// its bytes in place; extraction cuts out the same places and prints them. Both directions take
// positions and widths from placee, so they agree on the layout. Bytes that lie between the areas
// go through a file of their own, so they survive a round trip too.
const char* const lettres = "ABCDEFGH";

// One source file: the activity whose locations and item rules it follows, and its lessons.
struct FichierLecons {
    const char* nom;
    // Index into lettres and nombreslecons, also handed to placerlecon and verifieritem.
    int activite;
    // First and last lesson number the file may hold, both included.
    int premiere;
    int derniere;
    const char* titre;
};

// Lessons stored at one place for two activities are written in one file only: F and H share a
// file handled as activity 5, and E keeps just the lessons that no other file holds.
const std::array<FichierLecons, 7> fichiers = {{
    {"A.txt", 0, 1, 50, "Activity A, \"Les jumeaux\""},
    {"B.txt", 1, 1, 55, "Activity B, \"Le jeu de cache-cache\""},
    {"C.txt", 2, 1, 50, "Activity C, \"Le train\""},
    {"D.txt", 3, 1, 50, "Activity D, \"La forteresse\""},
    {"E.txt", 4, 11, 15, "Activity E, \"Les quilles\", its own lessons only"},
    {"FH.txt", 5, 1, 65, "Activities F, \"Le pêcheur\", and H, \"L'avion\", which share their lessons"},
    {"G.txt", 6, 1, 45, "Activity G, \"Le tableau\""},
}};

const char* const nomintervalles = "intervalles.txt";

// Bytes of the bank that belong to no lesson: after the blocks, and after the A, B and C areas.
struct Intervalle {
    // Both bounds are included and count from 1, so a string offset is one less.
    long debut;
    long fin;
};

std::array<Intervalle, 4> intervalles()
{
    // Each gap runs from the first byte after an area, its start plus 100 bytes per lesson, to the
    // byte before the next area. An area starting at byte 1001 with 50 lessons would leave a gap
    // from byte 6001.
    return {{{debutsblocs[31] + 100L * largeurs[31], debutzonea - 1},
             {debutzonea + 100L * nombreslecons[0], debutzoneb - 1},
             {debutzoneb + 100L * nombreslecons[1], debutzonec - 1},
             {debutzonec + 100L * nombreslecons[2], debutzonede - 1}}};
}

// Fills a scratch Module11 through placerlecon, whose positionlecon, largeuritem and nbitems are
// then read by the callers. Asking it each time avoids a second copy of the layout here.
Module11 placee(int activite, int numero)
{
    Module11 g;
    g.activite = activite;
    g.numlecon = numero;
    placerlecon(g, false);
    return g;
}

std::string sansespaces(const std::string& texte)
{
    // Text made only of spaces has no first character to cut from, and substr would throw on npos.
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : sansespacesfin(texte.substr(debut));
}

std::string position(const std::string& fichier, int ligne)
{
    return "lecons/" + fichier + ":" + std::to_string(ligne) + ": ";
}

struct Lecon {
    int numero;
    // Line of the header, for messages about the lesson as a whole; each item carries its own line
    // number.
    int ligne;
    std::vector<Ligne> items;
};

std::vector<Lecon> lirelecons(const std::string& contenu, const std::string& nom)
{
    std::vector<Lecon> lecons;
    for (auto& ligne : lignes(contenu)) {
        // Only a header with nothing after its number opens a lesson: "Leçon 3" does, "Leçon 3
        // bis" is ordinary text.
        const auto tete = entete(ligne.texte, "Leçon");
        if (tete && tete->suite.empty()) {
            lecons.push_back({tete->numero, ligne.numero, {}});
        } else if (!lecons.empty()) {
            // Once a lesson is open every other line is an item, even a blank one or one starting
            // with "#"; comments belong above the first lesson.
            lecons.back().items.push_back(std::move(ligne));
        } else if (!ligne.texte.empty() && ligne.texte[0] != '#') {
            throw ErreurSource(position(nom, ligne.numero)
                               + "texte avant la première ligne « Leçon <numéro> »");
        }
    }
    // Blank lines at the end of a lesson are layout, and would otherwise count toward its item
    // limit. Blank lines between items stay, since they hold the rank of the items that follow.
    for (auto& lecon : lecons)
        while (!lecon.items.empty() && lecon.items.back().texte.empty())
            lecon.items.pop_back();
    return lecons;
}

// Where a lesson number that is not the file's own is written instead.
std::string ailleurs(const FichierLecons& f, int numero)
{
    // Only E has lessons kept in other files; for other activities, or a number E doesn't have,
    // nothing is added to the message.
    if (f.activite != 4 || numero < 1 || numero > nombreslecons[4])
        return "";
    // Two lessons are the same one when they start at the same byte of the bank, so the other
    // files are searched for that position and the first match is named.
    const long cible = placee(4, numero).positionlecon;
    for (const auto& autre : fichiers)
        for (int n = autre.premiere; n <= autre.derniere; ++n)
            if (autre.activite != 4 && placee(autre.activite, n).positionlecon == cible)
                return " ; la leçon " + std::to_string(numero) + " de E est la leçon " + std::to_string(n)
                       + " de " + std::string(1, lettres[autre.activite]) + ", dans " + autre.nom;
    return "";
}

// The bytes of one item, refused as the lesson editor would refuse it.
std::string item(const FichierLecons& f, const Module11& g, const Ligne& ligne, int numero, int rang)
{
    const std::string ou = position(f.nom, ligne.numero) + "leçon " + std::to_string(numero) + ", item "
                           + std::to_string(rang) + " : ";
    std::string octets;
    // A malformed source text is reported without its place, so the file, line, lesson and item
    // are put in front here.
    try {
        octets = depuissource(ligne.texte);
    } catch (const std::invalid_argument& e) {
        throw ErreurSource(ou + e.what());
    }
    // The limit applies to the bytes as stored, leading and trailing spaces included, so an item
    // can't spill into the next one.
    if (octets.size() > static_cast<std::size_t>(g.largeuritem))
        throw ErreurSource(ou + "compte " + std::to_string(octets.size()) + " caractères ; la leçon en admet "
                           + std::to_string(g.largeuritem) + " par item");
    // The rules are checked on the text without its outer spaces, but the bytes returned keep
    // them, so an item's leading spaces aren't lost.
    const std::string tape = sansespaces(octets);
    // An empty item is allowed and skips the rules.
    if (tape.empty())
        return octets;
    if (const auto refus = verifieritem(f.activite, tape, rang))
        throw ErreurSource(ou + pourmessage(*refus));
    // The editor stores a statement of G with its signs removed and a small letter after the point.
    if (f.activite == 6 && itemtableau(tape) != tape)
        throw ErreurSource(ou + "l'éditeur de leçons l'enregistrerait « " + pourmessage(itemtableau(tape))
                           + " » : l'écrire ainsi");
    return octets;
}

void placerlecons(std::string& banque, const FichierLecons& f, const std::string& contenu)
{
    std::set<int> vues;
    for (const auto& lecon : lirelecons(contenu, f.nom)) {
        const std::string ou = position(f.nom, lecon.ligne) + "leçon " + std::to_string(lecon.numero) + " : ";
        // Checked before placee is asked, so a file can write only to the places of its own
        // lessons.
        if (lecon.numero < f.premiere || lecon.numero > f.derniere)
            throw ErreurSource(ou + "ce fichier tient les leçons " + std::to_string(f.premiere) + " à "
                               + std::to_string(f.derniere) + ailleurs(f, lecon.numero));
        if (!vues.insert(lecon.numero).second)
            throw ErreurSource(ou + "cette leçon est déjà écrite plus haut");
        const Module11 g = placee(f.activite, lecon.numero);
        // Fewer items than the lesson holds is fine: the remaining ones stay spaces.
        if (lecon.items.size() > static_cast<std::size_t>(g.nbitems))
            throw ErreurSource(ou + "compte " + std::to_string(lecon.items.size())
                               + " items ; une leçon en a " + std::to_string(g.nbitems));
        for (std::size_t i = 0; i < lecon.items.size(); ++i) {
            const std::string octets = item(f, g, lecon.items[i], lecon.numero, static_cast<int>(i) + 1);
            // positionlecon counts from 1, hence the minus one: with position 101 and width 10,
            // the third item (i = 2) goes to offset 120. The item is no longer than its width and
            // replaces as many bytes as it has, so the bank never changes size and a short item
            // keeps the spaces already there as padding.
            banque.replace(static_cast<std::size_t>(g.positionlecon - 1) + i * g.largeuritem, octets.size(),
                           octets);
        }
    }
}

void placerintervalles(std::string& banque, const std::string& contenu)
{
    const auto zones = intervalles();
    std::set<long> vus;
    for (const auto& ligne : lignes(contenu)) {
        // Comments may stand anywhere here, as every useful line begins with "Octets".
        if (ligne.texte.empty() || ligne.texte[0] == '#')
            continue;
        const std::string ou = position(nomintervalles, ligne.numero);
        const auto tete = entete(ligne.texte, "Octets");
        // The number must be exactly the first byte of a gap; a position inside one is refused,
        // and the message lists those accepted.
        const auto debut = tete ? std::find_if(zones.begin(), zones.end(),
                                               [&](const Intervalle& i) { return i.debut == tete->numero; })
                                : zones.end();
        // A line that is no header also ends up as zones.end(), so the first test keeps tete from
        // being read when it is empty.
        if (debut == zones.end() || tete->suite.compare(0, 3, " : ") != 0) {
            std::string premiers;
            for (const auto& zone : zones)
                premiers += (premiers.empty() ? "" : ", ") + std::to_string(zone.debut);
            throw ErreurSource(ou + "une ligne « Octets <premier octet> : <texte> » est attendue, le premier octet "
                               + "étant l'un de " + premiers);
        }
        if (!vus.insert(debut->debut).second)
            throw ErreurSource(ou + "ces octets sont déjà écrits plus haut");
        std::string octets;
        try {
            // Skips the three characters of " : "; spaces after them belong to the text.
            octets = depuissource(tete->suite.substr(3));
        } catch (const std::invalid_argument& e) {
            throw ErreurSource(ou + e.what());
        }
        // Both bounds count: a gap from 201 to 210 takes 10 bytes, and one more would run into the
        // next area.
        if (static_cast<long>(octets.size()) > debut->fin - debut->debut + 1)
            throw ErreurSource(ou + "le texte dépasse l'octet " + std::to_string(debut->fin));
        banque.replace(static_cast<std::size_t>(debut->debut - 1), octets.size(), octets);
    }
}

// Item widths of a file's lessons, one line per run of lessons of the same width.
std::string largeursenclair(const FichierLecons& f)
{
    std::string texte;
    for (int n = f.premiere; n <= f.derniere;) {
        const int largeur = placee(f.activite, n).largeuritem;
        int fin = n;
        // Extends the run while the width stays the same, then the loop resumes after it. Widths
        // 20, 20, 30 for lessons 1 to 3 give "lessons 1 to 2" and "lessons 3".
        while (fin < f.derniere && placee(f.activite, fin + 1).largeuritem == largeur)
            ++fin;
        texte += "#   lessons " + std::to_string(n) + (fin > n ? " to " + std::to_string(fin) : "")
                 + ": items of at most " + std::to_string(largeur) + " characters\n";
        n = fin + 1;
    }
    return texte;
}

std::string entetelecons(const FichierLecons& f)
{
    // The first lesson's item count is printed for the whole file, while widths are listed by runs
    // because they can vary.
    const Module11 g = placee(f.activite, f.premiere);
    return "# " + std::string(f.titre) + ".\n# " + std::to_string(g.nbitems) + " items per lesson;\n"
           + largeursenclair(f)
           + "# A line \"Leçon <n>\" starts lesson n; each following line is one item, in order (a blank\n"
           + "# line is an empty item). Lessons not written here are empty. ⟦XX⟧ stands for the byte XX\n"
           + "# (hexadecimal) of an invisible character.\n";
}

std::string ligneitem(const std::string& octets)
{
    // Trailing spaces are padding that building puts back; leading ones are kept.
    std::string texte = verssource(sansespacesfin(octets));
    // An item that reads like a lesson header keeps its first letter escaped.
    const auto tete = entete(texte, "Leçon");
    // Without this, an item reading "Leçon 4" would open a new lesson when built again; with an
    // escape in place of its L it decodes to the same bytes.
    if (tete && tete->suite.empty())
        texte.replace(0, 1, echappement(static_cast<unsigned char>(texte[0])));
    return texte;
}

std::string textelecons(const std::string& banque, const FichierLecons& f)
{
    std::string texte = entetelecons(f);
    for (int n = f.premiere; n <= f.derniere; ++n) {
        const Module11 g = placee(f.activite, n);
        const std::string lecon = banque.substr(static_cast<std::size_t>(g.positionlecon - 1),
                                                static_cast<std::size_t>(g.nbitems) * g.largeuritem);
        // A lesson of spaces is left out, and building gives the same spaces back.
        if (lecon.find_first_not_of(' ') == std::string::npos)
            continue;
        std::vector<std::string> items;
        for (int i = 0; i < g.nbitems; ++i)
            items.push_back(
                ligneitem(lecon.substr(static_cast<std::size_t>(i) * g.largeuritem, g.largeuritem)));
        // Drops the empty items at the end. The loop relies on the check above: a lesson that
        // isn't all spaces has an item to stop at.
        while (items.back().empty())
            items.pop_back();
        texte += "\nLeçon " + std::to_string(n) + "\n";
        for (const auto& ligne : items)
            texte += ligne + "\n";
    }
    return texte;
}

std::string texteintervalles(const std::string& banque)
{
    std::string texte
        = "# Bytes of LECONS.LEC between its areas, which belong to no lesson and are spaces in a\n"
          "# new bank. \"Octets <first byte> : <text>\" gives the bytes from that one on.\n";
    for (const auto& i : intervalles()) {
        // Only the end is trimmed, so the text still starts at the gap's first byte; a gap of
        // spaces gets no line.
        const std::string octets = sansespacesfin(banque.substr(
            static_cast<std::size_t>(i.debut - 1), static_cast<std::size_t>(i.fin - i.debut + 1)));
        if (!octets.empty())
            texte += "Octets " + std::to_string(i.debut) + " : " + verssource(octets) + "\n";
    }
    return texte;
}

}

// Looks only for the folder, whatever it contains; an error while looking counts as no folder.
bool sourcesdelecons(const std::filesystem::path& sources)
{
    std::error_code e;
    return std::filesystem::is_directory(sources / "lecons", e);
}

std::string construirelecons(const std::filesystem::path& sources)
{
    const std::filesystem::path dossier = sources / "lecons";
    std::error_code e;
    // Refuses a stray .txt before building: lessons put in "F.txt" instead of "FH.txt" would
    // otherwise be left out without a word. Files with other extensions are ignored, and if the
    // folder is missing the loop doesn't run.
    for (std::filesystem::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        const bool connu
            = nom == nomintervalles
              || std::any_of(fichiers.begin(), fichiers.end(), [&](const auto& f) { return nom == f.nom; });
        if (it->path().extension() == ".txt" && !connu)
            throw ErreurSource("lecons/" + nom
                               + ": fichier inattendu ; les sources des leçons sont A.txt, B.txt, "
                                 "C.txt, D.txt, E.txt, FH.txt (F et H) et G.txt");
    }
    // Spaces mean empty for items, lessons and gaps alike, so a missing file simply leaves its
    // part of the bank blank.
    std::string banque(static_cast<std::size_t>(taillebanquelecons), ' ');
    for (const auto& f : fichiers)
        if (const auto contenu = lirefichier(dossier / f.nom))
            placerlecons(banque, f, *contenu);
    if (const auto contenu = lirefichier(dossier / nomintervalles))
        placerintervalles(banque, *contenu);
    return banque;
}

void extrairelecons(const std::string& banque, const std::filesystem::path& sources)
{
    // Each file is written even when the bank has no lesson for it, so its heading is there to
    // explain the format. The bank must reach its full size, as the places are cut out without a
    // check here.
    for (const auto& f : fichiers)
        ecrirefichier(sources / "lecons" / f.nom, textelecons(banque, f));
    ecrirefichier(sources / "lecons" / nomintervalles, texteintervalles(banque));
}

}
