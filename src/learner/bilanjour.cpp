// SPDX-License-Identifier: GPL-3.0-or-later
#include "learner/bilanjour.h"

#include "platform/cp1252.h"
#include "platform/messages.h"

#include <algorithm>

namespace norva {
namespace {

// A number inserted into a message carries one leading space when not negative.
std::string nombre(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

}

std::string textebilanjour(const Module11& g)
{
    std::string texte;
    if (g.leconsjour > 0) {
        // Each lesson counts out of 20, so multiplying by 5 brings the mean to 100. The
        // multiplication comes first to lose less in the integer division: 50 points over 3
        // lessons give 250 / 3 = 83, where 50 / 3 * 5 would give 80.
        const int moyenne = g.pointsjour * 5 / g.leconsjour;
        texte = cp1252(u8"Aujourd'hui, tu as terminé") + nombre(g.leconsjour) + cp1252(u8" leçon")
            + (g.leconsjour > 1 ? "s" : "") + "." + g.finligne + g.finligne + "Tu as obtenu" + nombre(moyenne)
            + " sur 100.";
        const auto differentes = static_cast<int>(std::count_if(g.etatlecons.begin(), g.etatlecons.end(),
                                                                [](char c) { return c != '#'; }));
        // With 3 lessons today and 3 different ones in all, the sentence would add nothing and is
        // left out.
        if (differentes > 1 && g.leconsjour < differentes)
            texte += g.finligne + g.finligne + cp1252(u8"Depuis le début, tu as fait") + nombre(differentes)
                + cp1252(u8" leçons différentes.");
    }
    for (const std::string& note : g.leconspassees)
        texte += (texte.empty() ? "" : g.finligne + g.finligne) + note;
    return texte;
}

void bilanjour(Module11& g)
{
    const std::string texte = textebilanjour(g);
    if (texte.empty())
        return;
    boitemessage(versqstring(texte), "BILAN", Icone::avertissement, Boutons::ok);
    // Cleared only after the text has been built, because textebilanjour reads these three.
    g.leconsjour = 0;
    g.pointsjour = 0;
    g.leconspassees.clear();
}

}
