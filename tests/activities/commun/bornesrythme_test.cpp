// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/forteresse/forteresseregles.h"
#include "activities/pecheur/pecheurregles.h"
#include "activities/quilles/quillesregles.h"
#include "activities/tableau/tableauregles.h"
#include "core/module11.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace norva {
namespace {

// One activity with a pace, seen through its own rules: the display time after a right answer
// (found at the first try, or after an error) and the bounds of its pace buttons.
struct ActiviteRythmee {
    const char* nom;
    double base;
    std::function<double(double temps, bool premieressai)> apresreponse;
    std::function<double(const Module11& g)> plancher;
    std::function<double(const Module11& g)> plafond;
};

const ActiviteRythmee activites[] = {
    {"D La forteresse", 1.2,
     [](double temps, bool premier) {
         Module11 g;
         g.tempsbase = 1.2;
         g.tempsaffichage = temps;
         forteresse::phrasecomplete(g, premier ? 0 : 1, 2 * temps, 10);
         return g.tempsaffichage;
     },
     [](const Module11& g) { return forteresse::tempsminimum(g); },
     [](const Module11& g) { return forteresse::tempsmaximum(g); }},
    {"E Les quilles", 2.4,
     [](double temps, bool premier) {
         ProgresLecon p;
         quilles::reponsejuste(p, temps, 2.4, 6, premier ? 0 : 1);
         return temps;
     },
     [](const Module11& g) { return quilles::tempsminimum(g); },
     [](const Module11& g) { return quilles::tempsmaximum(g); }},
    {"F Le pecheur", 1.2,
     [](double temps, bool premier) {
         Module11 g;
         g.tempsbase = 1.2;
         g.tempsaffichage = temps;
         pecheur::reponsejuste(g, premier, 3 * temps, 10);
         return g.tempsaffichage;
     },
     [](const Module11& g) { return pecheur::tempsminimum(g); },
     [](const Module11& g) { return pecheur::tempsmaximum(g); }},
    {"G Le tableau", 1.2,
     [](double temps, bool premier) {
         ProgresLecon p;
         tableau::essaireussi(p, temps, 1.2, premier, 4 * temps, 10);
         return temps;
     },
     [](const Module11& g) { return tableau::tempsminimum(g); },
     [](const Module11& g) { return tableau::tempsmaximum(g); }},
};

struct CasRythme {
    const char* nom;
    double avant; // in base times
    bool premieressai;
    double apres; // in base times, or the step's own change when `pas` is set
    bool pas = false;
};

// Base B: floor B / 3, ceiling B x 3; the automatic steps are the activity's own, so only their
// sign is fixed here, and the bounds they stop at.
const CasRythme cas[] = {
    {"first try from within the bounds: shorter", 1.0, true, -1, true},
    {"first try just above the floor: stops at it", 1.0 / 3 + 0.0001, true, 1.0 / 3},
    {"first try at the floor: stays", 1.0 / 3, true, 1.0 / 3},
    {"first try from a faster lesson, below the floor: up to it", 0.25, true, 1.0 / 3},
    {"first try from a slower lesson, above the ceiling: shorter", 3.5, true, -1, true},
    {"error from within the bounds: longer", 1.0, false, +1, true},
    {"error just below the ceiling: passes it by one step", 3.0 - 0.0001, false, +1, true},
    {"error at the ceiling: stays", 3.0, false, 3.0},
    {"error from a slower lesson, above the ceiling: stays", 3.5, false, 3.5},
    {"error from a faster lesson, below the floor: longer", 0.25, false, +1, true},
};

TEST(BornesRythme, EveryActivityWithAPaceKeepsItsDisplayTimeWithinAThirdAndThreeTimesItsBase)
{
    for (const ActiviteRythmee& a : activites) {
        for (const CasRythme& c : cas) {
            SCOPED_TRACE(std::string(a.nom) + ": " + c.nom);
            const double avant = c.avant * a.base;
            const double apres = a.apresreponse(avant, c.premieressai);
            if (!c.pas) {
                EXPECT_NEAR(apres, c.apres * a.base, 1e-9);
                continue;
            }
            // One step of the activity's own, at most a twentieth of the base time.
            const double changement = apres - avant;
            EXPECT_GT(changement * c.apres, 0.0);
            EXPECT_LE(std::abs(changement), a.base / 20);
        }
    }
}

TEST(BornesRythme, ThePaceButtonsStopAtAThirdAndThreeTimesTheBase)
{
    for (const ActiviteRythmee& a : activites) {
        SCOPED_TRACE(a.nom);
        Module11 g;
        g.tempsbase = a.base;
        EXPECT_NEAR(a.plancher(g), a.base / 3, 1e-12);
        EXPECT_NEAR(a.plafond(g), a.base * 3, 1e-12);
    }
}

TEST(BornesRythme, WithTheGroupsStayingShownLaForteressesButtonsStopAtHalfAndTwiceTheBase)
{
    Module11 g;
    g.tempsbase = 1.2;
    g.motsrestent = -1;
    EXPECT_NEAR(forteresse::tempsminimum(g), 0.6, 1e-12);
    EXPECT_NEAR(forteresse::tempsmaximum(g), 2.4, 1e-12);
    // The automatic changes keep a third and three times the base.
    g.tempsaffichage = 0.401;
    forteresse::phrasecomplete(g, 0, 0.8, 10);
    EXPECT_NEAR(g.tempsaffichage, 0.4, 1e-9);
}

}
}
