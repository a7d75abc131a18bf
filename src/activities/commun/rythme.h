#pragma once

// The automatic pace changes of the timed readings, shared by the activities that show words
// for a display time: each right answer moves the time by one step.
namespace norva {

struct PasRythme {
    double baisse; // after an answer found at the first try
    double hausse; // after an answer found at a later try
};

// The display time after a right answer. At the first try it shortens by one step, never below
// base ÷ 3; at a later try it lengthens by one step while it is below base × 3, so it may pass
// that bound by at most one step. A time brought from another lesson beyond either bound is
// never pushed further out.
double tempsapresreponse(double temps, double base, bool premieressai, PasRythme pas);

}
