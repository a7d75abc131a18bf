// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the timed phases of "Le train" keep their times on the real clock: each run opens
// the screen, reads its train, presses "Continue" and fills the wagons while the event loop runs,
// and an independent clock notes when each watched picture shows or hides. Lateness is the
// moment seen minus the moment due, in milliseconds, over every event of the phase:
// - end of a train (argument: the errors made): without error the seven pieces are laid one
//   every 0.4 s from the last press and the next train's "Continue" shows 0.4 s after the
//   seventh; after two errors nothing is laid and the next train comes 2 s after the last press;
// - blinking: the pointer over the wagon to fill, on a 300 ms beat, hides at the fifth tick and
//   shows again at the sixth, every fifteen hundred milliseconds.
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/train/train.h"
#include "activities/train/trainregles.h"
#include "core/mdi1.h"
#include "core/programme.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int gardecontinuer = 120;
constexpr int attentepiece = 400;
constexpr int attentefin = 2000;
constexpr int battement = 300;

// The moments a watched picture shows and hides, from a start the run sets.
class Chronique : public QObject {
public:
    struct Evenement {
        QObject* objet;
        bool montre;
        double ms;
    };
    std::vector<Evenement> evenements;
    Horloge::time_point debut = Horloge::now();

    void surveiller(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show || evenement->type() == QEvent::Hide)
            evenements.push_back({objet, evenement->type() == QEvent::Show,
                                  std::chrono::duration<double, std::milli>(Horloge::now() - debut).count()});
        return false;
    }
};

void patienter(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void tourner(const std::function<bool()>& fini)
{
    while (!fini())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The program with a lesson of five two-wagon trains, its window shown.
class Banc {
public:
    Banc() : programme_(norva::MesureEcran{640 * 15, 480 * 15, 15, 15})
    {
        programme_.terminer = [] {};
        norva::enregistrerecransactivites(programme_);
        programme_.initialiser();
        norva::Module11& g = programme_.g;
        g.activite = 2;
        g.numlecon = 1;
        g.nbitems = 5;
        const char* items[] = {"4 19", "27 63", "10 85", "48 92", "35 70"};
        for (int i = 1; i <= 5; ++i)
            g.itemslecon[i] = items[i - 1];
        programme_.fenetre().show();
    }

    // A fresh lesson on the screen, its first train shown until "Continue" takes presses.
    QWidget* ouvrir()
    {
        norva::Module11& g = programme_.g;
        g.itemcourant = 0;
        g.progreslecon = 0;
        g.pointslecon = 10;
        ecran_ = programme_.ouvrirecran(nom());
        wagons_.clear();
        for (int j = 0; j < norva::train::maxwagons; ++j)
            if (auto* contenu = element<QWidget>("Dessin14", j); !contenu->isHidden())
                wagons_.push_back(contenu->accessibleName());
        patienter(gardecontinuer);
        return ecran_;
    }

    // The train read: "Continue" pressed.
    void lire() const { emit ecran_->findChild<norva::BoiteImage*>("Image5(1)")->relachee(); }

    void fermer()
    {
        programme_.fenetre().fermerecran(nom());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> T* element(const char* nom, int i) const
    {
        return ecran_->findChild<T*>(QString("%1(%2)").arg(nom).arg(i));
    }

    // Presses the button of wagon `wagon`, or a wrong one.
    void presser(std::size_t wagon, bool juste) const
    {
        for (int i = 0; i < norva::train::maxboutons; ++i) {
            auto* bouton = element<norva::BoiteImage>("Image1", i);
            if (!bouton->isHidden() && (bouton->accessibleName() == wagons_[wagon]) == juste) {
                emit bouton->relachee();
                return;
            }
        }
    }

    std::size_t wagons() const { return wagons_.size(); }
    QWidget* continuer() const { return ecran_->findChild<QWidget*>("Image5(1)"); }

private:
    static norva::NomEcran nom() { return norva::ecranactivite(norva::train::EcranTrain::ficheactivite()); }

    norva::Programme programme_;
    QWidget* ecran_ = nullptr;
    std::vector<QString> wagons_;
};

void rapporter(benchmark::State& etat, std::vector<double> retards)
{
    if (retards.empty()) {
        etat.SkipWithError("nothing was timed");
        return;
    }
    std::sort(retards.begin(), retards.end());
    std::vector<double> absolus(retards.size());
    std::transform(retards.begin(), retards.end(), absolus.begin(), [](double r) { return std::fabs(r); });
    std::sort(absolus.begin(), absolus.end());
    etat.counters["evenements"] = static_cast<double>(retards.size());
    etat.counters["retard_median_ms"] = absolus[absolus.size() / 2];
    etat.counters["retard_max_ms"] = absolus.back();
    etat.counters["retard_signe_min_ms"] = retards.front();
    etat.counters["retard_signe_max_ms"] = retards.back();
}

// The end of a train filled after that many errors: without error its seven pieces are laid one
// every 0.4 s from the last press, the next train 0.4 s after the seventh; after two errors
// nothing is laid and the next train comes 2 s after the last press.
void finDeTrainReelle(benchmark::State& etat)
{
    const int erreurs = static_cast<int>(etat.range(0));
    Banc banc;
    std::vector<double> retards;
    for (auto _ : etat) {
        etat.PauseTiming();
        banc.ouvrir();
        banc.lire();
        Chronique chronique;
        for (int j = 0; j < norva::train::stockplein; ++j)
            chronique.surveiller(banc.element<QWidget>("Dessin5", j));
        chronique.surveiller(banc.continuer());
        for (int e = 0; e < erreurs; ++e)
            banc.presser(0, false);
        for (std::size_t w = 0; w + 1 < banc.wagons(); ++w)
            banc.presser(w, true);
        etat.ResumeTiming();

        chronique.debut = Horloge::now();
        banc.presser(banc.wagons() - 1, true);
        tourner([&] { return !banc.continuer()->isHidden(); });
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - chronique.debut).count());

        etat.PauseTiming();
        // When the n-th showing is due: piece n at 0.4 n s, then the next train; or the next
        // train alone, after 2 s.
        const auto du = [erreurs](int n) { return erreurs == 0 ? attentepiece * n : attentefin; };
        const int attendus = erreurs == 0 ? norva::train::stockplein + 1 : 1;
        int montres = 0;
        for (const Chronique::Evenement& e : chronique.evenements)
            if (e.montre)
                retards.push_back(e.ms - du(montres++));
        if (montres != attendus)
            etat.SkipWithError("a piece or the next train was not seen");
        banc.fermer();
        etat.ResumeTiming();
    }
    rapporter(etat, retards);
}

// The pointer's blinking over two cycles of five ticks.
void clignotementReel(benchmark::State& etat)
{
    Banc banc;
    std::vector<double> retards;
    constexpr int cycles = 2;
    for (auto _ : etat) {
        etat.PauseTiming();
        QWidget* ecran = banc.ouvrir();
        Chronique chronique;
        chronique.surveiller(ecran->findChild<QWidget*>("Dessin6"));
        etat.ResumeTiming();

        // The blinking starts with the press; the pointer's first showing is that press's own.
        chronique.debut = Horloge::now();
        banc.lire();
        chronique.evenements.clear();
        tourner([&] { return chronique.evenements.size() >= 2 * cycles; });
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - chronique.debut).count());

        etat.PauseTiming();
        // Hidden at ticks 5, 10..., shown again at ticks 6, 11...
        int caches = 0;
        int montres = 0;
        for (const Chronique::Evenement& e : chronique.evenements)
            if (e.montre)
                retards.push_back(e.ms - battement * (6 + 5 * montres++));
            else
                retards.push_back(e.ms - battement * (5 + 5 * caches++));
        banc.fermer();
        etat.ResumeTiming();
    }
    rapporter(etat, retards);
}

BENCHMARK(finDeTrainReelle)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(finDeTrainReelle)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(clignotementReel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}

// The screens and the scheduler's timer need the application object the program runs with.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
