// SPDX-License-Identifier: GPL-3.0-or-later
#include "titre/dessintitre.h"

#include <fstream>
#include <iostream>

// Writes the title picture to the path given as the only argument.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: norva_titre <titre.wmf>\n";
        return 2;
    }
    const auto octets = norva::dessintitre();
    std::ofstream fichier(argv[1], std::ios::binary | std::ios::trunc);
    fichier.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    fichier.close();
    if (!fichier) {
        std::cerr << "norva_titre: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
