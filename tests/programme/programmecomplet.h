#pragma once
#include "core/programme.h"
#include "platform/messages.h"
#include "platform/tache.h"

#include "support/dossiertemp.h"

#include <QSize>
#include <QWidget>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class QAction;

namespace norva::tests {

// The whole program as a class meets it: every screen registered, started in a fresh program
// folder holding every shipped file, on the virtual clock, in a main window of the screen's
// size. Boxes nobody scripted are answered and reported by `filet`.
class ProgrammeComplet : public ::testing::Test {
protected:
    ProgrammeComplet();
    ~ProgrammeComplet() override;

    // An installed program has its parameter file (learners in "eleves/"); a fresh one has none.
    void installer(const std::string& droitsmenus = "000000000000000", const std::string& enseignant = "");
    // Starts on a screen of that size in pixels and lets the title go by when `passertitre`.
    void demarrer(QSize taille = {1024, 768}, bool passertitre = true);

    void avancer(int ms);
    // Screens closed by the last action go away, as they would once the event loop turns.
    static void nettoyer();
    QWidget* ecran(const QString& nom) const;
    template <typename T = QWidget> T* controle(const QString& ecran, const QString& nom) const
    {
        QWidget* e = this->ecran(ecran);
        return e ? e->findChild<T*>(nom) : nullptr;
    }
    QAction* entree(const QString& nom) const;
    void declencher(const QString& nom) const;
    // Types text key by key into the widget, accented letters included.
    static void frapper(QWidget* w, const QString& texte);

    std::string dossiereleves() const { return dossier.chemin("eleves/"); }

    RepondeurScripte filet;
    DossierTemp dossier;
    std::unique_ptr<Programme> programme;
    int fins = 0;

private:
    QString anciendossier_;
    GestionnaireEchec ancienechec_;
};

}
