#pragma once

#include "tests/app/frame/App.h"
#include "tests/sturdy/Dice.h"

namespace vizlume {

/// The seeds from 1 to `usual`, or to that times the variable VIZLUME_STURDY_ROUNDS for a long run.
testing::internal::ParamGenerator<int> seeds(int usual);

/// The whole app on a small screen, for a test whose parameter is its seed. The scripted service has the real items.
class Sturdy : public App, public testing::WithParamInterface<int> {
protected:
    Sturdy();

    Dice dice{static_cast<std::uint64_t>(GetParam())};
};

}  // namespace vizlume
