// SPDX-License-Identifier: GPL-3.0-or-later
#include "outil.h"

#include "fichierssource.h"
#include "sourcedessins.h"
#include "sourcelecons.h"
#include "sourcesequences.h"
#include "textesource.h"

#include "learner/banquedessins.h"
#include "learner/banquelecons.h"
#include "learner/sequences.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

namespace norva::banques {
namespace {

namespace fs = std::filesystem;

// Runs the two commands that turn readable sources into banks and back. Each command gathers all
// its input in memory and only then writes, so a refusal while reading leaves the output folder as
// it was. Refusals travel as exceptions up to executer, which turns them into one line of text and
// an exit status.
const char* const usage = "Usage :\n"
                          "  norva_banques construire <dossier des sources> <dossier de sortie>\n"
                          "      écrit LECONS.LEC, SEQUENCE.LEC et DESSINS.LEC à partir de lecons/*.txt,\n"
                          "      sequences.txt et dessins.txt\n"
                          "  norva_banques extraire <dossier du logiciel> <dossier des sources>\n"
                          "      écrit les sources des trois banques du dossier du logiciel\n";

// A bank's file name and the exact number of bytes it must hold.
struct Banque {
    const char* nom;
    long taille;
};
const Banque lecons{"LECONS.LEC", taillebanquelecons};
const Banque sequences{"SEQUENCE.LEC", taillesequences};
const Banque dessins{"DESSINS.LEC", tailledessins};

void construire(const fs::path& sources, const fs::path& sortie, std::ostream& texte)
{
    // Missing sources build blank banks, so a mistyped folder would yield three empty ones; at
    // least one known source must be there.
    std::error_code e;
    if (!fs::exists(sources / "sequences.txt", e) && !fs::exists(sources / "dessins.txt", e)
        && !sourcesdelecons(sources))
        throw ErreurSource(sources.string() + " : aucune source (lecons/*.txt, sequences.txt, dessins.txt)");
    // Everything is checked before anything is written, so a refused source leaves the old banks.
    std::string l, s, d;
    try {
        l = construirelecons(sources);
        s = construiresequences(sources);
        d = construiredessins(sources);
    } catch (const ErreurSource& e) {
        // Sources name their files from the sources folder; the full path lets an editor open them.
        throw ErreurSource((sources / e.what()).string());
    }
    // Reached only when all three banks were built without an exception.
    ecrirefichier(sortie / lecons.nom, l);
    ecrirefichier(sortie / sequences.nom, s);
    ecrirefichier(sortie / dessins.nom, d);
    texte << "LECONS.LEC, SEQUENCE.LEC et DESSINS.LEC écrits dans " << sortie.string() << "\n";
}

// A bank of the program folder, its name matched without regard to case, as the program does.
std::string lirebanque(const fs::path& dossier, const Banque& banque, std::ostream& texte)
{
    // The name on disk may differ in case, so messages below quote the path found, or the expected
    // name when there is none.
    const auto chemin = fichiers::trouvernom(depuisutf8(dossier.string()), banque.nom);
    const auto octets = chemin ? fichiers::lire(*chemin) : std::nullopt;
    if (!octets)
        throw ErreurSource((dossier / banque.nom).string() + " : fichier absent ou illisible");
    // The extractors cut records at fixed offsets, which a shorter bank wouldn't cover.
    if (static_cast<long>(octets->size()) < banque.taille)
        throw ErreurSource(versutf8(*chemin) + " : " + std::to_string(octets->size()) + " octets au lieu de "
                           + std::to_string(banque.taille));
    // A longer bank is accepted with a notice, as the places read lie before the tail.
    if (static_cast<long>(octets->size()) > banque.taille)
        texte << versutf8(*chemin) << " : les " << octets->size() - banque.taille
              << " octets après la fin de la banque ne sont pas extraits\n";
    return *octets;
}

void extraire(const fs::path& programme, const fs::path& sources, std::ostream& texte)
{
    // All three are read and measured before the first source is written, so one bad bank leaves
    // existing sources untouched.
    const std::string l = lirebanque(programme, lecons, texte);
    const std::string s = lirebanque(programme, sequences, texte);
    const std::string d = lirebanque(programme, dessins, texte);
    extrairelecons(l, sources);
    extrairesequences(s, sources);
    extrairedessins(d, sources);
    texte << "Sources écrites dans " << sources.string() << "\n";
}

}

int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs)
{
    // A command and two folders, as in "construire src out"; anything else prints the usage
    // without touching the disk.
    if (arguments.size() != 3 || (arguments[0] != "construire" && arguments[0] != "extraire")) {
        erreurs << usage;
        return 2;
    }
    try {
        if (arguments[0] == "construire")
            construire(arguments[1], arguments[2], sortie);
        else
            extraire(arguments[1], arguments[2], sortie);
    } catch (const std::exception& e) {
        erreurs << "norva_banques : " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}
