// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmecomplet.h"

#include "activities/commun/ecrans.h"
#include "admin/ecrans.h"
#include "core/mdi1.h"
#include "core/motpasse.h"
#include "learner/ecrans.h"
#include "livres/ecrans.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>

namespace norva::tests {

// Builds the whole program for a test over the data folder held by `dossier`, then drives it
// through its menu. The constructor keeps the text of "defaut" as it was at the start, so that
// reinstaller() can write it back after premiereutilisation() has removed it. The methods that
// change "defaut" and "motpasse" set the scene for a later demarrer(). entree() and declencher()
// need demarrer() first, since it creates `programme`.
ProgrammeComplet::ProgrammeComplet() : parametres_(dossier.lire("defaut"))
{
    // The questionnaire bank and the title list, beside the banks the fixture copied.
    const QDir donnees(qEnvironmentVariable("NORVA_DATA"));
    // QFile::copy never overwrites, so a file already in the folder keeps its content.
    for (const QString& nom : donnees.entryList(QDir::Files))
        QFile::copy(donnees.filePath(nom), QString::fromStdString(dossier.chemin(nom.toStdString())));
}

void ProgrammeComplet::premiereutilisation() { QFile::remove(QString::fromStdString(dossier.chemin("defaut"))); }

void ProgrammeComplet::reinstaller()
{
    dossier.ecrire("defaut", parametres_);
    QFile::remove(QString::fromStdString(dossier.chemin("motpasse")));
}

void ProgrammeComplet::droits(const std::string& droitsmenus, const std::string& enseignant)
{
    // Three lines ended by CR LF: the rights as given, the password passed through brouiller(),
    // and an empty one.
    dossier.ecrire("motpasse", droitsmenus + "\r\n" + brouiller(enseignant) + "\r\n\r\n");
}

void ProgrammeComplet::demarrer(QSize taille, bool passertitre)
{
    programme = std::make_unique<Programme>(ecranpixels(taille.width(), taille.height()));
    programme->terminer = [this] { ++fins; };
    // The four families of screens are registered before the program starts.
    enregistrerecranseleve(*programme);
    enregistrerecransgestion(*programme);
    enregistrerecransactivites(*programme);
    enregistrerecranslivres(*programme);
    programme->demarrer();
    // The main window fills a screen of that size (the test platform's own screen has another).
    programme->fenetre().setWindowState(Qt::WindowNoState);
    programme->fenetre().setGeometry(QRect(QPoint(0, 0), taille));
    QApplication::processEvents();
    if (passertitre)
        avancer(4001);
}

QAction* ProgrammeComplet::entree(const QString& nom) const
{
    return programme->fenetre().menuBar()->findChild<QAction*>(nom);
}

void ProgrammeComplet::declencher(const QString& nom) const
{
    QAction* a = entree(nom);
    // An unknown name fails the test and leaves here, before the null pointer is used.
    ASSERT_NE(a, nullptr) << nom.toStdString();
    a->trigger();
    nettoyer();
}

}
