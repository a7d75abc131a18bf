// SPDX-License-Identifier: GPL-3.0-or-later
// The questionnaire bank on a full bank of 20 000 questionnaires (index.liv of 1.2 MB, 100
// QUESTION files of 1.4 MB). Each operation is compared with its floor: reading once, from the
// page cache, the bytes of the files it touches (the whole index for the lookup and the loading,
// the record for the others, every file read and record written for the import). The counter
// "rapport" is the operation's time over its floor.
#include "livres/banqueformat.h"
#include "livres/banqueindex.h"
#include "livres/banquelivres.h"
#include "livres/importation.h"
#include "livres/recherche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace norva;
namespace fs = std::filesystem;

constexpr int dernier = maxquestionnaires - 1;

std::string codede(int n) { return "L" + std::to_string(n); }

// A temporary program folder holding a full bank, removed at exit.
class BanquePleine {
public:
    BanquePleine()
    {
        std::string modele = (fs::temp_directory_path() / "norva-banque-XXXXXX").string();
        dossier_ = ::mkdtemp(modele.data());
        std::string index;
        for (int fichier = 0; fichier < maxquestionnaires / fichesparfichier; ++fichier) {
            std::string questions;
            for (int n = fichier * fichesparfichier; n < (fichier + 1) * fichesparfichier; ++n) {
                std::string fiche = enregistrementindex(codede(n), "Le livre " + std::to_string(n), 1, 3);
                fiche.resize(taillefiche, ' ');
                for (int k = 1; k <= 10; ++k)
                    placeritem(fiche, k, "Question " + std::to_string(k) + " ?\\oui\\non\\peut-être");
                index += fiche.substr(0, tailleindex);
                questions += fiche;
            }
            std::ofstream(dossier_ / nomfichierquestion(fichier * fichesparfichier), std::ios::binary) << questions;
        }
        std::ofstream(dossier_ / "index.liv", std::ios::binary) << index;
    }
    ~BanquePleine() { fs::remove_all(dossier_); }

    std::string dossier() const { return dossier_.string() + "/"; }
    std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

private:
    fs::path dossier_;
};

const BanquePleine& banque()
{
    static const BanquePleine b;
    return b;
}

Module11 etat()
{
    Module11 g;
    g.dossierlogiciel = banque().dossier();
    return g;
}

// Reads `nombre` bytes at `decalage` (the whole file when `nombre` is 0).
void lirefichier(const std::string& chemin, long decalage, std::size_t nombre)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (nombre == 0) {
        fichier.seekg(0, std::ios::end);
        nombre = static_cast<std::size_t>(fichier.tellg());
    }
    std::string octets(nombre, '\0');
    fichier.seekg(decalage);
    fichier.read(octets.data(), static_cast<std::streamsize>(nombre));
    benchmark::DoNotOptimize(octets.data());
}

// The best of many timings of the floor, in seconds.
double plancher(const std::function<void()>& lecture)
{
    for (int i = 0; i < 20; ++i)
        lecture();
    double meilleur = 1e9;
    for (int i = 0; i < 200; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        lecture();
        meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleur;
}

// Runs the timed loop and reports the operation's mean time over the floor.
void mesurer(benchmark::State& state, const std::function<void()>& operation, double plancher)
{
    operation();
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : state)
        operation();
    const double moyenne =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / static_cast<double>(state.iterations());
    state.counters["plancher_us"] = plancher * 1e6;
    state.counters["rapport"] = moyenne / plancher;
}

void BM_chercherlivre_dernier(benchmark::State& state)
{
    Module11 g = etat();
    const std::string index = banque().chemin("index.liv");
    const double p = plancher([&] { lirefichier(index, 0, 0); });
    mesurer(state, [&] {
        if (chercherlivre(g, codede(dernier)) != dernier)
            state.SkipWithError("lookup failed");
    }, p);
}
BENCHMARK(BM_chercherlivre_dernier);

void BM_lirequestionnaire(benchmark::State& state)
{
    Module11 g = etat();
    const std::string question = banque().chemin("QUESTION.099");
    const std::string index = banque().chemin("index.liv");
    const double p = plancher([&] {
        lirefichier(question, positionquestion(dernier) - 1, taillefiche);
        lirefichier(index, positionindex(dernier) - 1, tailleindex);
    });
    mesurer(state, [&] { benchmark::DoNotOptimize(lirequestionnaire(g, dernier)); }, p);
}
BENCHMARK(BM_lirequestionnaire);

void BM_ajouterlecteur(benchmark::State& state)
{
    Module11 g = etat();
    const std::string index = banque().chemin("index.liv");
    const double p = plancher([&] { lirefichier(index, positionindex(dernier) - 1, tailleindex); });
    mesurer(state, [&] { ajouterlecteur(g, dernier, 3); }, p);
}
BENCHMARK(BM_ajouterlecteur);

// Storing a questionnaire over an existing one: both records go through the bank's journal, which
// is written and flushed to the disk before them. The floor is writing the two records in place
// without a journal and without a flush; the counter "rapport" is the price of a bank that a
// crash or a full disk cannot tear.
void BM_ecrirequestionnaire(benchmark::State& state)
{
    Module11 g = etat();
    const Questionnaire q = lirequestionnaire(g, dernier);
    const std::string index = banque().chemin("index.liv");
    const std::string question = banque().chemin("QUESTION.099");
    const double p = plancher([&] {
        std::fstream i(index, std::ios::in | std::ios::out | std::ios::binary);
        i.seekp(positionindex(dernier) - 1);
        i.write(q.fiche.data(), static_cast<std::streamsize>(tailleentete));
        std::fstream f(question, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(positionquestion(dernier) - 1);
        f.write(q.fiche.data(), static_cast<std::streamsize>(q.fiche.size()));
    });
    mesurer(state, [&] {
        g.numquestionnaire = dernier;
        g.fichequestionnaire = q.fiche;
        ecrirequestionnaire(g);
        if (g.codeerreur)
            state.SkipWithError("store failed");
    }, p);
}
BENCHMARK(BM_ecrirequestionnaire)->Unit(benchmark::kMicrosecond);

// The same store against the least a store that a crash cannot tear costs: the two records
// written in place, each flushed to the disk. The target is a "rapport" of 1.5 at most.
void BM_ecrirequestionnaire_deuxecrituresdurables(benchmark::State& state)
{
    Module11 g = etat();
    const Questionnaire q = lirequestionnaire(g, dernier);
    const auto ecriredurable = [](const std::string& chemin, long position, const char* octets, std::size_t nombre) {
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        benchmark::DoNotOptimize(::pwrite(fd, octets, nombre, position - 1));
        ::fdatasync(fd);
        ::close(fd);
    };
    const double p = plancher([&] {
        ecriredurable(banque().chemin("index.liv"), positionindex(dernier), q.fiche.data(), tailleentete);
        ecriredurable(banque().chemin("QUESTION.099"), positionquestion(dernier), q.fiche.data(), q.fiche.size());
    });
    mesurer(state, [&] {
        g.numquestionnaire = dernier;
        g.fichequestionnaire = q.fiche;
        ecrirequestionnaire(g);
        if (g.codeerreur)
            state.SkipWithError("store failed");
    }, p);
}
BENCHMARK(BM_ecrirequestionnaire_deuxecrituresdurables)->Unit(benchmark::kMicrosecond);

void BM_chargerindex(benchmark::State& state)
{
    Module11 g = etat();
    const std::string index = banque().chemin("index.liv");
    const double p = plancher([&] { lirefichier(index, 0, 0); });
    mesurer(state, [&] {
        chargerindex(g);
        if (g.dernierindex != dernier)
            state.SkipWithError("loading failed");
    }, p);
}
BENCHMARK(BM_chargerindex);

// No record of the bank holds this byte, so that the floor's read runs to each column's end.
constexpr int absent = 0x01;

// The manager's search runs over the loaded tables only: its floor is reading every byte of the
// tables once, at the speed the memory gives (a search for a byte no field holds).
void BM_rechercher(benchmark::State& state)
{
    static Module11 g = [] {
        Module11 m = etat();
        chargerindex(m);
        return m;
    }();
    struct Cas {
        int critere;
        const char *b0, *b1, *b2;
    };
    static const Cas cas[] = {
        {partitre, "0", "Z", ""},  {parcode, "L1", "L2", ""}, {motstitre, "", "", "vre 19"}, {caracterescode, "", "", "999"},
        {parniveau, "A", "Z", "2"}, {parlecteurs, "3", "", "2"}, {parappreciation, "5", "", "2"}, {sanstitre, "0", "Z", ""},
        {sansniveau, "0", "Z", ""}, {nonlus, "L1", "L2", ""},
    };
    const Cas& c = cas[state.range(0)];
    const Recherche recherche = lirerecherche(c.critere, c.b0, c.b1, c.b2);
    // Each column lies end to end in one block: the search's records are its first bytes.
    const auto lirecolonne = [&](const auto& colonne) {
        const std::size_t octets = static_cast<std::size_t>(g.dernierindex + 1) * colonne.largeur();
        benchmark::DoNotOptimize(std::memchr(colonne[0].data(), absent, octets));
    };
    const double p = plancher([&] {
        lirecolonne(g.indexcodes);
        lirecolonne(g.indextitres);
        lirecolonne(g.indexsuites);
    });
    mesurer(state, [&] { benchmark::DoNotOptimize(rechercher(g, recherche)); }, p);
}
BENCHMARK(BM_rechercher)->DenseRange(0, 9);
// A bank of 20 000 records whose last 1 000 numbers are free, and 1 000 Paginote questionnaires
// waiting to fill them; the title list names the new books and as many others.
class ImportPaginote {
public:
    static constexpr int fichiers = 1000;
    static constexpr int premier = maxquestionnaires - fichiers;

    ImportPaginote()
    {
        std::string modele = (fs::temp_directory_path() / "norva-import-XXXXXX").string();
        dossier_ = ::mkdtemp(modele.data());
        for (int n = 0; n < maxquestionnaires; ++n)
            index_ += n < premier ? enregistrementindex(codede(n), "Le livre " + std::to_string(n), 1, 3) : indexlibre();
        std::string liste;
        for (int n = 0; n < 2 * fichiers; ++n)
            liste += ajuster(nouveau(n), 8) + ajuster("Le nouveau livre " + std::to_string(n), 45);
        std::ofstream(dossier_ / "liste.liv", std::ios::binary) << liste;
        for (int i = 0; i < 10; ++i)
            texte_ += "Question " + std::to_string(i) + " ?\r\noui*\r\nnon\r\npeut-\x88tre\r\njamais\r\n";
        texte_ = "10,4\r\n" + texte_;
        preparer();
        Module11 etat = g();
        importerquestionnaires(etat, [](const std::string&) {});
    }
    ~ImportPaginote() { fs::remove_all(dossier_); }

    static std::string nouveau(int n) { return "P" + std::to_string(n); }

    // The bank as before the import and the files waiting, on the disk as files copied there
    // some time before the program starts are: the import's own flushes then wait for its own
    // writes only.
    void preparer() const
    {
        std::ofstream(dossier_ / "index.liv", std::ios::binary) << index_;
        for (int n = 0; n < fichiers; ++n)
            std::ofstream(dossier_ / (nouveau(n) + ".TXT"), std::ios::binary) << texte_;
        ::sync();
    }

    Module11 g() const
    {
        Module11 etat;
        etat.dossierlogiciel = dossier_.string() + "/";
        return etat;
    }

    // Reading once what the import reads and writes.
    void plancher() const
    {
        lirefichier((dossier_ / "index.liv").string(), 0, 0);
        lirefichier((dossier_ / "liste.liv").string(), 0, 0);
        for (int n = 0; n < fichiers; ++n)
            lirefichier((dossier_ / (nouveau(n) + ".TXT")).string(), 0, 0);
        for (int n = premier; n < maxquestionnaires; ++n)
            lirefichier((dossier_ / nomfichierquestion(n)).string(), positionquestion(n) - 1, taillefiche);
    }

    // Deleting the imported files, which the import cannot avoid: the best of a few timings.
    double suppression() const
    {
        double meilleur = 1e9;
        for (int essai = 0; essai < 5; ++essai) {
            preparer();
            const auto debut = std::chrono::steady_clock::now();
            for (int n = 0; n < fichiers; ++n)
                fs::remove(dossier_ / (nouveau(n) + ".TXT"));
            meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        }
        return meilleur;
    }

private:
    fs::path dossier_;
    std::string index_;
    std::string texte_;
};

void BM_importer1000paginote(benchmark::State& state)
{
    const ImportPaginote banque;
    banque.preparer();
    const double p = plancher([&] { banque.plancher(); });
    const double suppression = banque.suppression();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        banque.preparer();
        Module11 g = banque.g();
        state.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        const BilanImport bilan = importerquestionnaires(g, [](const std::string&) {});
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (bilan.convertis != ImportPaginote::fichiers)
            state.SkipWithError("import failed");
    }
    // Two floors: reading what the import touches, and that reading plus deleting the files.
    const double moyenne = total / static_cast<double>(state.iterations());
    state.counters["plancher_us"] = p * 1e6;
    state.counters["suppression_us"] = suppression * 1e6;
    state.counters["rapport"] = moyenne / p;
    state.counters["rapport_avec_suppression"] = moyenne / (p + suppression);
}
BENCHMARK(BM_importer1000paginote)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
