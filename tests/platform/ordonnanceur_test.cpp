// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/minuterie.h"
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace norva {
namespace {

// What happened and when, in milliseconds from the start of the test.
using Journal = std::vector<std::pair<std::string, std::int64_t>>;

// Runs each test on virtual time in the one scheduler that all tests share. SetUp switches to the
// virtual clock and empties the queue, and TearDown empties it again and returns to the real
// clock, which the HorlogeReelle tests expect to find. Actions write a label and the elapsed
// milliseconds into the journal. A test programs actions, moves time by hand, then compares the
// journal, so order and times are checked together and no test here has to wait.
class Chronologie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordonnanceur.horlogevirtuelle(true);
        ordonnanceur.vider();
        // Read only after the switch to virtual time, because ecoule() subtracts it from later
        // readings of that same clock.
        debut = ordonnanceur.maintenantms();
    }
    void TearDown() override
    {
        // Events still queued hold a pointer to this fixture, and the scheduler outlives it, so
        // they have to go before the fixture is destroyed.
        ordonnanceur.vider();
        ordonnanceur.horlogevirtuelle(false);
    }

    std::int64_t ecoule() const { return ordonnanceur.maintenantms() - debut; }
    void noter(const std::string& quoi) { journal.emplace_back(quoi, ecoule()); }
    std::function<void()> noteur(const std::string& quoi)
    {
        // The label is copied because the action runs long after this call returns. The time is
        // read when the action runs, not when it is programmed.
        return [this, quoi] { noter(quoi); };
    }

    Ordonnanceur& ordonnanceur = Ordonnanceur::instance();
    std::int64_t debut = 0;
    Journal journal;
};

// Replaces the program's failure handler for one test and keeps the messages it receives.
class Echecs {
public:
    // The handler holds a pointer to this object, so it may stay installed only while the object
    // lives. messages is declared before ancien_ and therefore already exists when the handler is
    // installed.
    Echecs()
        : ancien_(installergestionnaireechec([this](std::exception_ptr echec) {
              try {
                  // An exception_ptr can't be read directly; rethrowing it is the way to get at
                  // the message.
                  std::rethrow_exception(echec);
              } catch (const std::exception& e) {
                  messages.push_back(e.what());
              }
          }))
    {
    }
    // Runs before the members are destroyed, so the handler never sees a dead messages vector.
    ~Echecs() { installergestionnaireechec(std::move(ancien_)); }

    std::vector<std::string> messages;

private:
    GestionnaireEchec ancien_;
};

TEST_F(Chronologie, EventsRunInDueOrderTiesInProgrammingOrderAtTheirDueTime)
{
    ordonnanceur.programmer(300, nullptr, noteur("c300"));
    ordonnanceur.programmer(100, nullptr, noteur("a100"));
    ordonnanceur.programmer(300, nullptr, noteur("d300"));
    // Second action at 100. Its zero-delay event is due at 100 too and runs in the same avancer
    // call; e300 falls due at 100 + 200 = 300 and comes last there, since c300 and d300 were
    // programmed earlier.
    ordonnanceur.programmer(100, nullptr, [this] {
        noter("b100");
        // Programmed while running: due now, after what was already due now.
        ordonnanceur.programmer(0, nullptr, noteur("b100+0"));
        ordonnanceur.programmer(200, nullptr, noteur("e300"));
    });
    // A negative delay counts as zero: programmed last, it still runs first, at 0.
    ordonnanceur.programmer(-50, nullptr, noteur("negatif"));

    ordonnanceur.avancer(1000);

    Journal attendu{{"negatif", 0}, {"a100", 100}, {"b100", 100}, {"b100+0", 100},
                    {"c300", 300},  {"d300", 300}, {"e300", 300}};
    EXPECT_EQ(journal, attendu);
    // The clock goes on to the end of the span although the last event ran at 300.
    EXPECT_EQ(ecoule(), 1000);
    EXPECT_EQ(ordonnanceur.enattente(), 0u);
}

TEST_F(Chronologie, NothingRunsWhileProgrammingAndTheSpanEndIsIncluded)
{
    ordonnanceur.programmer(0, nullptr, noteur("zero"));
    ordonnanceur.programmer(500, nullptr, noteur("a500"));
    ordonnanceur.programmer(501, nullptr, noteur("a501"));
    // Even a zero delay must wait for avancer; programmer never calls the action itself.
    EXPECT_TRUE(journal.empty());

    ordonnanceur.avancer(500);
    EXPECT_EQ(journal, (Journal{{"zero", 0}, {"a500", 500}}));
    // An empty span at 500 neither repeats a500 nor reaches a501, which is due one millisecond
    // later.
    ordonnanceur.avancer(0);
    EXPECT_EQ(journal.size(), 2u);
    ordonnanceur.avancer(1);
    EXPECT_EQ(journal.back(), (std::pair<std::string, std::int64_t>{"a501", 501}));
}

TEST_F(Chronologie, CancelledEventsNeverRun)
{
    int premier = ordonnanceur.programmer(100, nullptr, noteur("annule"));
    int second = ordonnanceur.programmer(200, nullptr, noteur("annule depuis un evenement"));
    ordonnanceur.programmer(200, nullptr, noteur("garde"));
    // Runs at 150, before its target falls due at 200. The other event due at 200 must survive.
    ordonnanceur.programmer(150, nullptr, [this, second] { ordonnanceur.annuler(second); });
    ordonnanceur.annuler(premier);
    // Cancelling the same event twice, or an id that matches nothing, must have no effect.
    ordonnanceur.annuler(premier);
    ordonnanceur.annuler(987654);

    EXPECT_FALSE(ordonnanceur.programme(premier));
    EXPECT_TRUE(ordonnanceur.programme(second));
    ordonnanceur.avancer(1000);
    EXPECT_EQ(journal, (Journal{{"garde", 200}}));
    EXPECT_FALSE(ordonnanceur.programme(second));
}

TEST_F(Chronologie, AnOwnersEventsDieWithItOrWhenCancelledTogether)
{
    auto ecran = std::make_unique<QObject>();
    QObject autre;
    ordonnanceur.programmer(100, ecran.get(), noteur("ecran 100"));
    int id = ordonnanceur.programmer(200, ecran.get(), noteur("ecran 200"));
    ordonnanceur.programmer(200, &autre, noteur("autre 200"));
    ordonnanceur.programmer(300, &autre, noteur("autre 300"));
    ordonnanceur.programmer(400, nullptr, noteur("sans proprietaire"));

    ordonnanceur.avancer(150);
    ecran.reset();
    // The event goes at the moment its owner is destroyed, with no need for time to advance.
    EXPECT_FALSE(ordonnanceur.programme(id));
    ordonnanceur.avancer(100);
    // Time is now 250, so "autre 200" has already run and only "autre 300" is left to cancel. The
    // second call finds nothing and must be harmless.
    ordonnanceur.annulertout(&autre);
    ordonnanceur.annulertout(&autre);
    ordonnanceur.avancer(1000);

    EXPECT_EQ(journal, (Journal{{"ecran 100", 100}, {"autre 200", 200}, {"sans proprietaire", 400}}));
}

TEST_F(Chronologie, AnOwnerReusedAfterItsEventsRanIsStillWatched)
{
    auto ecran = std::make_unique<QObject>();
    ordonnanceur.programmer(10, ecran.get(), noteur("premier"));
    ordonnanceur.avancer(10);
    // By now the owner's list of events has emptied once. Programming for it again must still tie
    // the new event to its destruction, or "second" would run at 20 for an object that is gone.
    ordonnanceur.programmer(10, ecran.get(), noteur("second"));
    ecran.reset();
    ordonnanceur.avancer(100);
    EXPECT_EQ(journal, (Journal{{"premier", 10}}));
}

TEST_F(Chronologie, RunningUntilEmptyStopsAtTheLimitWhenSomethingRepeats)
{
    ordonnanceur.programmer(700, nullptr, [this] {
        noter("a");
        ordonnanceur.programmer(2000, nullptr, noteur("b"));
    });
    // True means that the queue ran empty. The event added on the way counts: b is due at 700 +
    // 2000 = 2700, and the clock stops there instead of running on to a limit.
    EXPECT_TRUE(ordonnanceur.avancerjusquauvide());
    EXPECT_EQ(journal, (Journal{{"a", 700}, {"b", 2700}}));
    EXPECT_EQ(ecoule(), 2700);

    Minuterie minuterie;
    minuterie.setintervalle(1000);
    minuterie.setactif(true);
    // An enabled timer always has a next tick, so the queue never empties and the limit ends the
    // run: 2700 + 5000 = 7700.
    EXPECT_FALSE(ordonnanceur.avancerjusquauvide(5000));
    EXPECT_EQ(ecoule(), 7700);
}

TEST_F(Chronologie, ZeroDelayEventsThatNeverEndAreStopped)
{
    // The action programs itself again with no delay, so virtual time would stay at 5 and
    // avancer(10) would never return without a guard. It refers to itself by reference and must
    // outlive its queued copies.
    std::function<void()> encore = [&] { ordonnanceur.programmer(0, nullptr, encore); };
    ordonnanceur.programmer(5, nullptr, encore);
    EXPECT_THROW(ordonnanceur.avancer(10), std::runtime_error);
    // Clears whatever the interrupted run left queued while encore still exists.
    ordonnanceur.vider();
}

TEST_F(Chronologie, FailingActionsGoToTheFailureHandler)
{
    Echecs echecs;
    ordonnanceur.programmer(10, nullptr, [] { throw std::runtime_error("panne"); });
    // Advancing from inside a running action is refused, and the refusal reaches the handler like
    // any other failure. The event at 30 still runs after both.
    ordonnanceur.programmer(20, nullptr, [this] { ordonnanceur.avancer(5); });
    ordonnanceur.programmer(30, nullptr, noteur("suite"));
    ordonnanceur.avancer(100);
    EXPECT_EQ(echecs.messages,
              (std::vector<std::string>{"panne", "Ordonnanceur: avancer depuis un événement en cours"}));
    EXPECT_EQ(journal, (Journal{{"suite", 30}}));
}

// One start, the milliseconds to advance, and the date and seconds since midnight expected
// afterwards. 9:30 is 9 * 3600 + 30 * 60 = 34200 s, and 1250 ms later it is 34201.25. From
// 23:59:59.500, 499 ms stay within the day and 500 ms reach 0.0 of the next, which is 29 February
// because 2024 is a leap year.
struct CasHorloge {
    QDateTime depart;
    std::int64_t avance;
    QDate date;
    double secondes;
};

TEST_F(Chronologie, VirtualWallClockMovesWithTimeAndCrossesMidnight)
{
    const QDate jour(2024, 2, 28);
    const CasHorloge cas[] = {
        {QDateTime(jour, QTime(9, 30)), 0, jour, 34200.0},
        {QDateTime(jour, QTime(9, 30)), 1250, jour, 34201.25},
        {QDateTime(jour, QTime(23, 59, 59, 500)), 499, jour, 86399.999},
        {QDateTime(jour, QTime(23, 59, 59, 500)), 500, QDate(2024, 2, 29), 0.0},
        {QDateTime(jour, QTime(23, 59, 59, 500)), 1750, QDate(2024, 2, 29), 1.25},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 0)), 2 * 3'600'000, QDate(2025, 1, 1), 3600.0},
    };
    for (const auto& c : cas) {
        // Sets the wall clock afresh for each case, so that earlier advances don't add up.
        ordonnanceur.fixerdateheure(c.depart);
        ordonnanceur.avancer(c.avance);
        EXPECT_EQ(ordonnanceur.aujourdhui(), c.date) << c.depart.toString().toStdString();
        EXPECT_DOUBLE_EQ(ordonnanceur.secondesdepuisminuit(), c.secondes)
            << c.depart.toString().toStdString() << " + " << c.avance;
    }
}

TEST_F(Chronologie, VirtualOnlyOperationsAreRefusedOnTheRealClock)
{
    ordonnanceur.horlogevirtuelle(false);
    EXPECT_THROW(ordonnanceur.avancer(1), std::logic_error);
    EXPECT_THROW(ordonnanceur.avancerjusquauvide(), std::logic_error);
    EXPECT_THROW(ordonnanceur.fixerdateheure(QDateTime::currentDateTime()), std::logic_error);
    EXPECT_THROW(ordonnanceur.consommer(1), std::logic_error);
}

TEST_F(Chronologie, WorkThatTakesTimeMakesWhatFellDueMeanwhileRunLateInItsOrder)
{
    ordonnanceur.programmer(0, nullptr, [this] {
        noter("lent");
        // Moves the clock by 30 ms inside the action without running anything else. The events due
        // at 10 and 20 wait for it to finish, then run at 30, in order of their due times.
        ordonnanceur.consommer(30);
        noter("lent fini");
    });
    ordonnanceur.programmer(10, nullptr, noteur("a10"));
    ordonnanceur.programmer(20, nullptr, noteur("b20"));
    ordonnanceur.programmer(40, nullptr, noteur("c40"));
    ordonnanceur.avancer(15);
    EXPECT_EQ(journal, (Journal{{"lent", 0}, {"lent fini", 30}, {"a10", 30}, {"b20", 30}}));
    // The span should have ended at 15, but the work took the clock to 30 and time doesn't go
    // back. The next span starts from there: 30 + 10 = 40 just includes c40.
    EXPECT_EQ(ecoule(), 30);
    ordonnanceur.avancer(10);
    EXPECT_EQ(journal.back(), (std::pair<std::string, std::int64_t>{"c40", 40}));
}

TEST_F(Chronologie, AnEventAtAnInstantRunsThereToTheNanosecondAndAPastInstantRunsAtOnce)
{
    const std::int64_t depart = ordonnanceur.maintenantns();
    std::vector<std::int64_t> vus;
    const auto noterinstant = [&] { vus.push_back(ordonnanceur.maintenantns() - depart); };
    // Falls between two whole milliseconds. The first avancer(1) covers up to 1,000,000 ns and
    // runs just the past event, at the current instant; the second covers up to 2,000,000 ns and
    // must stop at exactly 1,500,001 on the way.
    ordonnanceur.programmerpour(depart + 1'500'001, nullptr, noterinstant);
    ordonnanceur.programmerpour(depart - 5'000'000, nullptr, noterinstant);
    ordonnanceur.avancer(1);
    EXPECT_EQ(vus, (std::vector<std::int64_t>{0}));
    ordonnanceur.avancer(1);
    EXPECT_EQ(vus, (std::vector<std::int64_t>{0, 1'500'001}));
}

TEST_F(Chronologie, SwitchingClocksKeepsEachEventsRemainingDelay)
{
    ordonnanceur.horlogevirtuelle(false);
    ordonnanceur.programmer(10'000, nullptr, noteur("dix secondes"));
    ordonnanceur.horlogevirtuelle(true);
    // The two clocks need not show the same reading, so the start is taken again after the switch.
    debut = ordonnanceur.maintenantms();
    ordonnanceur.avancer(9'990);
    EXPECT_TRUE(journal.empty());
    ordonnanceur.avancer(10);
    // Checks the count and not the time, because a little real time may pass between programming
    // and switching and shorten the delay that is left.
    EXPECT_EQ(journal.size(), 1u);
}

TEST(HorlogeReelle, EventsRunFromTheEventLoopNeverBeforeTheirTime)
{
    Ordonnanceur& ordonnanceur = Ordonnanceur::instance();
    // These tests don't use the fixture, so they depend on earlier ones having put the real clock
    // back.
    ASSERT_FALSE(ordonnanceur.estvirtuelle());
    QElapsedTimer chrono;
    chrono.start();
    std::int64_t depart = ordonnanceur.maintenantms();
    std::vector<std::string> ordre;
    std::int64_t ecoule = -1;
    ordonnanceur.programmer(40, nullptr, [&] {
        ordre.push_back("40");
        ecoule = chrono.elapsed();
    });
    ordonnanceur.programmer(20, nullptr, [&] { ordre.push_back("20"); });
    EXPECT_TRUE(ordre.empty());

    // Runs the Qt event loop until both actions have run, or gives up after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ordre.size() == 2; }, 5000));
    EXPECT_EQ(ordre, (std::vector<std::string>{"20", "40"}));
    // Only lower bounds are checked: a busy machine may run an event late, but never early. chrono
    // measures independently of the scheduler's own clock.
    EXPECT_GE(ecoule, 40);
    EXPECT_GE(ordonnanceur.maintenantms() - depart, 40);
}

TEST(HorlogeReelle, WallClockReadsTheSystemClock)
{
    Ordonnanceur& ordonnanceur = Ordonnanceur::instance();
    double avant = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    double lu = ordonnanceur.secondesdepuisminuit();
    double apres = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    // If midnight passes between the two readings, apres is smaller than avant and the bounds mean
    // nothing.
    if (apres >= avant) {
        EXPECT_GE(lu, avant);
        EXPECT_LE(lu, apres);
    }
    EXPECT_EQ(ordonnanceur.aujourdhui(), QDate::currentDate());
}

// Timers.

TEST_F(Chronologie, AnEnabledTimerTicksEveryIntervalUntilDisabled)
{
    Minuterie minuterie(nullptr, "Minuterie1");
    QObject::connect(&minuterie, &Minuterie::tic, [this] { noter("tic"); });
    minuterie.setintervalle(1000);
    ordonnanceur.avancer(5000);
    EXPECT_TRUE(journal.empty()) << "disabled at first";

    // The count starts on enabling, at 5000, so ticks come at 6000, 7000 and 8000. Disabling at
    // 8500 drops the one due at 9000.
    minuterie.setactif(true);
    ordonnanceur.avancer(3500);
    minuterie.setactif(false);
    ordonnanceur.avancer(5000);
    EXPECT_EQ(journal, (Journal{{"tic", 6000}, {"tic", 7000}, {"tic", 8000}}));
    EXPECT_EQ(minuterie.objectName(), "Minuterie1");
    EXPECT_EQ(minuterie.intervalle(), 1000);
    EXPECT_FALSE(minuterie.actif());
}

TEST_F(Chronologie, SettingTheIntervalRestartsTheCountButEnablingAgainDoesNot)
{
    Minuterie minuterie;
    QObject::connect(&minuterie, &Minuterie::tic, [this] { noter("tic"); });
    minuterie.setintervalle(1000);
    minuterie.setactif(true);
    ordonnanceur.avancer(700);
    // Setting the interval starts the count again even when the value is the same: the tick moves
    // from 1000 to 700 + 1000 = 1700.
    minuterie.setintervalle(1000);
    ordonnanceur.avancer(900);
    // At 1600 the timer is already enabled, so this must not push the tick due at 1700 back to
    // 2600.
    minuterie.setactif(true);
    ordonnanceur.avancer(1100);
    EXPECT_EQ(journal, (Journal{{"tic", 1700}, {"tic", 2700}}));
}

TEST_F(Chronologie, AZeroIntervalStopsTheTicksWithoutDisabling)
{
    Minuterie minuterie;
    QObject::connect(&minuterie, &Minuterie::tic, [this] { noter("tic"); });
    minuterie.setactif(true);
    minuterie.setintervalle(0);
    ordonnanceur.avancer(10'000);
    EXPECT_TRUE(minuterie.actif());
    // With a zero interval the timer stays enabled but keeps nothing in the queue. A positive
    // interval then starts it without another setactif, at 10,000 + 250.
    EXPECT_EQ(ordonnanceur.enattente(), 0u);
    minuterie.setintervalle(250);
    ordonnanceur.avancer(500);
    EXPECT_EQ(journal, (Journal{{"tic", 10'250}, {"tic", 10'500}}));
}

// The attention hint: a first wait of 9 s, then blinking every 300 ms from the handler.
TEST_F(Chronologie, AHandlerMayChangeTheIntervalOrStopItsTimer)
{
    Minuterie minuterie;
    int compteur = 0;
    QObject::connect(&minuterie, &Minuterie::tic, [&] {
        noter("tic");
        // Takes effect from the tick being handled: 9000 + 300 = 9300. On the fourth tick, at
        // 9900, the disabling comes after this call and so has the last word.
        minuterie.setintervalle(300);
        if (++compteur == 4)
            minuterie.setactif(false);
    });
    minuterie.setintervalle(9000);
    minuterie.setactif(true);
    ordonnanceur.avancer(20'000);
    EXPECT_EQ(journal, (Journal{{"tic", 9000}, {"tic", 9300}, {"tic", 9600}, {"tic", 9900}}));
}

TEST_F(Chronologie, ATimerDestroyedLeavesNothingBehindEvenFromItsOwnTick)
{
    auto ecran = std::make_unique<QObject>();
    auto* minuterie = new Minuterie(ecran.get(), "Minuterie2");
    minuterie->setintervalle(100);
    minuterie->setactif(true);
    EXPECT_EQ(ecran->findChild<Minuterie*>("Minuterie2"), minuterie);
    // Destroying a QObject deletes its children, so the timer goes with its parent and must take
    // its pending tick out of the queue.
    ecran.reset();
    EXPECT_EQ(ordonnanceur.enattente(), 0u);

    auto* seule = new Minuterie;
    QObject::connect(seule, &Minuterie::tic, [&] {
        noter("tic");
        // The sender no longer exists when the handler returns, so neither the handler nor the
        // code that emits tic may touch it afterwards.
        delete seule;
    });
    seule->setintervalle(100);
    seule->setactif(true);
    ordonnanceur.avancer(1000);
    EXPECT_EQ(journal, (Journal{{"tic", 100}}));
    EXPECT_EQ(ordonnanceur.enattente(), 0u);
}

TEST_F(Chronologie, AFailingTickGoesToTheFailureHandlerAndTheTimerGoesOn)
{
    Echecs echecs;
    Minuterie minuterie;
    QObject::connect(&minuterie, &Minuterie::tic, [] { throw std::runtime_error("tic en panne"); });
    minuterie.setintervalle(400);
    minuterie.setactif(true);
    ordonnanceur.avancer(1000);
    // Ticks at 400 and 800 both fail; the second shows that the first failure didn't stop the
    // timer from programming its next tick.
    EXPECT_EQ(echecs.messages, (std::vector<std::string>{"tic en panne", "tic en panne"}));
}

// Coroutines.

struct Sonde {
    bool* detruite;
    // As a local of a coroutine, it reports when the frame's locals are destroyed, whether the
    // body finished or the frame was destroyed while suspended. The flag must outlive the frame.
    ~Sonde() { *detruite = true; }
};

// noter is taken by value so that the coroutine keeps its own copy; the caller's temporary is gone
// by the time the first pause ends.
Tache modele(QObject* ecran, std::function<void(const std::string&)> noter)
{
    noter("modele montre");
    co_await pause(ecran, 3000);
    noter("modele cache");
    for (int pas = 0; pas < 3; ++pas) {
        co_await pause(ecran, 400);
        noter("pas");
    }
    // A zero pause still goes through the scheduler but resumes within the same millisecond, so
    // "fin" has the time of the last "pas", 4200.
    co_await pause(ecran, 0);
    noter("fin");
}

TEST_F(Chronologie, PausesAndTimersInterleaveInDueOrder)
{
    QObject ecran;
    Minuterie minuterie(&ecran, "Minuterie1");
    QObject::connect(&minuterie, &Minuterie::tic, [this] { noter("tic"); });
    minuterie.setintervalle(1500);
    minuterie.setactif(true);

    // The returned Tache is dropped at once; the coroutine carries on without it, held only by its
    // pending pause.
    modele(&ecran, [this](const std::string& quoi) { noter(quoi); });
    EXPECT_EQ(journal, (Journal{{"modele montre", 0}})) << "runs at once up to its first pause";

    ordonnanceur.avancer(4500);
    // At 3000 the pause, programmed at 0, comes before the tick programmed at 1500.
    Journal attendu{{"modele montre", 0}, {"tic", 1500}, {"modele cache", 3000}, {"tic", 3000},
                    {"pas", 3400},        {"pas", 3800}, {"pas", 4200},          {"fin", 4200},
                    {"tic", 4500}};
    EXPECT_EQ(journal, attendu);
}

Tache attendre(QObject* ecran, bool* detruite, bool* repris)
{
    Sonde sonde{detruite};
    co_await pause(ecran, 2000);
    *repris = true;
}

TEST_F(Chronologie, AnOwnerDestroyedMidPauseEndsTheCoroutineWithoutResumingIt)
{
    auto ecran = std::make_unique<QObject>();
    bool detruite = false, repris = false;
    attendre(ecran.get(), &detruite, &repris);
    ordonnanceur.avancer(1000);
    EXPECT_FALSE(detruite);

    // Destroys the frame while it is suspended: the locals are destroyed at once, but the code
    // after the pause never runs, not even when time passes 2000.
    ecran.reset();
    EXPECT_TRUE(detruite);
    EXPECT_EQ(ordonnanceur.enattente(), 0u);
    ordonnanceur.avancer(5000);
    EXPECT_FALSE(repris);
}

Tache garder(QObject* ecran, QObject* possede)
{
    // From here the frame owns possede, so destroying the frame deletes it.
    std::unique_ptr<QObject> garde(possede);
    co_await pause(ecran, 1000);
}

// Destroying the frame destroys an object that owns events of its own: a cancellation inside a
// cancellation.
TEST_F(Chronologie, AFrameDestroyedWithItsOwnerMayCancelMoreEvents)
{
    auto ecran = std::make_unique<QObject>();
    auto* possede = new QObject;
    ordonnanceur.programmer(500, possede, noteur("possede 500"));
    ordonnanceur.programmer(2000, possede, noteur("possede 2000"));
    ordonnanceur.programmer(3000, nullptr, noteur("reste"));
    garder(ecran.get(), possede);
    // Destroying ecran cancels the pause, which destroys the frame, which deletes possede, which
    // cancels its two events while the first cancellation is still under way. Of four queued
    // entries only "reste" is left.
    ecran.reset();
    EXPECT_EQ(ordonnanceur.enattente(), 1u);
    ordonnanceur.avancer(5000);
    EXPECT_EQ(journal, (Journal{{"reste", 3000}}));
}

TEST_F(Chronologie, ACoroutineThatEndsFreesItsFrame)
{
    QObject ecran;
    bool detruite = false, repris = false;
    attendre(&ecran, &detruite, &repris);
    ordonnanceur.avancer(2000);
    EXPECT_TRUE(repris);
    EXPECT_TRUE(detruite);
}

// With avantpanne at 0 it throws before any suspension, still inside the caller's call. Otherwise
// it throws on being resumed by the scheduler.
Tache echouer(QObject* ecran, int avantpanne, bool* detruite)
{
    Sonde sonde{detruite};
    if (avantpanne > 0)
        co_await pause(ecran, avantpanne);
    throw std::runtime_error("panne " + std::to_string(avantpanne));
}

TEST_F(Chronologie, AFailureInsideACoroutineReachesTheHandler)
{
    Echecs echecs;
    QObject ecran;
    bool detruite = false;
    // The exception goes to the handler and doesn't come out of this call.
    echouer(&ecran, 0, &detruite);
    EXPECT_EQ(echecs.messages, (std::vector<std::string>{"panne 0"}));
    EXPECT_TRUE(detruite);

    detruite = false;
    echouer(&ecran, 500, &detruite);
    EXPECT_EQ(echecs.messages.size(), 1u);
    ordonnanceur.avancer(500);
    EXPECT_EQ(echecs.messages, (std::vector<std::string>{"panne 0", "panne 500"}));
    EXPECT_TRUE(detruite);
}

TEST(TacheSansGestionnaire, AnUnhandledFailureStopsTheProgramLoudly)
{
    // In this style the child process starts the test program afresh instead of continuing from a
    // plain fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Depends on no handler being installed, which is why Echecs puts the previous one back.
    EXPECT_DEATH(signalerechec(std::make_exception_ptr(std::runtime_error("perdu"))), "perdu");
}

}
}
