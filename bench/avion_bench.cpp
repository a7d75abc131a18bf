// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the timed displays of "L'avion" keep their times on the real clock: each run opens
// the screen with the event loop running, and an independent clock notes when each watched
// change is seen. Lateness is the moment seen minus the moment due, in milliseconds:
// - the banner: it slides in from -16 to 16 by steps of 4, one step every 0.1 s from the opening;
// - a flight: after a click on the right piece the plane takes it after as many 0.1 s frames as
//   its steps of 30 pixels need to pass the piece and leave the screen, then brings it to the
//   sentence in as many frames again; the start of the delivery and the end of the flight are
//   watched.
#include "activities/avion/avion.h"
#include "activities/commun/ecrans.h"
#include "core/mdi1.h"
#include "core/programme.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int cadence = 100;
constexpr int pas = 30;
constexpr int largeur = 640;

double depuis(Horloge::time_point debut)
{
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// The moments the banner moves, from a start the run sets; its first place is taken as it shows.
class Chronique : public QObject {
public:
    std::vector<double> moments;
    Horloge::time_point debut = Horloge::now();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Move && objet->objectName() == "Etiquette4")
            moments.push_back(depuis(debut));
        return false;
    }
};

void tourner(const std::function<bool()>& fini)
{
    while (!fini())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Frames of a flight from the start that passes through `cible` until x reaches `fin` or below.
int images(int cible, int fin)
{
    const int depart = norva::avion::departvol(cible, largeur, pas);
    return (depart - fin - 1) / pas + 1;
}

// The program with the shipped lesson 1 of "L'avion", its window shown.
class Banc {
public:
    Banc() : programme_(norva::MesureEcran{640 * 15, 480 * 15, 15, 15})
    {
        programme_.terminer = [] {};
        norva::enregistrerecransactivites(programme_);
        programme_.initialiser();
        norva::Module11& g = programme_.g;
        g.activite = 7;
        g.numlecon = 1;
        g.nbitems = 20;
        for (int i = 1; i <= 20; ++i)
            g.itemslecon[i] = "Je suis " + std::to_string(i) + "/*et je vole./objet " + std::to_string(i);
        programme_.fenetre().show();
    }

    norva::avion::EcranAvion* ouvrir(Chronique* chronique = nullptr)
    {
        norva::Module11& g = programme_.g;
        g.itemcourant = 0;
        g.progreslecon = 0;
        if (chronique) {
            chronique->debut = Horloge::now();
            qApp->installEventFilter(chronique);
        }
        ecran_ = static_cast<norva::avion::EcranAvion*>(programme_.ouvrirecran(nom()));
        return ecran_;
    }

    bool pret() const { return !ecran_->occupe() && ecran_->findChild<QLabel*>("Etiquette4")->y() == 16; }
    const norva::Module11& g() const { return programme_.g; }

    void fermer()
    {
        programme_.fenetre().fermerecran(nom());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    static norva::NomEcran nom() { return norva::ecranactivite(norva::avion::EcranAvion::ficheactivite()); }

    norva::Programme programme_;
    norva::avion::EcranAvion* ecran_ = nullptr;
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

// The banner's nine places, the first at the opening.
void banniereReelle(benchmark::State& etat)
{
    Banc banc;
    std::vector<double> retards;
    for (auto _ : etat) {
        Chronique chronique;
        banc.ouvrir(&chronique);
        tourner([&] { return banc.pret(); });
        etat.SetIterationTime(depuis(chronique.debut) / 1000);
        etat.PauseTiming();
        qApp->removeEventFilter(&chronique);
        // The banner's start, as the screen opens, then one step per 0.1 s.
        const std::vector<double>& m = chronique.moments;
        if (m.size() != 9)
            etat.SkipWithError("the banner did not take its nine places");
        for (std::size_t i = 1; i < m.size(); ++i)
            retards.push_back(m[i] - m[0] - cadence * static_cast<int>(i));
        banc.fermer();
        etat.ResumeTiming();
    }
    rapporter(etat, retards);
}

// One right piece fetched and delivered.
void volReel(benchmark::State& etat)
{
    Banc banc;
    std::vector<double> retards;
    for (auto _ : etat) {
        etat.PauseTiming();
        norva::avion::EcranAvion* ecran = banc.ouvrir();
        tourner([&] { return banc.pret(); });
        const norva::avion::Essai& essai = *ecran->essai();
        const std::string attendu = essai.recueillis()[static_cast<std::size_t>(essai.trouves())];
        norva::avion::Case piece;
        for (const norva::avion::Case& c : ecran->panneau()->cases())
            if (c.texte == attendu)
                piece = c;
        const int prise = images(piece.x - 96, -(96 + piece.largeur + pas));
        etat.ResumeTiming();

        const Horloge::time_point debut = Horloge::now();
        const QPointF point(piece.x + 5, piece.y + 5);
        QMouseEvent relache(QEvent::MouseButtonRelease, point, ecran->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ecran, &relache);
        tourner([&] { return banc.g().compteurs[4] == 0; });
        const double livraison = depuis(debut);
        const int apport = images(banc.g().compteurs[3], -130);
        tourner([&] { return !ecran->occupe(); });
        const double fin = depuis(debut);
        etat.SetIterationTime(fin / 1000);

        etat.PauseTiming();
        retards.push_back(livraison - cadence * prise);
        retards.push_back(fin - cadence * (prise + apport));
        banc.fermer();
        etat.ResumeTiming();
    }
    rapporter(etat, retards);
}

BENCHMARK(banniereReelle)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(volReel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
