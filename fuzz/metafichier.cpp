// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture titre.wmf as the start and identification screens load it: the metafile
// played into an image of the screen's size.
#include "commun.h"

#include "platform/images.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>

namespace {

// Pictures need a display: the offscreen one, made once for the whole run.
void application()
{
    static int argc = 1;
    static char nom[] = "fuzz_metafichier";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

}

// Fontconfig, which Qt's font database loads for the text records, keeps its caches to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    application();
    const std::string chemin = norva::fuzz::ecrire("titre.wmf", norva::fuzz::octets(donnees, taille));
    norva::chargerimage(QString::fromStdString(chemin), QSize(160, 120));
    return 0;
}
