// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

class QObject;
class QTimer;

namespace norva {

// The one owner of every timer, pause and clock reading of the program. Events are one-shot
// actions run on the user-interface thread, in due order, those due together in the order they
// were programmed; an event dies with its owner. The clock is real by default; tests switch to a
// virtual clock that moves only when told, jumping from one due event to the next at once.
class Ordonnanceur {
public:
    static Ordonnanceur& instance();

    Ordonnanceur(const Ordonnanceur&) = delete;
    Ordonnanceur& operator=(const Ordonnanceur&) = delete;

    // Monotonic milliseconds, with no meaning of their own but differences.
    std::int64_t maintenantms() const;
    std::int64_t maintenantns() const;
    // Wall clock: seconds since midnight with fractions, and today's date.
    double secondesdepuisminuit() const;
    QDate aujourdhui() const;

    // Runs action once, delaims from now (a negative delay counts as 0), never from within this
    // call. A non-null owner cancels the event when destroyed. Returns the event's id (> 0).
    int programmer(std::int64_t delaims, QObject* proprietaire, std::function<void()> action);
    // The same at an instant of maintenantns(): a timed display counts from the moment it was
    // seen, to the nanosecond, not from a rounded millisecond.
    int programmerpour(std::int64_t echeancens, QObject* proprietaire, std::function<void()> action);
    // Unknown or already-run ids are ignored.
    void annuler(int id);
    void annulertout(QObject* proprietaire);
    // Cancels every pending event, whatever its owner (a test's clean slate).
    void vider();
    bool programme(int id) const;
    std::size_t enattente() const;

    // Switching keeps each pending event's remaining delay. The virtual wall clock starts at
    // the real date and time of the switch.
    void horlogevirtuelle(bool virtuelle);
    bool estvirtuelle() const;
    // Virtual clock only: the wall clock reads this date and time now, and moves with the clock.
    void fixerdateheure(const QDateTime& dateheure);
    // Virtual clock only: moves time on by ms, running every event due within that span in due
    // order; time stands at each event's due moment while it runs. Refused (std::logic_error)
    // from inside an event; zero-delay events that never let time move end in std::runtime_error.
    void avancer(std::int64_t ms);
    // Virtual clock only: runs events until none is pending or the next lies beyond limitems
    // from now (a repeating timer never lets the queue empty). True when none is left pending.
    bool avancerjusquauvide(std::int64_t limitems = 3'600'000);
    // Virtual clock only: the code now running takes ms, as a slow paint would; time moves on
    // without running anything, and what fell due meanwhile runs late, after it. Allowed from
    // inside an event.
    void consommer(std::int64_t ms);

private:
    Ordonnanceur();
    ~Ordonnanceur();

    struct Cle {
        std::int64_t echeancens;
        std::uint64_t ordre;
        bool operator<(const Cle& autre) const
        {
            return echeancens != autre.echeancens ? echeancens < autre.echeancens
                                                  : ordre < autre.ordre;
        }
    };
    struct Evenement {
        int id = 0;
        QObject* proprietaire = nullptr;
        std::function<void()> action;
    };
    struct Proprietaire {
        std::unordered_set<int> ids;
        QMetaObject::Connection connexion;
    };

    std::int64_t instantns() const;
    Evenement retirer(int id);
    void executer(Evenement evenement);
    void executerjusqua(std::int64_t ciblens);
    void distribuer();
    void rearmer();
    void exigervirtuelle(const char* operation) const;

    QElapsedTimer horloge_;
    bool virtuelle_ = false;
    bool enavance_ = false;
    std::int64_t virtuellens_ = 0;
    // Virtual wall clock: the date and the nanoseconds since its midnight at instant baseens_.
    QDate datebase_;
    std::int64_t minuitbasens_ = 0;
    std::int64_t baseens_ = 0;

    std::map<Cle, Evenement> file_;
    std::unordered_map<int, Cle> cles_;
    std::unordered_map<QObject*, Proprietaire> proprietaires_;
    int dernierid_ = 0;
    std::uint64_t dernierordre_ = 0;
    // Created on the application, so it goes away with it; null until the real clock needs it.
    QPointer<QTimer> minuteur_;
};

}
