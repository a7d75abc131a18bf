// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The automatic pace changes of the timed readings, shared by the activities that show words
// for a display time: each right answer moves the time by one step.
namespace norva {

struct PasRythme {
    double baisse; // after an answer found at the first try
    double hausse; // after an answer found at a later try
};

// The display time after a right answer. At the first try it shortens by one step, never below
// base ÷ 3: a time brought from a faster lesson below that floor comes up to it. At a later try
// it lengthens by one step while it is below base × 3, so it may pass that bound by at most one
// step; a time brought from a slower lesson above it stays.
double tempsapresreponse(double temps, double base, bool premieressai, PasRythme pas);

}
