// SPDX-License-Identifier: GPL-3.0-or-later
// norva_guide <source> <Norva.txx>: writes the teacher's guide as the program reads and prints it,
// Windows-1252 with CR LF line ends, from its readable UTF-8 source. A character the code page
// cannot hold stops the build with its line named, rather than turning into "?" in the guide.
#include "platform/cp1252.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: norva_guide <source> <Norva.txx>\n";
        return 2;
    }
    std::ifstream entree(argv[1], std::ios::binary);
    if (!entree) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string source{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
    if (source.rfind("\xEF\xBB\xBF", 0) == 0)
        source.erase(0, 3);

    std::istringstream lignes(source);
    std::string ligne;
    std::string guide;
    for (int numero = 1; std::getline(lignes, ligne); ++numero) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const std::string octets = norva::depuisutf8(ligne);
        if (norva::versutf8(octets) != ligne) {
            std::cerr << argv[1] << ":" << numero << ": a character has no Windows-1252 byte\n";
            return 1;
        }
        guide += octets + "\r\n";
    }
    std::ofstream sortie(argv[2], std::ios::binary | std::ios::trunc);
    sortie << guide;
    return sortie.good() ? 0 : 1;
}
