// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the reveal of "Les quilles" keeps its times on the real clock: each run opens the
// screen, presses "Continue" and lets the six buttons light up in turn while the event loop runs;
// an independent clock notes when each button changes what it shows (dark, lit, lit with its
// word). Per button three phases are timed: lit without its word (2 s), its word shown
// (the display time), dark again until the next one lights (2 s). Lateness is each phase's length
// seen minus its length due, in milliseconds; the counters give the median and worst lateness
// over every phase, and the earliest (negative would be early).
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/quilles/quilles.h"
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
#include <string>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int boutons = 6;
constexpr double allumage = 2000;
constexpr double eteint = 2000;

const char* const mots[] = {"chat",   "chien",  "poule",  "vache", "lapin", "cochon", "mouton",
                            "canard", "cheval", "chevre", "oie",   "dinde", "ane",    "coq",
                            "souris", "loup",   "renard", "ours",  "lion",  "tigre"};

// What a button shows.
enum class Etat { sombre, allume, ecrit };

Etat etatde(const norva::BoiteImage* b)
{
    const QImage& image = b->surface().image();
    if (qRed(image.pixel(image.width() / 12, image.height() / 2)) <= 200)
        return Etat::sombre;
    return b->accessibleName().isEmpty() ? Etat::allume : Etat::ecrit;
}

// Notes each change of what a button shows, looked at each time the event loop has handled what
// woke it (the scheduler's timer resuming the reveal changes the buttons at once).
class Chronique {
public:
    struct Evenement {
        int bouton;
        Etat etat;
        double ms;
    };
    std::vector<Evenement> evenements;
    Horloge::time_point debut;

    explicit Chronique(std::vector<norva::BoiteImage*> b) : boutons_(std::move(b)), etats_(boutons_.size(), Etat::sombre) {}

    void noter()
    {
        const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        for (std::size_t i = 0; i < boutons_.size(); ++i) {
            const Etat e = etatde(boutons_[i]);
            if (e != etats_[i])
                evenements.push_back({static_cast<int>(i), e, ms});
            etats_[i] = e;
        }
    }

private:
    std::vector<norva::BoiteImage*> boutons_;
    std::vector<Etat> etats_;
};

void patienter(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void revelationReelle(benchmark::State& etat)
{
    const double affichage = static_cast<double>(etat.range(0));
    norva::Programme programme(norva::MesureEcran{640 * 15, 480 * 15, 15, 15});
    programme.terminer = [] {};
    norva::enregistrerecransactivites(programme);
    programme.initialiser();
    norva::Module11& g = programme.g;
    g.activite = 4;
    g.numlecon = 1;
    g.nbitems = 20;
    g.tempsbase = (1.5 - 0.007) * 2.2;
    g.pasvitesse = affichage / 10000;
    for (int i = 1; i <= 20; ++i)
        g.itemslecon[i] = std::string("Voici le ") + mots[i - 1] + ".";
    programme.fenetre().show();
    const norva::NomEcran nom = norva::ecranactivite(norva::quilles::EcranQuilles::ficheactivite());

    std::vector<double> retards;
    for (auto _ : etat) {
        etat.PauseTiming();
        g.tempsquilles = affichage / 1000;
        g.progreslecon = 0;
        QWidget* ecran = programme.ouvrirecran(nom);
        std::vector<norva::BoiteImage*> surveilles;
        for (int i = 0; i < boutons; ++i)
            surveilles.push_back(ecran->findChild<norva::BoiteImage*>(QString("Image1(%1)").arg(i)));
        Chronique chronique(surveilles);
        auto* continuer = ecran->findChild<norva::BoiteImage*>("Image5(1)");
        QWidget* question = ecran->findChild<QWidget*>("Etiquette2");
        patienter(20);
        etat.ResumeTiming();

        chronique.debut = Horloge::now();
        emit continuer->relachee();
        chronique.noter();
        while (question->isHidden()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            chronique.noter();
        }
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - chronique.debut).count());

        etat.PauseTiming();
        const std::vector<Chronique::Evenement> evenements = chronique.evenements;
        programme.fenetre().fermerecran(nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Each change of what a button shows ends the phase before it.
        int phases = 0;
        for (std::size_t k = 1; k < evenements.size(); ++k) {
            const auto& avant = evenements[k - 1];
            const auto& e = evenements[k];
            const double duree = e.ms - avant.ms;
            if (avant.etat == Etat::allume && e.etat == Etat::ecrit)
                retards.push_back(duree - allumage);
            else if (avant.etat == Etat::ecrit && e.etat == Etat::sombre)
                retards.push_back(duree - affichage);
            else if (avant.etat == Etat::sombre && e.etat == Etat::allume && e.bouton == avant.bouton + 1)
                retards.push_back(duree - eteint);
            else
                continue;
            ++phases;
        }
        // The last button's dark phase ends with the question, not with a button.
        if (phases != 3 * boutons - 1)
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

// The shortest display time a learner reaches on lesson 1 (its base time 3.285 s ÷ 3), and the
// base time itself.
BENCHMARK(revelationReelle)->Arg(1095)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(revelationReelle)->Arg(3285)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
