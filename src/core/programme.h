// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/echelle.h"
#include "core/module11.h"
#include "core/nomsecrans.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace norva {

class MDI1;

// The running program: its shared state, its main window and the screens it can open. Screens
// open one another by name through it, so a screen that is not built yet is simply absent.
class Programme : public QObject {
    Q_OBJECT
public:
    using Fabrique = std::function<QWidget*(Programme&, QWidget* zone)>;

    explicit Programme(const MesureEcran& mesure);
    ~Programme() override;

    Module11 g;

    MDI1& fenetre() const { return *fenetre_; }

    void enregistrerecran(NomEcran nom, Fabrique fabrique);
    // Loads the named screen into the main window; null when the program has no such screen.
    QWidget* ouvrirecran(NomEcran nom);
    // Whether the program has a screen of that name to open.
    bool possede(NomEcran nom) const;

    // Start-up: scale factors, optional switch to 640 x 480, main window, start screen.
    void demarrer();
    // The global initialisation: state, then the font of the lesson texts.
    void initialiser();
    // Switches the display to width x height when the marker file "tail640.oui" allows it.
    void changerecran(int largeur, int hauteur);
    // Orderly end: saves the learner, restores the display and ends. Callers return at once.
    void fermerlogiciel();
    // Saves, forgets the access level and the run, closes every screen and starts again.
    void redemarrer();
    bool enfin() const { return enfin_; }

    // What ending means: the application's exit by default; tests record it instead.
    std::function<void()> terminer;
    // The display switch: the platform's by default; tests stand in for a display that accepts.
    std::function<bool(int largeur, int hauteur)> changeraffichage;

    // Writes the learner file when there is a learner whose results must be saved; a failed
    // write offers Retry and Cancel.
    void enregistrereleve();

    // The learner file and the day summary belong to the learner library, which plugs them in
    // when it registers its screens; without them there is no learner to save or summarise.
    std::function<void(Module11&, const std::string& chemin,
                       const std::function<bool(const std::string& message)>& reessayer)>
        ecrirefiche;
    std::function<void(Module11&)> bilanjour;
    // The import of the questionnaires waiting in the program folder belongs to the questionnaire
    // library, which plugs it in: it gives each progress line to `progression` and returns the
    // message to show at its end (empty when there is nothing to say).
    std::function<std::string(Module11&, const std::function<void(const std::string&)>& progression)>
        importerquestionnaires;

private:
    void arreterecrans();
    void fermerecrans();

    MesureEcran mesure_;
    // Declared before the window, whose menus ask which screens exist while it is built.
    std::map<NomEcran, Fabrique> fabriques_;
    bool enfin_ = false;
    std::unique_ptr<MDI1> fenetre_;
};

}
