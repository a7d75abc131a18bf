// SPDX-License-Identifier: GPL-3.0-or-later
#include "icones/ico.h"
#include "icones/rendu.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <fstream>
#include <iostream>

// Draws each stock picture, given as an SVG file whose name starts with its three-digit number,
// into <output folder>/<number>.ico.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: norva_icones <output folder> <NNN-name.svg>...\n";
        return 2;
    }
    // The platform plugin is chosen while QGuiApplication is being built, so the variable has to
    // be set before that line. Offscreen lets the tool run without a display, and a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::string sortie = argv[1];
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const auto pixels = norva::ico::rendreicone(source);
        if (!pixels) {
            std::cerr << "norva_icones: " << argv[i] << " is not a readable SVG picture\n";
            return 1;
        }
        const auto octets = norva::ico::ecrireico(*pixels);
        // 007-chat.svg becomes 007.ico, so of two sources sharing a number the later one
        // overwrites the earlier.
        const std::string chemin = sortie + "/" + QFileInfo(source).fileName().left(3).toStdString() + ".ico";
        std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
        fichier.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
        // Closing flushes the buffer, so the test below catches a late write error as well as a
        // failed open.
        fichier.close();
        if (!fichier) {
            std::cerr << "norva_icones: cannot write " << chemin << "\n";
            return 1;
        }
    }
    return 0;
}
