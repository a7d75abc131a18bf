// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at the sizes of the desktop's icon theme:
//   norva_iconeprogramme <icon.svg> <folder> <size>...
// writes <folder>/<size>x<size>/<name of the SVG>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Loads one SVG and renders it afresh at each requested size, so every PNG is drawn from the
// vectors rather than scaled from another. The first failed write ends the run with 1, leaving the
// sizes already written in place.
int main(int argc, char** argv)
{
    // Must come before QGuiApplication, which picks its platform when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: norva_iconeprogramme <icon.svg> <folder> <size>...\n");
        return 2;
    }
    QSvgRenderer dessin(arguments[1]);
    if (!dessin.isValid()) {
        std::fprintf(stderr, "norva_iconeprogramme: %s is not a readable SVG\n", qPrintable(arguments[1]));
        return 1;
    }
    const QString nom = QFileInfo(arguments[1]).completeBaseName() + ".png";
    for (const QString& texte : arguments.mid(3)) {
        const int taille = texte.toInt();
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        dessin.render(&peintre);
        // Painting has to be finished before the image is saved.
        peintre.end();
        const QString dossier = QString("%1/%2x%2").arg(arguments[2]).arg(taille);
        if (!QDir().mkpath(dossier) || !image.save(dossier + "/" + nom)) {
            std::fprintf(stderr, "norva_iconeprogramme: cannot write %s\n", qPrintable(dossier + "/" + nom));
            return 1;
        }
    }
    return 0;
}
