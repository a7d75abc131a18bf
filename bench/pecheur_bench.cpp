// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the timed reading of "Le pêcheur" keeps its times on the real clock: each run opens
// the screen, presses "Continue" and lets the riddle be read while the event loop runs; an
// independent clock notes when each group's cover box hides (its glow of half the display time,
// within 0.4-0.8 s, is over) and when its label shows and hides again. Lateness is each phase's
// length seen minus its length due, in milliseconds: the glow of each box from the moment the
// previous group was covered again (or "Continue" was pressed), and each label's showing. The
// counters give the median and worst lateness over every phase, and the earliest (negative
// would be early).
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/pecheur/pecheur.h"
#include "core/mdi1.h"
#include "core/programme.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// A riddle of four groups and its answer.
constexpr const char* item = "Je vis/*dans l'eau/*et j'ai/*des nageoires./un poisson";
constexpr int groupes = 4;

// The moments the watched labels and boxes show or hide, from the press on "Continue".
class Chronique : public QObject {
public:
    struct Evenement {
        bool etiquette;
        bool montre;
        double ms;
    };
    std::vector<Evenement> evenements;
    Horloge::time_point debut;

    void surveiller(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show || evenement->type() == QEvent::Hide)
            evenements.push_back({objet->objectName().startsWith("Etiquette1("), evenement->type() == QEvent::Show,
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

void lectureReelle(benchmark::State& etat)
{
    const double affichage = static_cast<double>(etat.range(0));
    const double flash = std::clamp(affichage / 2, 400.0, 800.0);
    norva::Programme programme(norva::MesureEcran{640 * 15, 480 * 15, 15, 15});
    programme.terminer = [] {};
    norva::enregistrerecransactivites(programme);
    programme.initialiser();
    norva::Module11& g = programme.g;
    g.activite = 5;
    g.numlecon = 1;
    g.nbitems = 20;
    g.tempsbase = 1.09;
    g.pasvitesse = affichage / 10000;
    for (int i = 1; i <= 20; ++i)
        g.itemslecon[i] = item;
    programme.fenetre().show();
    const norva::NomEcran nom = norva::ecranactivite(norva::pecheur::EcranPecheur::ficheactivite());

    std::vector<double> retards;
    for (auto _ : etat) {
        etat.PauseTiming();
        g.itemcourant = 0;
        g.tempsaffichage = affichage / 1000;
        QWidget* ecran = programme.ouvrirecran(nom);
        Chronique chronique;
        for (int i = 0; i < groupes; ++i) {
            chronique.surveiller(ecran->findChild<QWidget*>(QString("Etiquette1(%1)").arg(i)));
            chronique.surveiller(ecran->findChild<QWidget*>(QString("Forme3(%1)").arg(i)));
        }
        auto* continuer = ecran->findChild<norva::BoiteImage*>("Image5(1)");
        QWidget* poisson = ecran->findChild<QWidget*>("Dessin8(0)");
        patienter(20);
        etat.ResumeTiming();

        chronique.debut = Horloge::now();
        emit continuer->relachee();
        while (poisson->isHidden())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - chronique.debut).count());

        etat.PauseTiming();
        // Closing the screen hides the boxes once more: what counts was seen before.
        const std::vector<Chronique::Evenement> evenements = chronique.evenements;
        programme.fenetre().fermerecran(nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Per group: box hides (glow over), label shows, label hides, box shows again.
        double depuis = 0;
        int phases = 0;
        for (const auto& e : evenements) {
            if (!e.etiquette && !e.montre) {
                retards.push_back(e.ms - depuis - flash);
                ++phases;
            } else if (e.etiquette && e.montre) {
                depuis = e.ms;
            } else if (e.etiquette && !e.montre) {
                retards.push_back(e.ms - depuis - affichage);
                depuis = e.ms;
                ++phases;
            }
        }
        if (phases != 2 * groupes)
            etat.SkipWithError("a phase was not timed");
        etat.ResumeTiming();
    }
    std::vector<double> tries = retards;
    std::sort(tries.begin(), tries.end());
    std::vector<double> absolus(retards.size());
    std::transform(retards.begin(), retards.end(), absolus.begin(), [](double r) { return std::fabs(r); });
    std::sort(absolus.begin(), absolus.end());
    etat.counters["phases"] = static_cast<double>(retards.size());
    etat.counters["retard_median_ms"] = absolus[absolus.size() / 2];
    etat.counters["retard_max_ms"] = absolus.back();
    etat.counters["retard_min_signe_ms"] = tries.front();
}

// Half a second (the glow at its 0.4 s floor) and the base time of lesson 1 (1.09 s).
BENCHMARK(lectureReelle)->Arg(500)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lectureReelle)->Arg(1090)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
