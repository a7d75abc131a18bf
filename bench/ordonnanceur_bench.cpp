// SPDX-License-Identifier: GPL-3.0-or-later
// How late the real clock ends a pause: each run awaits one pause on the scheduler, with the
// event loop running, and measures its length on an independent clock. Counters give the
// lateness in milliseconds (negative would mean a pause ended early).
#include "platform/ordonnanceur.h"
#include "platform/tache.h"

#include <QApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

norva::Tache mesurer(QObject* proprietaire, int ms, double* dureems, QEventLoop* boucle)
{
    auto debut = Horloge::now();
    co_await norva::pause(proprietaire, ms);
    *dureems = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    boucle->quit();
}

void pauseReelle(benchmark::State& etat)
{
    const int ms = static_cast<int>(etat.range(0));
    QObject proprietaire;
    std::vector<double> retards;
    for (auto _ : etat) {
        QEventLoop boucle;
        double dureems = 0;
        mesurer(&proprietaire, ms, &dureems, &boucle);
        boucle.exec();
        etat.SetIterationTime(dureems / 1000.0);
        retards.push_back(dureems - ms);
    }
    std::sort(retards.begin(), retards.end());
    etat.counters["retard_median_ms"] = retards[retards.size() / 2];
    etat.counters["retard_max_ms"] = retards.back();
    etat.counters["retard_min_ms"] = retards.front();
}

BENCHMARK(pauseReelle)->Arg(300)->Arg(1000)->Iterations(30)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}

// The scheduler's timer needs the application object the program runs with.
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
