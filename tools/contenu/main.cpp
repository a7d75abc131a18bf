// SPDX-License-Identifier: GPL-3.0-or-later
#include "mesurecontenu.h"

#include <fstream>
#include <iostream>

// norva_contenu <program folder> <report file>: writes the content report of the folder's lesson
// bank; exits with 1 when a lesson the program ships is not playable, so that no build ships one.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage : norva_contenu <dossier du programme> <rapport>\n";
        return 2;
    }
    const auto rapport = norva::contenu::rapportcontenu(argv[1]);
    std::ofstream sortie(argv[2], std::ios::binary);
    sortie << rapport.texte;
    if (!sortie.flush()) {
        std::cerr << argv[2] << " : le rapport ne peut pas être écrit\n";
        return 1;
    }
    if (rapport.absentes.empty())
        return 0;
    std::cerr << "Leçons livrées que le programme ne peut pas jouer (les cinq premiers items sont requis) :";
    for (const auto& lecons : rapport.absentes)
        std::cerr << ' ' << lecons;
    std::cerr << "\n";
    return 1;
}
