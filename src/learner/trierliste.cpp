// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/trierliste.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace norva {
namespace {

// Sorts two parallel lists by the names in the first. trierliste sorts a list of indexes instead
// of the strings, using avant to compare names, then moves both lists through that one order so
// that each name keeps its file.
bool avant(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}

void trierliste(Module11& g, int count)
{
    // A count beyond either list sorts what both lists hold.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(count, 0)), g.listenoms.size(),
                                    g.listefichiers.size()});
    std::vector<std::size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    // Names C, A, B give the order 1, 2, 0: position 0 then receives the entries of old index 1.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return avant(g.listenoms[a], g.listenoms[b]); });

    std::vector<std::string> noms, fichiers;
    for (std::size_t k : ordre) {
        noms.push_back(std::move(g.listenoms[k]));
        fichiers.push_back(std::move(g.listefichiers[k]));
    }
    // Written back only once all are taken out, since moving in place would overwrite entries
    // still to be read. Entries from `n` on are untouched.
    std::move(noms.begin(), noms.end(), g.listenoms.begin());
    std::move(fichiers.begin(), fichiers.end(), g.listefichiers.begin());
}

}
