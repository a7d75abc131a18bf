// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/tableau/tableauregles.h"

#include "activities/commun/rythme.h"

#include "platform/arrondi.h"

#include <algorithm>

namespace norva::tableau {
namespace {

// The element picture of lesson n is the digit at n mod 27 of this text.
constexpr std::string_view imageslecons = "023443443443013023143413434";

// Code 64 is the character just before "A", so item 1 gives "A".
char lettreitem(int k) { return static_cast<char>(64 + k); }

// A fraction of 0.98 gives 20.6, rounded to 21; the minimum brings it back to item 20.
int tireritem(SourceHasard& hasard) { return std::min(arrondi(1 + 20 * hasard.fraction()), 20); }

}

// The empty test comes first because back() needs at least one character.
bool utilisable(std::string_view item) { return !item.empty() && (item.back() == 'v' || item.back() == 'f'); }

Affirmation affirmation(std::string_view item)
{
    if (item.empty())
        return {};
    // Drops the last character without checking it, so callers pass playable items: "Il pleut.v"
    // gives "Il pleut." and true.
    return {std::string(item.substr(0, item.size() - 1)), item.back() == 'v'};
}

int affirmationsutilisables(const LeconCourante& lecon)
{
    // Slot 0 is not an item, so the list must have at least 21 entries.
    return static_cast<int>(std::count_if(lecon.itemslecon.begin() + 1, lecon.itemslecon.begin() + 21,
                                          [](const std::string& item) { return utilisable(item); }));
}

Paire tireraffirmations(const LeconCourante& lecon, ProgresLecon& progres, SourceHasard& hasard)
{
    std::string& recents = progres.imagesplacees;
    // A longer text read back from a learner file could leave no item free.
    if (recents.size() > souvenirs)
        recents.erase(0, recents.size() - souvenirs);
    while (true) {
        const Paire p{tireritem(hasard), tireritem(hasard)};
        if (p.a == p.b || recents.find(lettreitem(p.a)) != std::string::npos
            || recents.find(lettreitem(p.b)) != std::string::npos)
            continue;
        // The letters are kept even when the pair proves unplayable. Otherwise, if the only two
        // playable items were recent, nothing would push their letters out and the loop would not
        // end.
        recents += lettreitem(p.a);
        recents += lettreitem(p.b);
        if (recents.size() > souvenirs)
            recents.erase(0, recents.size() - souvenirs);
        if (utilisable(lecon.itemslecon[p.a]) && utilisable(lecon.itemslecon[p.b]))
            return p;
    }
}

int imageelement(int numlecon) { return imageslecons[dessindelecon(numlecon)] - '0'; }

int elementsdessin(const std::string& dessin)
{
    int n = 0;
    for (int c = 0; c < largeurdessin; ++c)
        n += celluledessin(dessin, c);
    return n;
}

// 30 elements give 36 / 12 = 3; 10 give 1, raised to 2; 70 give 6, lowered to 5.
int recompense(int elements) { return std::clamp((elements + 6) / 12, 2, pilemax); }

std::optional<int> poserelement(const std::string& dessin, int& progres)
{
    while (progres < dessincomplet) {
        // Progress moves past empty cells too, so the next call starts just after the cell
        // returned.
        const int c = progres++;
        if (celluledessin(dessin, c))
            return c;
    }
    return std::nullopt;
}

void completer(const std::string& dessin, int& progres)
{
    for (int c = std::max(progres, 0); c < dessincomplet; ++c)
        if (celluledessin(dessin, c))
            return;
    progres = dessincomplet;
}

std::vector<int> reprise(const std::string& dessin, int& progres)
{
    const int atteint = progres;
    progres = 0;
    std::vector<int> cellules;
    // With drawing cells 4, 9 and 30 and a saved progress of 10, this returns 4 and 9 and stops at
    // 10. The saved value must not exceed dessincomplet, which progres cannot pass.
    while (progres < atteint) {
        if (const auto c = poserelement(dessin, progres))
            cellules.push_back(*c);
        completer(dessin, progres);
    }
    return cellules;
}

double tempsflash(double tempsaffichage) { return std::clamp(1.5 * tempsaffichage, 1.0, 2.0); }

void essaireussi(ProgresLecon& progres, double& tempsaffichage, double tempsbase, bool premieressai,
                 double secondeslues, int caracteres)
{
    if (premieressai) {
        progres.caractereslus += caracteres;
        progres.tempslecture += secondeslues / 2;
        ++progres.bonnesreponses;
    }
    tempsaffichage = tempsapresreponse(tempsaffichage, tempsbase, premieressai, {0.002, 0.01});
}

double tempsminimum(const LeconCourante& lecon) { return lecon.tempsbase / 3; }

double tempsmaximum(const LeconCourante& lecon) { return lecon.tempsbase * 3; }

// With 21 columns, cell 22 is column 1 of row 1, at (138, 315).
Point placecellule(int c) { return {(c % colonnesdessin) * 18 + 120, (c / colonnesdessin) * 19 + 296}; }

int hautpile(int p, int j) { return (172 - 34 * p) / 2 + 264 + 34 * j; }

}
