// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ordonnanceur.h"

#include "platform/tache.h"

#include <QCoreApplication>
#include <QObject>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva {

namespace {

// Keeps one queue of one-shot actions, ordered by due instant and then by programming order, and
// runs it on a real or a virtual clock. Programming an event fills the queue and the id-to-key
// index, plus the owner's id set when it has one; these must agree, and retirer takes an event out
// of all of them. On the real clock rearmer sets a single Qt timer for the head of the queue and
// distribuer runs what is due. On the virtual clock that timer is stopped and executerjusqua moves
// time from event to event.
constexpr std::int64_t nsparms = 1'000'000;
constexpr std::int64_t nsparjour = 86'400'000 * nsparms;
// A chain of zero-delay events that never lets virtual time move is a fault of its own.
constexpr int maxevenementsmemeinstant = 1'000'000;

std::int64_t nsdepuisminuit(const QTime& heure)
{
    return std::int64_t{heure.msecsSinceStartOfDay()} * nsparms;
}

}

Ordonnanceur& Ordonnanceur::instance()
{
    static Ordonnanceur ordonnanceur;
    return ordonnanceur;
}

Ordonnanceur::Ordonnanceur() { horloge_.start(); }

Ordonnanceur::~Ordonnanceur()
{
    // Owners that outlive the program's statics must not call back into a dead scheduler.
    for (auto& [proprietaire, suivi] : proprietaires_)
        QObject::disconnect(suivi.connexion);
}

std::int64_t Ordonnanceur::instantns() const
{
    return virtuelle_ ? virtuellens_ : horloge_.nsecsElapsed();
}

std::int64_t Ordonnanceur::maintenantms() const { return instantns() / nsparms; }

std::int64_t Ordonnanceur::maintenantns() const { return instantns(); }

double Ordonnanceur::secondesdepuisminuit() const
{
    if (!virtuelle_)
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    // The remainder wraps at midnight: a base of 23:59:59 with 2 s elapsed makes 86,401 s, which
    // reads as 1.0. aujourdhui divides the same sum, so the date moves on by one day at that
    // moment.
    std::int64_t ns = (minuitbasens_ + virtuellens_ - baseens_) % nsparjour;
    return static_cast<double>(ns) / 1e9;
}

QDate Ordonnanceur::aujourdhui() const
{
    if (!virtuelle_)
        return QDate::currentDate();
    return datebase_.addDays((minuitbasens_ + virtuellens_ - baseens_) / nsparjour);
}

int Ordonnanceur::programmer(std::int64_t delaims, QObject* proprietaire,
                             std::function<void()> action)
{
    return programmerpour(instantns() + std::max<std::int64_t>(delaims, 0) * nsparms, proprietaire,
                          std::move(action));
}

int Ordonnanceur::programmerpour(std::int64_t echeancens, QObject* proprietaire,
                                 std::function<void()> action)
{
    // Ids restart at 1 after INT_MAX, so 0 is never handed out and can mean "no event". The loop
    // passes over ids that are still pending.
    do
        dernierid_ = dernierid_ == INT_MAX ? 1 : dernierid_ + 1;
    while (cles_.count(dernierid_));
    int id = dernierid_;

    // A past instant is brought up to now. The growing order number keeps keys distinct and makes
    // events due together run in the order they were programmed.
    Cle cle{std::max(echeancens, instantns()), ++dernierordre_};
    file_.emplace(cle, Evenement{id, proprietaire, std::move(action)});
    cles_.emplace(id, cle);
    if (proprietaire) {
        auto& suivi = proprietaires_[proprietaire];
        // An owner has one connection however many events it holds: made with its first pending
        // event, dropped by retirer with its last.
        if (suivi.ids.empty())
            suivi.connexion = QObject::connect(proprietaire, &QObject::destroyed,
                                               [this, proprietaire] { annulertout(proprietaire); });
        suivi.ids.insert(id);
    }
    rearmer();
    return id;
}

// The id must be pending, as neither lookup is checked. The Qt timer is left alone, so callers on
// the real clock follow with rearmer.
Ordonnanceur::Evenement Ordonnanceur::retirer(int id)
{
    auto cle = cles_.find(id);
    auto place = file_.find(cle->second);
    Evenement evenement = std::move(place->second);
    file_.erase(place);
    cles_.erase(cle);
    if (evenement.proprietaire) {
        auto suivi = proprietaires_.find(evenement.proprietaire);
        suivi->second.ids.erase(id);
        if (suivi->second.ids.empty()) {
            QObject::disconnect(suivi->second.connexion);
            proprietaires_.erase(suivi);
        }
    }
    return evenement;
}

// Actions of cancelled events are destroyed only once the queue is consistent again: destroying
// one may end a coroutine frame, whose locals may cancel or program events in turn.
void Ordonnanceur::annuler(int id)
{
    if (!cles_.count(id))
        return;
    Evenement annule = retirer(id);
    rearmer();
}

void Ordonnanceur::annulertout(QObject* proprietaire)
{
    auto suivi = proprietaires_.find(proprietaire);
    if (suivi == proprietaires_.end())
        return;
    // The ids are copied first because retirer erases from this very set, and drops the owner's
    // whole entry with the last one.
    std::vector<int> ids(suivi->second.ids.begin(), suivi->second.ids.end());
    std::vector<Evenement> annules;
    for (int id : ids)
        annules.push_back(retirer(id));
    rearmer();
}

void Ordonnanceur::vider()
{
    std::vector<int> ids;
    for (const auto& [id, cle] : cles_)
        ids.push_back(id);
    std::vector<Evenement> annules;
    for (int id : ids)
        annules.push_back(retirer(id));
    rearmer();
}

bool Ordonnanceur::programme(int id) const { return cles_.count(id) != 0; }

std::size_t Ordonnanceur::enattente() const { return file_.size(); }

// No exception may cross the event loop: a failing action goes where a failing coroutine goes.
void Ordonnanceur::executer(Evenement evenement)
{
    try {
        evenement.action();
    } catch (...) {
        signalerechec(std::current_exception());
    }
}

void Ordonnanceur::horlogevirtuelle(bool virtuelle)
{
    if (virtuelle == virtuelle_)
        return;
    std::int64_t avant = instantns();
    if (virtuelle) {
        virtuellens_ = horloge_.nsecsElapsed();
        QDateTime maintenant = QDateTime::currentDateTime();
        datebase_ = maintenant.date();
        minuitbasens_ = nsdepuisminuit(maintenant.time());
        baseens_ = virtuellens_;
    }
    virtuelle_ = virtuelle;
    // Both readings are needed, one before the flag flips and one after. Going back to the real
    // clock with virtual time at 10 s, real time at 4 s and an event due at 12 s, the shift is -6
    // s: the event moves to 6 s, still 2 s away. Its order number is kept, so ties run as before.
    std::int64_t decalage = instantns() - avant;
    std::map<Cle, Evenement> decalee;
    for (auto& [cle, evenement] : file_) {
        Cle nouvelle{cle.echeancens + decalage, cle.ordre};
        cles_[evenement.id] = nouvelle;
        decalee.emplace(nouvelle, std::move(evenement));
    }
    file_.swap(decalee);
    rearmer();
}

bool Ordonnanceur::estvirtuelle() const { return virtuelle_; }

void Ordonnanceur::exigervirtuelle(const char* operation) const
{
    if (!virtuelle_)
        throw std::logic_error(std::string("Ordonnanceur::") + operation
                               + " demande l'horloge virtuelle");
}

void Ordonnanceur::fixerdateheure(const QDateTime& dateheure)
{
    exigervirtuelle("fixerdateheure");
    datebase_ = dateheure.date();
    minuitbasens_ = nsdepuisminuit(dateheure.time());
    // Only the wall clock's base moves; virtuellens_ stays, so pending events keep their delays.
    baseens_ = virtuellens_;
}

void Ordonnanceur::executerjusqua(std::int64_t ciblens)
{
    if (enavance_)
        throw std::logic_error("Ordonnanceur: avancer depuis un événement en cours");
    enavance_ = true;
    // Clears the flag on every way out, the exception below included; otherwise each later advance
    // would be refused.
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{enavance_};

    int memeinstant = 0;
    // Work that took time (consommer) carries the span on to where time now stands.
    while (!file_.empty() && file_.begin()->first.echeancens <= std::max(ciblens, virtuellens_)) {
        std::int64_t echeance = file_.begin()->first.echeancens;
        // The count grows only while the head is due exactly at the current instant; a later or an
        // already overdue event sets it back to 0.
        memeinstant = echeance == virtuellens_ ? memeinstant + 1 : 0;
        if (memeinstant > maxevenementsmemeinstant)
            throw std::runtime_error("Ordonnanceur: événements sans fin au même instant");
        // Time never steps back for a late event: one due at 100 ms, after work that lasted until
        // 130 ms, runs at 130 ms.
        virtuellens_ = std::max(virtuellens_, echeance);
        // The event leaves the queue before its action runs, so the action can program or cancel
        // events freely and its own id already counts as unknown.
        executer(retirer(file_.begin()->second.id));
    }
    virtuellens_ = std::max(virtuellens_, ciblens);
}

void Ordonnanceur::avancer(std::int64_t ms)
{
    exigervirtuelle("avancer");
    executerjusqua(virtuellens_ + std::max<std::int64_t>(ms, 0) * nsparms);
}

bool Ordonnanceur::avancerjusquauvide(std::int64_t limitems)
{
    exigervirtuelle("avancerjusquauvide");
    std::int64_t limitens = virtuellens_ + std::max<std::int64_t>(limitems, 0) * nsparms;
    // Goes from head to head rather than straight to the limit, so that when the queue empties,
    // time stays where the last event left it. Events programmed by the actions are taken in too.
    while (!file_.empty() && file_.begin()->first.echeancens <= limitens)
        executerjusqua(file_.begin()->first.echeancens);
    if (!file_.empty())
        virtuellens_ = limitens;
    return file_.empty();
}

void Ordonnanceur::consommer(std::int64_t ms)
{
    exigervirtuelle("consommer");
    virtuellens_ += std::max<std::int64_t>(ms, 0) * nsparms;
}

// Runs what was due when the timer fired; events that fall due meanwhile wait for the next
// pass, so a busy timer cannot starve user input.
void Ordonnanceur::distribuer()
{
    if (virtuelle_)
        return;
    std::int64_t limite = instantns();
    while (!file_.empty() && file_.begin()->first.echeancens <= limite) {
        Evenement evenement = retirer(file_.begin()->second.id);
        // The timer is set again before the action runs, so the remaining events are still served
        // if the action opens an event loop of its own.
        rearmer();
        executer(std::move(evenement));
    }
    rearmer();
}

// The real clock keeps one precise single-shot timer on the earliest event, rounded up to the
// next millisecond so that nothing runs before it is due.
void Ordonnanceur::rearmer()
{
    if (virtuelle_ || file_.empty()) {
        if (minuteur_)
            minuteur_->stop();
        return;
    }
    if (!minuteur_) {
        auto* application = QCoreApplication::instance();
        if (!application)
            throw std::logic_error("Ordonnanceur: l'horloge réelle demande une application Qt");
        minuteur_ = new QTimer(application);
        minuteur_->setSingleShot(true);
        minuteur_->setTimerType(Qt::PreciseTimer);
        QObject::connect(minuteur_, &QTimer::timeout, [this] { distribuer(); });
    }
    std::int64_t resten = file_.begin()->first.echeancens - instantns();
    // With 1,500,000 ns left the timer gets 2 ms; an overdue event gives a negative count, raised
    // to 0. A wait too long for an int is cut to INT_MAX: the timer then fires early, distribuer
    // finds nothing due and the rest is armed again.
    std::int64_t restems = std::clamp<std::int64_t>((resten + nsparms - 1) / nsparms, 0, INT_MAX);
    minuteur_->start(static_cast<int>(restems));
}

}
