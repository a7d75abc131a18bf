// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/hasard.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace norva::tests {

// The random fractions a rule is expected to draw, in order; a draw beyond them throws
// std::logic_error.
class Fractions : public SourceHasard {
public:
    Fractions() = default;
    Fractions(std::initializer_list<double> fractions) : fractions_(fractions) {}
    explicit Fractions(std::deque<double> fractions) : fractions_(std::move(fractions)) {}

    double fraction() override
    {
        if (fractions_.empty())
            throw std::logic_error("more draws than scripted");
        ++tirages_;
        const double f = fractions_.front();
        fractions_.pop_front();
        return f;
    }
    std::size_t restants() const { return fractions_.size(); }
    int tirages() const { return tirages_; }

private:
    std::deque<double> fractions_;
    int tirages_ = 0;
};

// The whole numbers a rule that draws only whole numbers is expected to draw, in order, each
// below the bound the rule asks with; a draw beyond them, or a fraction, throws std::logic_error.
class Entiers : public SourceHasard {
public:
    Entiers(std::initializer_list<int> valeurs) : valeurs_(valeurs) {}

    double fraction() override { throw std::logic_error("the rule draws whole numbers only"); }
    int entier(int k) override
    {
        if (valeurs_.empty())
            throw std::logic_error("more draws than scripted");
        const int v = valeurs_.front();
        valeurs_.pop_front();
        EXPECT_LT(v, k);
        return v;
    }
    std::size_t restants() const { return valeurs_.size(); }

private:
    std::deque<int> valeurs_;
};

// Always the same fraction.
class FractionFixe : public SourceHasard {
public:
    explicit FractionFixe(double f) : f_(f) {}
    double fraction() override { return f_; }

private:
    double f_;
};

}
