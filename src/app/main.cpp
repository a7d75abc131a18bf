#include "activities/commun/ecrans.h"
#include "admin/ecrans.h"
#include "core/programme.h"
#include "learner/ecrans.h"
#include "livres/ecrans.h"
#include "platform/tache.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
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
