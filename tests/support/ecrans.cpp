#include "ecrans.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace norva::tests {

void sauverecran(QWidget* ecran, const QString& nom)
{
    QString dossier = qEnvironmentVariable("NORVA_SCREENS");
    if (dossier.isEmpty())
        dossier = QDir::currentPath() + "/screens";
    QDir().mkpath(dossier);
    QApplication::processEvents();
    ecran->grab().save(dossier + "/" + nom + ".png");
}

}
