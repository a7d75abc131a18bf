// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "admin/ecrans.h"
#include "core/mdi1.h"
#include "core/menus.h"
#include "learner/ecrans.h"

#include "support/ecrans.h"
#include "support/programmetest.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace norva::tests {

// The program started as at school with its management screens, on the identification screen;
// the guide of the build is in the program folder.
class GestionTest : public ProgrammeTest {
protected:
    GestionTest()
    {
        QFile::copy(qEnvironmentVariable("NORVA_DATA") + "/Norva.txx", QString::fromStdString(dossier.chemin("Norva.txx")));
    }

    void demarrer(const MesureEcran& mesure = ecranpixels(640, 480))
    {
        programme = std::make_unique<Programme>(mesure);
        programme->terminer = [this] { ++fins; };
        enregistrerecranseleve(*programme);
        enregistrerecransgestion(*programme);
        programme->demarrer();
        // Focus moves only in the active window.
        programme->fenetre().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&programme->fenetre()));
        avancer(4001);
        ASSERT_NE(ecran(ecrans::identification.nom()), nullptr);
    }

    // Chooses a menu entry as the teacher does, then lets the opened screen's first tick pass.
    void choisir(QAction* entree)
    {
        ASSERT_TRUE(entree->isEnabled()) << entree->objectName().toStdString();
        entree->trigger();
        avancer(1);
    }

    const Menus& menus() const { return programme->fenetre().menus(); }

    template <typename T = QWidget> T* controle(const char* ecrannom, const QString& nom) const
    {
        QWidget* e = ecran(ecrannom);
        return e ? e->findChild<T*>(nom) : nullptr;
    }
};

}
