// SPDX-License-Identifier: GPL-3.0-or-later
#include "ecrans.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace norva::tests {

// Links tests to the program's screens: one function renders a widget to a PNG, the other turns a
// name into a screen, trying the fixed list before the activity catalogue.
void sauverecran(QWidget* ecran, const QString& nom)
{
    QString dossier = qEnvironmentVariable("NORVA_SCREENS");
    if (dossier.isEmpty())
        dossier = QDir::currentPath() + "/screens";
    QDir().mkpath(dossier);
    // Pending events are handled first so the picture includes layout and changes still queued.
    QApplication::processEvents();
    ecran->grab().save(dossier + "/" + nom + ".png");
}

NomEcran ecrannomme(std::string_view nom)
{
    for (NomEcran ecran : ecrans::tous)
        if (ecran.nom() == nom)
            return ecran;
    for (const FicheActivite& activite : catalogue)
        if (activite.ecran == nom)
            return ecranactivite(activite);
    throw std::invalid_argument("no screen named " + std::string(nom));
}

}
