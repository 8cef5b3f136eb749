#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/common/Lang.h"
#include "stage/animation/MorphSet.h"

namespace vizlume {

struct Expression {
    LangId label;
    std::string_view category;
    double weight;
    /// Where the head looks, in fractions of the visible area: each point for an equal share of the time.
    std::span<const Point> lookAt;
};

/// Of two with the same label, the first is played.
std::span<const Expression> expressions();

/// The frames that the envelope of an expression's label or a vowel's key lasts.
int framesOf(std::string_view key);

/// Plays the expression that `Global.lastPickedExpressionsName` names.
class ExpressionPlayer {
public:
    /// Replaces whatever is playing.
    void start(int frames) { _itrExpressions = frames; }
    void stop() { _itrExpressions = 0; }
    bool plays() const { return _itrExpressions > 0; }

    /// Adds this frame of the expression and goes on to the next.
    void apply(FacePose& pose, const MorphSet& morphs);
    void dropFrame();

    /// The point in the visible area that the playing expression turns the head to, if it steers the head.
    std::optional<Point> lookAt() const;

private:
    /// Null also when the label is no expression's.
    const Expression* playing() const;

    int _itrExpressions = 0;  ///< frames left
};

}  // namespace vizlume
