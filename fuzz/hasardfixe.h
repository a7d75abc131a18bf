#pragma once
#include "platform/hasard.h"

#include <random>

namespace norva::fuzz {

// The draws of the rules from a fixed seed, so that an input always plays the same way.
class HasardFixe : public SourceHasard {
public:
    double fraction() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generateur_); }

private:
    std::mt19937 generateur_{12345};
};

}
