// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/commun/ecrans.h"
#include "admin/ecrans.h"
#include "core/programme.h"
#include "installation/dossierprogramme.h"
#include "learner/ecrans.h"
#include "livres/ecrans.h"
#include "platform/francais.h"
#include "platform/messages.h"
#include "platform/tache.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace {

// The files a version delivers, beside the program: installed under share/norva, or in the build
// folder's programme/. None when the program runs from elsewhere: the folder is then used as it is.
std::filesystem::path livraison()
{
    const std::filesystem::path ici = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    for (const char* relatif : {NORVA_LIVRAISON_INSTALLEE, NORVA_LIVRAISON_CONSTRUCTION})
        if (std::filesystem::is_directory(ici / relatif))
            return ici / relatif;
    return {};
}

// The program folder (the one named on the command line, else ~/Norva) made or brought up to
// date, and made the current folder, where the program finds its files.
bool entrerdossier(const QString& dossier)
{
    try {
        if (const std::filesystem::path fichiers = livraison(); !fichiers.empty())
            norva::installation::preparerdossier(fichiers, QFile::encodeName(dossier).toStdString());
        if (QDir::setCurrent(dossier))
            return true;
        norva::boitemessage(QString::fromUtf8("Le dossier «%1» est introuvable.").arg(dossier), "Message",
                            norva::Icone::avertissement, norva::Boutons::ok);
    } catch (const std::exception& erreur) {
        norva::boitemessage(QString::fromUtf8("Le dossier «%1» ne peut pas être préparé.\r\n%2")
                                .arg(dossier, QString::fromLocal8Bit(erreur.what())),
                            "Message", norva::Icone::avertissement, norva::Boutons::ok);
    }
    return false;
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    norva::parlerfrancais(application);
    const QStringList arguments = application.arguments();
    if (!entrerdossier(arguments.size() > 1 ? arguments[1] : QDir::homePath() + "/Norva"))
        return 1;
    application.setQuitOnLastWindowClosed(false);
    norva::Programme programme(norva::mesureecran());
    norva::enregistrerecranseleve(programme);
    norva::enregistrerecransgestion(programme);
    norva::enregistrerecransactivites(programme);
    norva::enregistrerecranslivres(programme);
    // An unexpected failure inside a screen ends the program in order: the learner is saved.
    norva::installergestionnaireechec([&programme](std::exception_ptr) { programme.fermerlogiciel(); });
    programme.demarrer();
    return application.exec();
}
