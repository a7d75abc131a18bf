// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the class overview of a full group of 40 learners, compared with its floor: reading
// the 40 learner files once (`lirefiche`, from the page cache). The counter "rapport" is the
// operation's time over that floor; "moyenne_ms" is the operation's own time (target: the
// screen open in under 200 ms).
#include "admin/classe.h"
#include "admin/classeregles.h"
#include "core/catalogue.h"
#include "core/echelle.h"
#include "core/mdi1.h"
#include "core/programme.h"
#include "learner/fichiereleve.h"
#include "learner/nomfiche.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using namespace norva;

// Forty first names whose short file names all differ.
constexpr const char* prenoms[] = {
    "ADELE", "BASILE", "CAMILLE", "DAMIEN", "ELISE", "FABIEN", "GASPARD", "HUGO", "IRENE", "JULES",
    "KEVIN", "LEA", "MANON", "NATHAN", "OCEANE", "PAUL", "QUENTIN", "ROSE", "SACHA", "THEO",
    "URSULE", "VALENTIN", "WILLIAM", "XAVIER", "YANIS", "ZOE", "AMBRE", "BENOIT", "CLARA", "DENIS",
    "EMMA", "FLORIAN", "GILLES", "HELENE", "INES", "JADE", "LOUIS", "MARIE", "NOE", "OLIVIA",
};

// A group folder of 40 learners (40 files) with a long history each, removed at exit.
class GroupePlein {
public:
    GroupePlein()
    {
        const std::string eleves = dossier_.path().toStdString() + "/";
        const std::string groupe = *dossierdugroupe(eleves, 7);
        QDir().mkpath(QString::fromStdString(groupe));
        for (int i = 0; i < 40; ++i) {
            Module11 e;
            e.prenomeleve = prenoms[i];
            e.nomeleve = "MARTIN";
            e.numsequence = 3;
            for (int k = 0; k < 495; k += 1 + i % 3)
                e.etatlecons[static_cast<std::size_t>(k)] = static_cast<char>(48 + 5 * ((k + i) % 21));
            e.vitesseinitiale = 30 + i;
            e.vitesselecture = 50 + 2 * i;
            e.nblivres = i % 7;
            const std::string chemin = groupe + nomfichiereleve(e.prenomeleve, e.nomeleve);
            if (std::filesystem::exists(chemin))
                throw std::logic_error("two learners of the bench share the file " + chemin);
            ecrirefiche(e, chemin, nullptr);
            noms.push_back(e.nomeleve + " " + e.prenomeleve);
            fichiers.push_back(chemin);
        }
    }
    std::vector<std::string> noms;
    std::vector<std::string> fichiers;

private:
    QTemporaryDir dossier_;
};

GroupePlein& groupe()
{
    static GroupePlein g;
    return g;
}

double plancher()
{
    auto lecture = [] {
        for (const std::string& f : groupe().fichiers) {
            Module11 e;
            lirefiche(e, f, false);
            benchmark::DoNotOptimize(e.codeerreur);
        }
    };
    for (int i = 0; i < 5; ++i)
        lecture();
    double meilleur = 1e9;
    for (int i = 0; i < 50; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        lecture();
        meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleur;
}

void mesurer(benchmark::State& state, const std::function<void()>& operation)
{
    const double p = plancher();
    operation();
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : state)
        operation();
    const double moyenne =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / static_cast<double>(state.iterations());
    state.counters["plancher_ms"] = p * 1e3;
    state.counters["moyenne_ms"] = moyenne * 1e3;
    state.counters["rapport"] = moyenne / p;
}

// The overview's lines: the 40 files read and counted.
void BM_lireclasse(benchmark::State& state)
{
    Module11 g;
    mesurer(state, [&] { benchmark::DoNotOptimize(lireclasse(g, groupe().noms, groupe().fichiers)); });
}
BENCHMARK(BM_lireclasse)->Unit(benchmark::kMillisecond);

// The whole screen: the files read, the table of 40 lines and 29 columns filled, sorted, laid out.
void BM_ouvrirclasse(benchmark::State& state)
{
    Programme programme(MesureEcran{9600, 7200, 15, 15});
    programme.g.listenoms = groupe().noms;
    programme.g.listefichiers = groupe().fichiers;
    mesurer(state, [&] {
        auto* ecran = new classe(programme, programme.fenetre().zoneecrans());
        ecran->charger();
        QCoreApplication::processEvents();
        delete ecran;
    });
}
BENCHMARK(BM_ouvrirclasse)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
