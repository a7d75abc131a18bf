// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/processus.h"

#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace norva::tests {

// Forks one child per task and holds them all at a pipe until the last is created, then gathers
// their exit codes into one result.
bool enparallele(int programmes, const std::function<bool(int)>& travail)
{
    int depart[2];
    if (::pipe(depart) != 0)
        return false;
    std::vector<pid_t> enfants;
    for (int k = 0; k < programmes; ++k) {
        const pid_t enfant = ::fork();
        // The child closes its own writing end, or its read would never meet the end of the pipe
        // and it would wait for ever.
        if (enfant == 0) {
            ::close(depart[1]);
            char c;
            (void)!::read(depart[0], &c, 1);
            ::_exit(travail(k) ? 0 : 1);
        }
        enfants.push_back(enfant);
    }
    ::close(depart[0]);
    ::close(depart[1]); // every child reads the end of the pipe and starts
    bool reussi = true;
    for (const pid_t enfant : enfants) {
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        // The wait comes before this test, so the loop goes on collecting children after a
        // failure. A failed fork, a child ended by a signal and a non-zero code all give false.
        reussi = reussi && enfant > 0 && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    }
    return reussi;
}

}
