// SPDX-License-Identifier: GPL-3.0-or-later
// norva_livres_banque construire <sources folder> <program folder>
//
// Reads every "*.txt" source of the sources folder, in alphabetical order (which gives the
// questionnaire numbers from 0), and writes index.liv, QUESTION.000 ... and liste.liv into the
// program folder. Exits with 0 on success, 1 when a source is refused or a file cannot be written
// (the reason on the error output), 2 for a wrong command line.
#include "livres/banqueformat.h"
#include "livres/banquesource.h"
#include "livres/listelivres.h"
#include "platform/cp1252.h"
#include "platform/fichiers.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace norva;

std::string dossier(std::string chemin)
{
    if (!chemin.empty() && chemin.back() != '/')
        chemin += '/';
    return chemin;
}

bool ecrire(const std::string& chemin, const std::string& octets)
{
    if (fichiers::ecrireatomique(chemin, octets))
        return true;
    std::cerr << "Impossible d'écrire " << versutf8(chemin) << "\n";
    return false;
}

int construire(const std::string& sources, const std::string& programme)
{
    std::vector<LivreSource> livres;
    for (const auto& nom : fichiers::lister(sources, "*.txt")) {
        const auto contenu = fichiers::lire(sources + nom);
        if (!contenu) {
            std::cerr << "Impossible de lire " << versutf8(sources + nom) << "\n";
            return 1;
        }
        LectureSource lecture = lirelivresource(*contenu, versutf8(nom));
        if (!lecture.erreur.empty()) {
            std::cerr << lecture.erreur << "\n";
            return 1;
        }
        livres.push_back(std::move(lecture.livre));
    }
    const ConstructionBanque construction = construirebanque(livres);
    if (!construction.erreur.empty()) {
        std::cerr << construction.erreur << "\n";
        return 1;
    }
    const BanqueConstruite& banque = construction.banque;
    if (!fichiers::creerdossier(programme) || !ecrire(programme + std::string(nomindex), banque.index) ||
        !ecrire(programme + std::string(nomliste), banque.liste))
        return 1;
    for (std::size_t i = 0; i < banque.fichiersquestion.size(); ++i)
        if (!ecrire(programme + nomfichierquestion(static_cast<int>(i) * fichesparfichier), banque.fichiersquestion[i]))
            return 1;
    std::cout << livres.size() << " questionnaires\n";
    return 0;
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || arguments[0] != "construire") {
        std::cerr << "usage : norva_livres_banque construire <dossier des sources> <dossier du programme>\n";
        return 2;
    }
    return construire(dossier(depuisutf8(arguments[1])), dossier(depuisutf8(arguments[2])));
}
