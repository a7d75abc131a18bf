// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/interruptions.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace norva::tests {
namespace {

// Kills child processes in the middle of their work to see what survives, then ages or counts the
// temporary files they left, which are recognised by name alone.
bool temporaire(const std::filesystem::path& chemin)
{
    const std::string nom = chemin.filename().string();
    return nom.size() > 5 && nom.front() == '.' && chemin.extension() == ".tmp";
}

}

int interrompre(int fois, const std::function<void()>& travail, const std::function<bool()>& intact)
{
    // The fixed seed repeats the same series of delays on each run, though not the exact point the
    // child has reached.
    std::mt19937 hasard(20270105);
    std::uniform_int_distribution<int> delai(0, 4000);
    int abimes = 0;
    for (int essai = 0; essai < fois; ++essai) {
        const pid_t enfant = ::fork();
        // A failed fork counts as every try damaged, so the test cannot pass without having run.
        if (enfant < 0)
            return fois;
        if (enfant == 0) {
            travail();
            ::_exit(0);
        }
        // The wait is 300 to 4300 microseconds. A child that has already ended keeps its process
        // number until waitpid, so the kill cannot hit another process.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + delai(hasard)));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
        abimes += !intact();
    }
    return abimes;
}

int vieillirtemporaires(const std::string& dossier)
{
    int nombre = 0;
    // Access and modification times both go back one hour.
    const timespec autrefois[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (temporaire(entree.path())) {
            ::utimensat(AT_FDCWD, entree.path().c_str(), autrefois, 0);
            ++nombre;
        }
    return nombre;
}

int temporaires(const std::string& dossier)
{
    int nombre = 0;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        nombre += temporaire(entree.path());
    return nombre;
}

}
