// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace norva {

// Chooses a French locale, makes it the default, then loads and installs Qt's catalogue for it.
// The default locale stays set even when the catalogue is missing.
bool parlerfrancais(QCoreApplication& application)
{
    const QLocale systeme = QLocale::system();
    const QLocale francais = systeme.language() == QLocale::French ? QLocale(QLocale::French, systeme.territory())
                                                                   : QLocale(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    // installTranslator does not take ownership, so the application is the parent.
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(francais, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

}
