// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

namespace norva {

// Where the rules draw their random numbers from: the program's generator, or in tests a script
// of the draws expected.
class SourceHasard {
public:
    virtual ~SourceHasard() = default;
    // A fraction in [0, 1).
    virtual double fraction() = 0;
    // A whole number in 0..k-1: the nearest whole number to fraction() x k, k counting as k-1.
    virtual int entier(int k);
};

// The random generator of the program: fractions in [0, 1), seeded from the clock at start and
// before each lesson, or from a fixed seed in tests.
class Hasard : public SourceHasard {
public:
    static Hasard& instance();

    void semer(std::uint32_t graine);
    void semerhorloge();
    double fraction() override;

private:
    std::mt19937 generateur_{0};
};

// The draw rule on a given fraction, so callers with a fraction of their own share it.
int tirage(double fraction, int k);

}
