/*
 * Builds its choices on one Random, so a run repeats only if the same calls come in the same order
 * from the same seed.
 */
#pragma once

#include <iterator>

#include "platform/Geometry.h"
#include "platform/Random.h"

namespace vizlume {

/// Random choices, the same for the same seed.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _random(seed) {}

    bool chance(double probability) { return _random.next() < probability; }
    double between(double low, double high) { return low + (high - low) * _random.next(); }
    // Drops the fraction, so below(8) gives 0 to 7. A count of 0 also gives 0, which is no valid
    // index: oneOf() needs at least one choice.
    size_t below(size_t count) { return static_cast<size_t>(between(0, count)); }
    // Braces are evaluated left to right, so x is drawn before y with any compiler.
    Point within(const Rect& area) { return {between(area.x, area.right()), between(area.y, area.bottom())}; }

    template <class Choices>
    auto oneOf(const Choices& choices) {
        return std::begin(choices)[below(std::size(choices))];
    }
    // Needed for braced lists, from which the template above cannot deduce a type.
    template <class Choice>
    Choice oneOf(std::initializer_list<Choice> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    Random _random;
};

}  // namespace vizlume
