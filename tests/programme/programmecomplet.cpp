#include "programmecomplet.h"

#include "activities/ecrans.h"
#include "admin/ecrans.h"
#include "core/mdi1.h"
#include "core/motpasse.h"
#include "learner/ecrans.h"
#include "livres/ecrans.h"
#include "platform/ordonnanceur.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>

#include <filesystem>

namespace norva::tests {

ProgrammeComplet::ProgrammeComplet() : anciendossier_(QDir::currentPath())
{
    const QDir donnees(qEnvironmentVariable("NORVA_DATA"));
    for (const QString& nom : donnees.entryList(QDir::Files))
        QFile::copy(donnees.filePath(nom), QString::fromStdString(dossier.chemin(nom.toStdString())));
    QDir::setCurrent(QString::fromStdString(dossier.chemin()));
    Ordonnanceur::instance().horlogevirtuelle(true);
    ancienechec_ = installergestionnaireechec([this](std::exception_ptr) {
        if (programme)
            programme->fermerlogiciel();
    });
}

ProgrammeComplet::~ProgrammeComplet()
{
    programme.reset();
    nettoyer();
    Ordonnanceur::instance().vider();
    Ordonnanceur::instance().horlogevirtuelle(false);
    installergestionnaireechec(std::move(ancienechec_));
    QDir::setCurrent(anciendossier_);
}

void ProgrammeComplet::installer(const std::string& droitsmenus, const std::string& enseignant)
{
    std::filesystem::create_directory(dossiereleves());
    dossier.ecrire("defaut", dossiereleves() + "\r-1 \r-1 \r 1 \r 0 \r 1 \r 0 \r-1 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n");
    dossier.ecrire("motpasse", droitsmenus + "\r\n" + brouiller(enseignant) + "\r\n\r\n");
}

void ProgrammeComplet::demarrer(QSize taille, bool passertitre)
{
    programme = std::make_unique<Programme>(
        MesureEcran{taille.width() * 15.0, taille.height() * 15.0, 15, 15});
    programme->terminer = [this] { ++fins; };
    enregistrerecranseleve(*programme);
    enregistrerecransgestion(*programme);
    enregistrerecransactivites(*programme);
    enregistrerecranslivres(*programme);
    programme->demarrer();
    // The main window fills a screen of that size.
    programme->fenetre().setGeometry(QRect(QPoint(0, 0), taille));
    QApplication::processEvents();
    if (passertitre)
        avancer(4001);
}

void ProgrammeComplet::avancer(int ms)
{
    Ordonnanceur::instance().avancer(ms);
    nettoyer();
}

void ProgrammeComplet::nettoyer() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QWidget* ProgrammeComplet::ecran(const QString& nom) const { return programme->fenetre().ecran(nom); }

QAction* ProgrammeComplet::entree(const QString& nom) const
{
    return programme->fenetre().menuBar()->findChild<QAction*>(nom);
}

void ProgrammeComplet::declencher(const QString& nom) const
{
    QAction* a = entree(nom);
    ASSERT_NE(a, nullptr) << nom.toStdString();
    a->trigger();
    nettoyer();
}

void ProgrammeComplet::frapper(QWidget* w, const QString& texte)
{
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

}
