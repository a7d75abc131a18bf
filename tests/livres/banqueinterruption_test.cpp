// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed at any moment while it stores questionnaires leaves, once the next program has
// opened the bank, each questionnaire either as it was or as it was being written: its index
// record and its questionnaire record always agree, and no record is half written.
#include "livres/accesbanque.h"
#include "livres/banqueformat.h"
#include "livres/banquelivres.h"

#include "support/dossiertemp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace norva {
namespace {

constexpr int numeros = 12;
constexpr int interruptions = 300;

// Version v of questionnaire n: every part of it names v, so that a record mixing two versions
// shows. Every seventh version frees the number.
std::string version(int n, long v)
{
    if (v % 7 == 0)
        return fichelibre();
    const std::string marque = "v" + std::to_string(v);
    std::string fiche = enregistrementindex("Q" + std::to_string(n), "Titre " + marque, 1, 2);
    fiche.resize(taillefiche, ' ');
    for (int k = 1; k <= nbslots; ++k)
        placeritem(fiche, k, marque + " question " + std::to_string(k) + " ?\\" + marque + "\\b\\c");
    return fiche;
}

// Stores new versions of questionnaires 0 to 11 until it is killed; numbers 10 and 11 lie past
// the end of the bank it starts from, so that the files grow too.
[[noreturn]] void ecrirejusquaufin(const std::string& dossier, long premiere)
{
    Module11 m;
    m.dossierlogiciel = dossier;
    for (long v = premiere;; ++v) {
        const int n = static_cast<int>(v % numeros);
        m.numquestionnaire = n;
        m.fichequestionnaire = version(n, v);
        ecrirequestionnaire(m);
    }
}

// What is wrong with questionnaire n as the bank holds it; empty when it is whole.
std::string defaut(Module11& g, int n)
{
    const Questionnaire q = lirequestionnaire(g, n);
    const std::string index = lireindex(g, n);
    if (codeestlibre(std::string_view(index).substr(0, taillecode)) || index == std::string(tailleindex, ' '))
        return q.fiche == fichelibre() || q.fiche == fichevide() ? "" : "free in the index, not in its record";
    if (q.fiche.substr(0, tailleentete) != index.substr(0, tailleentete))
        return "index and record disagree";
    const std::string titre = lireentete(index).titre;
    const std::string marque = titre.substr(titre.find('v'));
    for (int k = 1; k <= nbslots; ++k)
        if (itemfiche(q.fiche, k).rfind(marque + " ", 0) != 0)
            return "item " + std::to_string(k) + " not of " + marque;
    return "";
}

TEST(BanqueInterrompue, AProgramKilledWhileStoringNeverLeavesAQuestionnaireTornOrInconsistent)
{
    tests::DossierTemp d;
    Module11 g;
    g.dossierlogiciel = d.chemin();
    for (int n = 0; n < 10; ++n) {
        g.numquestionnaire = n;
        g.fichequestionnaire = version(n, 1);
        ecrirequestionnaire(g);
    }
    std::mt19937 hasard(20270104);
    std::uniform_int_distribution<int> delai(0, 4000);
    int abimes = 0;
    int reprises = 0;
    long premiere = 2;
    for (int essai = 0; essai < interruptions; ++essai) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0)
            ecrirejusquaufin(d.chemin(), premiere);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + delai(hasard)));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
        premiere += 1000;

        reprises += journalpresent(cheminjournalbanque(g));
        for (int n = 0; n < numeros; ++n)
            if (const std::string probleme = defaut(g, n); !probleme.empty()) {
                ++abimes;
                ADD_FAILURE() << "after kill " << essai << ", questionnaire " << n << ": " << probleme;
            }
        EXPECT_FALSE(journalpresent(cheminjournalbanque(g)));
    }
    EXPECT_EQ(abimes, 0);
    // The kills must have landed inside writes, not only between them.
    EXPECT_GT(reprises, 0);
    RecordProperty("journaux_repris", reprises);
}

}
}
