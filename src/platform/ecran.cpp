// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ecran.h"

#include <QGuiApplication>
#include <QScreen>

namespace norva {
namespace {

std::optional<MesureEcran>& mesureimposee()
{
    static std::optional<MesureEcran> mesure;
    return mesure;
}

constexpr double twipsparpouce = 1440.0;

}

MesureEcran mesureecran()
{
    if (mesureimposee())
        return *mesureimposee();
    MesureEcran mesure;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return mesure;
    // Geometry and logical DPI are both in the toolkit's pixels, the units widgets are laid
    // out in, so a high-DPI factor applied by the toolkit is not counted twice.
    mesure.twipsparpixelx = twipsparpouce / ecran->logicalDotsPerInchX();
    mesure.twipsparpixely = twipsparpouce / ecran->logicalDotsPerInchY();
    mesure.largeurtwips = ecran->geometry().width() * mesure.twipsparpixelx;
    mesure.hauteurtwips = ecran->geometry().height() * mesure.twipsparpixely;
    return mesure;
}

void imposermesureecran(std::optional<MesureEcran> mesure) { mesureimposee() = mesure; }

}
