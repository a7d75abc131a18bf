// SPDX-License-Identifier: GPL-3.0-or-later
// How long each group of a "La forteresse" sentence stays uncovered on the real clock, against
// the learner's display time: each run opens the screen, presses "Continue" and lets the whole
// sentence be read while the event loop runs, timing every group's label from the moment it
// shows to the moment it hides again on an independent clock. Counters give the distance to the
// display time in milliseconds over every group read (median and worst, and the signed extremes).
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/forteresse/forteresse.h"
#include "core/mdi1.h"
#include "core/programme.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// A sentence of five groups: four are read, the last is the ending to choose.
constexpr const char* item = "Le petit/chat/de la ferme/boit/du lait.";
constexpr int groupeslus = 4;

// Times each label between its showing and its hiding.
class Chronometre : public QObject {
public:
    std::vector<double> durees;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show)
            debut_ = Horloge::now();
        else if (evenement->type() == QEvent::Hide && debut_)
            durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - *debut_).count());
        if (evenement->type() == QEvent::Hide)
            debut_.reset();
        return false;
    }

private:
    std::optional<Horloge::time_point> debut_;
};

void patienter(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void lectureReelle(benchmark::State& etat)
{
    const double tempsaffichage = etat.range(0) / 1000.0;
    norva::Programme programme(norva::MesureEcran{640 * 15, 480 * 15, 15, 15});
    programme.terminer = [] {};
    norva::enregistrerecransactivites(programme);
    programme.initialiser();
    norva::Module11& g = programme.g;
    g.activite = 3;
    g.numlecon = 1;
    g.nbitems = 20;
    g.tempsbase = 1.493;
    g.tempsaffichage = tempsaffichage;
    g.pasvitesse = tempsaffichage / 10;
    for (int i = 1; i <= 20; ++i)
        g.itemslecon[i] = item;
    programme.fenetre().show();

    std::vector<double> ecarts;
    for (auto _ : etat) {
        etat.PauseTiming();
        g.itemcourant = 0;
        g.tempsaffichage = tempsaffichage;
        QWidget* ecran = programme.ouvrirecran(norva::ecranactivite(norva::forteresse::EcranForteresse::ficheactivite()));
        Chronometre chronometre;
        for (QLabel* etiquette : ecran->findChildren<QLabel*>())
            if (etiquette->objectName().startsWith("Etiquette1("))
                etiquette->installEventFilter(&chronometre);
        auto* continuer = ecran->findChild<norva::BoiteImage*>("Image5(1)");
        auto* reponse = ecran->findChild<QPushButton*>("Commande1(0)");
        // "Continue" takes presses 0.1 s after it shows.
        patienter(120);
        etat.ResumeTiming();

        const auto debut = Horloge::now();
        emit continuer->relachee();
        while (!reponse->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());

        etat.PauseTiming();
        programme.fenetre().fermerecran(norva::ecranactivite(norva::forteresse::EcranForteresse::ficheactivite()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (double duree : chronometre.durees)
            ecarts.push_back(duree - etat.range(0));
        if (chronometre.durees.size() != groupeslus)
            etat.SkipWithError("a group was not timed");
        etat.ResumeTiming();
    }
    std::vector<double> absolus(ecarts.size());
    std::transform(ecarts.begin(), ecarts.end(), absolus.begin(), [](double e) { return std::fabs(e); });
    std::sort(absolus.begin(), absolus.end());
    std::sort(ecarts.begin(), ecarts.end());
    etat.counters["groupes"] = static_cast<double>(ecarts.size());
    etat.counters["ecart_median_ms"] = absolus[absolus.size() / 2];
    etat.counters["ecart_max_ms"] = absolus.back();
    etat.counters["ecart_signe_min_ms"] = ecarts.front();
    etat.counters["ecart_signe_max_ms"] = ecarts.back();
}

// Half a second, and the base time of lesson 1 (1.493 s).
BENCHMARK(lectureReelle)->Arg(500)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lectureReelle)->Arg(1493)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
