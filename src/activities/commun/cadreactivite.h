// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "activities/commun/reprise.h"
#include "platform/boiteimage.h"
#include "core/catalogue.h"
#include "platform/tache.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace norva {

class CadreActivite;
class Minuterie;
class Programme;
struct Module11;

// Indexes of the picture buttons Image5(0..3) along the edge of an activity screen.
inline constexpr int boutonquitter = 0;
inline constexpr int boutoncontinuer = 1;
inline constexpr int boutonplus = 2;  // more time
inline constexpr int boutonmoins = 3; // less time

// A timed pause of an activity screen, awaited in one of its coroutines:
//     co_await attendre(3000);
// While it runs the restart entry of the main window is off; a pause that does not take
// presses also makes the screen ignore every press and key (the quit button excepted), so
// nothing done meanwhile is taken as an answer. The screen being closed ends the coroutine
// without resuming it.
class Attente {
public:
    Attente(CadreActivite& cadre, Pause pause, bool pressions);
    Attente(const Attente&) = delete;
    Attente& operator=(const Attente&) = delete;
    ~Attente();

    bool await_ready() const noexcept { return pause_.await_ready(); }
    void await_suspend(std::coroutine_handle<> reprise);
    void await_resume() noexcept;

private:
    void finir() noexcept;

    CadreActivite* cadre_;
    Pause pause_;
    bool pressions_;
    bool encours_ = false;
};

// The frame every activity screen is built on. A screen derives from it, builds its own
// controls in its constructor in design pixels of the 640 x 443 surface (the frame grows them
// with the screen when it loads), and plays its lesson from commencer().
//
// What the frame does for every screen: the opening steps (screen code, counters, menus,
// scale, background colour), the picture buttons with their pressed look, the "Continue" button
// with its caption, its 0.1 s guard and the attention hint, the pace buttons, timed pauses, the
// closing of the results report over the screen, "&Couleurs", the end of the lesson, and the
// orderly end of the program on an unexpected failure. Help texts come from the "&Aide" menu,
// which reads `formeactive`.
//
// Timers of a screen are Minuterie children of it; pauses are its own. Closing the screen (or
// the program's end) cancels both, so nothing of a closed screen runs again: a coroutine waiting
// in a pause then ends without resuming, and the destructors of its locals must not touch the
// screen's own members.
// A timed display as those who watch the screen itself see it (benchmarks, tests): what is read,
// its display time, and whether it is about to reach the screen or to leave it.
struct AffichageMinute {
    const QWidget* lu = nullptr;
    int ms = 0;
    bool debut = true;
};
using ObservateurAffichage = std::function<void(const AffichageMinute&)>;

class CadreActivite : public QWidget {
    Q_OBJECT
public:
    // The activity's entry in the catalogue names the screen and gives the frame its flags.
    CadreActivite(Programme& programme, QWidget* zone, const FicheActivite& activite);
    ~CadreActivite() override;

    // The screen's load: common opening steps, then the screen shown and its first trial
    // (commencer). A failure ends the program in order.
    void charger();

    // "&Couleurs" has stored a new `couleurfond`: the background, the picture buttons and
    // boxes that follow it, the "Continue" caption printed again, then recolorerelements().
    // F and H keep colours of their own and are not repainted.
    Q_INVOKABLE void recolorer();

    const FicheActivite& activite() const { return activite_; }
    // Whether a timed pause is running.
    bool enpause() const { return pauses_ > 0; }
    // Picture button Image5(index), or null when the screen has none.
    BoiteImage* bouton(int index) const { return boutons_[index]; }

    // One watcher of the timed displays of every screen; returns the one it replaces.
    static ObservateurAffichage observeraffichages(ObservateurAffichage observateur);

protected:
    Programme& programme() const { return programme_; }
    Module11& g() const;

    // What a lesson of the activity can have reached; the saved state of an interrupted lesson
    // is brought within it before the first trial.
    virtual BornesReprise bornesreprise() const = 0;
    // The first trial, once the screen is shown.
    virtual void commencer() = 0;
    // A press on "Continue" was taken (the button and the hint are already hidden).
    virtual void continuer() {}
    // The screen's own repaint after a colour change (squares, bands...).
    virtual void recolorerelements() {}

    // Design pixels to screen units: positions and sizes of controls made or moved after the
    // opening (x S), and coordinates of drawings made in pixels (x S x D).
    int echelonner(double design) const;
    int pixels(double design) const;
    double points(double design) const;

    // Picture button Image5(index) at its design place, on this screen or on a coloured area
    // of it. Its background follows `couleurfond`, or keeps the area's colour when one is given.
    // Quit (0) ends the program; "Continue" (1) starts with its caption, hidden; the pace
    // buttons (2, 3) start hidden and stop the attention hint when pressed.
    BoiteImage* creerbouton(int index, QPoint place, QWidget* parent = nullptr,
                            std::optional<std::uint32_t> fond = std::nullopt);

    // Attention hint next to "Continue": the pointing picture `nom` ("Dessin5"...) at its design
    // place, blinking on `minuterie` (one of the screen's timers), its count in `compteur`
    // (the counter the activity names for it: `codeerreur`, a `compteurs` entry...).
    BoiteImage* creerindice(const QString& nom, QPoint place, Minuterie* minuterie, int& compteur,
                            QWidget* parent = nullptr);
    // Shows "Continue" with its hint: a press is taken from 0.1 s on.
    void montrercontinuer();
    // Stops the hint's timer and hides its pointer.
    void arreterindice();

    // Pace buttons, at the start of each trial: more time is offered while `temps` is below
    // `haut`, less time while above `bas`. A press moves `temps` by one step `pasvitesse`,
    // within the bounds, and hides that button until the next trial.
    void preparerrythme(double& temps, double bas, double haut);

    // Timed pauses: attendre() ignores presses meanwhile; lire() takes them (the timed readings).
    Attente attendre(int ms) { return Attente(*this, Pause(this, ms), false); }
    Attente lire(int ms) { return Attente(*this, Pause(this, ms), true); }

    // A timed display of what the child reads, awaited once the caller has made `lu` visible:
    // the screen is painted and flushed at once, and the wait runs `ms` from the moment it was
    // on screen (presses taken or not, as in lire() and attendre()). A late paint delays the end
    // of the display; it never shortens it.
    Attente afficher(const QWidget& lu, int ms, bool pressions = true);
    // The display is over once the caller has hidden what it showed (or left it shown): painted
    // and flushed; returns the seconds it really was on screen.
    double finiraffichage();

    // The lesson is over: the counters are set; opens the end-of-lesson screen and closes this
    // one. The caller returns at once.
    void finirlecon();
    // The lesson cannot be played (none of its items can be used): once the caller has returned,
    // the runner passes it over and opens the next lesson. `raison` ("elle ne donne pas assez de
    // mots différents") tells the day's results why.
    void passerlecon();
    void passerlecon(std::string raison);

    // Runs a handler under the screen's error trap: a failure ends the program in order.
    template <typename Action>
    auto protege(Action action)
    {
        return [action](auto&&... arguments) {
            try {
                action(arguments...);
            } catch (...) {
                signalerechec(std::current_exception());
            }
        };
    }

    // A click on the background while the results report lies over the screen closes it.
    // Screens that handle clicks of their own call this first; true when it closed the report.
    bool fermerbilan();
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    friend class Attente;

    void entrerpause(bool pressions);
    void sortirpause(bool pressions);
    void relacher(int index);
    void prendrecontinuer();
    void changerrythme(int sens);
    void battreindice();
    void ecrirecontinuer(Surface& surface) const;
    void fermer();

    Programme& programme_;
    const FicheActivite& activite_;
    std::array<BoiteImage*, 4> boutons_{};
    BoiteImage* indice_ = nullptr;
    Minuterie* minuterieindice_ = nullptr;
    int* compteurindice_ = nullptr;
    std::int64_t continuerdes_ = 0;
    int decalagelegende_ = 2;
    double* rythme_ = nullptr;
    double rythmebas_ = 0;
    double rythmehaut_ = 0;
    int pauses_ = 0;
    int pausesinertes_ = 0;
    bool detruit_ = false;
    bool prioritaire_ = false;
    AffichageMinute affichage_;
    std::int64_t affichagens_ = 0;
};

}
