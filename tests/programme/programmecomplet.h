// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "support/programmetest.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <string>

class QAction;

namespace norva::tests {

// The whole program as a class meets it: besides the learner's and the activities' screens,
// the management and book screens, the questionnaire bank, and a main window of the size of
// the screen it runs on.
class ProgrammeComplet : public ProgrammeTest {
protected:
    ProgrammeComplet();

    // A program never used yet: no parameter file.
    void premiereutilisation();
    // Back to the program as installed: its parameter file, no password file.
    void reinstaller();
    // The access rights of the nine management menus and the teacher's password.
    void droits(const std::string& droitsmenus, const std::string& enseignant);
    // Starts on a screen of that size in pixels; the title goes by when `passertitre`.
    void demarrer(QSize taille = {1024, 768}, bool passertitre = true);

    template <typename T = QWidget> T* controle(const char* ecran, const QString& nom) const
    {
        QWidget* e = this->ecran(ecran);
        return e ? e->findChild<T*>(nom) : nullptr;
    }
    QAction* entree(const QString& nom) const;
    void declencher(const QString& nom) const;

private:
    std::string parametres_;
};

}
