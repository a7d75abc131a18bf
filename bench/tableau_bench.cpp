// SPDX-License-Identifier: GPL-3.0-or-later
// How long each statement of "Le tableau" stays uncovered on the real clock, against twice the
// learner's display time: each run opens the screen, presses "Continue" and lets both statements
// be read while the event loop runs, timing every statement's label from the moment it shows to
// the moment it hides again on an independent clock, and the first cover's glow from the press
// to the first statement showing. Counters give the lateness in milliseconds over every display
// timed (median and worst) and the earliest one, which must not be negative.
#include "activities/commun/cadreactivite.h"
#include "activities/commun/ecrans.h"
#include "activities/tableau/tableau.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/banquedessins.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int affirmationslues = 2;

double ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Times each label between its showing and its hiding, and the first showing since `depart`.
class Chronometre : public QObject {
public:
    std::vector<double> durees;
    std::optional<Horloge::time_point> depart;
    std::optional<double> premiere;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        const auto maintenant = Horloge::now();
        if (evenement->type() == QEvent::Show) {
            debut_ = maintenant;
            if (depart && !premiere)
                premiere = ms(maintenant - *depart);
        } else if (evenement->type() == QEvent::Hide) {
            if (debut_)
                durees.push_back(ms(maintenant - *debut_));
            debut_.reset();
        }
        return false;
    }

private:
    std::optional<Horloge::time_point> debut_;
};

void lectureReelle(benchmark::State& etat)
{
    const double tempsaffichage = etat.range(0) / 1000.0;
    // The drawing bank the screen reads when it opens.
    QTemporaryDir dossier;
    QFile dessins(dossier.filePath("DESSINS.LEC"));
    if (!dessins.open(QIODevice::WriteOnly)
        || dessins.write(QByteArray(norva::tailledessins, '1')) != norva::tailledessins) {
        etat.SkipWithError("no drawing bank");
        return;
    }
    dessins.close();

    norva::Programme programme(norva::MesureEcran{640 * 15, 480 * 15, 15, 15});
    programme.terminer = [] {};
    norva::enregistrerecransactivites(programme);
    programme.initialiser();
    norva::Module11& g = programme.g;
    g.dossierlogiciel = QDir::toNativeSeparators(dossier.path() + "/").toStdString();
    g.activite = 6;
    g.numlecon = 1;
    g.nbitems = 20;
    g.tempsbase = 0.99;
    g.pasvitesse = tempsaffichage / 10;
    for (int i = 1; i <= 20; ++i)
        g.itemslecon[i] = "Le chat dit miaou " + std::to_string(i) + ".v";
    programme.fenetre().show();
    const norva::NomEcran nom = norva::ecranactivite(norva::tableau::EcranTableau::ficheactivite());
    const double flash = 1000 * std::clamp(1.5 * tempsaffichage, 1.0, 2.0);

    std::vector<double> retards;
    for (auto _ : etat) {
        etat.PauseTiming();
        g.tempsaffichage = tempsaffichage;
        g.imagesplacees.clear();
        QWidget* ecran = programme.ouvrirecran(nom);
        Chronometre chronometre;
        for (QLabel* etiquette : ecran->findChildren<QLabel*>())
            if (etiquette->objectName().startsWith("Etiquette1("))
                etiquette->installEventFilter(&chronometre);
        auto* continuer = ecran->findChild<norva::BoiteImage*>("Image5(1)");
        auto* panneau = ecran->findChild<QWidget*>("Image1(0)");
        etat.ResumeTiming();

        const auto debut = Horloge::now();
        chronometre.depart = debut;
        emit continuer->relachee();
        while (!panneau->isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        etat.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());

        etat.PauseTiming();
        programme.fenetre().fermerecran(nom);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (double duree : chronometre.durees)
            retards.push_back(duree - 2 * etat.range(0));
        if (chronometre.premiere)
            retards.push_back(*chronometre.premiere - flash);
        if (chronometre.durees.size() != affirmationslues || !chronometre.premiere)
            etat.SkipWithError("a statement was not timed");
        etat.ResumeTiming();
    }
    if (retards.empty())
        return;
    std::sort(retards.begin(), retards.end());
    etat.counters["affichages"] = static_cast<double>(retards.size());
    etat.counters["retard_median_ms"] = retards[retards.size() / 2];
    etat.counters["retard_max_ms"] = retards.back();
    etat.counters["retard_min_ms"] = retards.front();
}

// A short display time (its glow kept at 1 s), and the base time of lesson 1 (0.99 s).
BENCHMARK(lectureReelle)->Arg(300)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(lectureReelle)->Arg(990)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
