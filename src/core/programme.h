#pragma once
#include "core/echelle.h"
#include "core/module11.h"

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

    void enregistrerecran(const std::string& nom, Fabrique fabrique);
    // Loads the named screen into the main window; null when the program has no such screen.
    QWidget* ouvrirecran(const std::string& nom);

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

private:
    void fermerecrans();
    void enregistrereleve();

    MesureEcran mesure_;
    std::unique_ptr<MDI1> fenetre_;
    std::map<std::string, Fabrique> fabriques_;
    bool enfin_ = false;
};

}
