/*
 * Plays one picked expression as a countdown of frames. The picked name is looked up in a fixed
 * table at each call, the envelope for the frames left gives the strength, and the matching morph
 * is added to the pose. The same countdown selects the point that steers the head, so the frame
 * count given at the start should be that of the label's envelope.
 */
#include "stage/animation/ExpressionPlayer.h"

#include <algorithm>

#include "app/common/Global.h"
#include "motion/GetExpressionsEffectValue.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

// Fractions of the stage: x runs from 0 at the left to 1 at the right, y from 0 at the top to 1 at
// the bottom.
constexpr Point kAhead{0.5, 0.5};
constexpr Point kLeft{0, 0.5};
constexpr Point kRight{1, 0.5};
constexpr Point kDown{0.5, 1};

constexpr Point kLookUp[] = {{0.5, 1.0 / 7}};
constexpr Point kStartle[] = {{0.5, 0.4}};
// The repeated last point holds the head ahead for the second half of the time, after a quarter
// ahead and a quarter down.
constexpr Point kNod[] = {kAhead, kDown, kAhead, kAhead};
constexpr Point kShake[] = {kAhead, kLeft, kRight, kLeft, kRight, kAhead};

// Entries without a fourth value have an empty `lookAt` and leave the head alone. The wink borrows
// the smile's morph at a third of its weight, but has its own label and so its own envelope key.
constexpr Expression kExpressions[] = {
    {&LangTexts::strIconMenuExpressionsJoy, "ExpressionsJoy", 0.7},
    {&LangTexts::strIconMenuExpressionsJoy2, "ExpressionsJoy2", 0.5},
    {&LangTexts::strIconMenuExpressionsAngry, "ExpressionsAngry", 0.8},
    {&LangTexts::strIconMenuExpressionsAngry2, "ExpressionsAngry2", 0.8},
    {&LangTexts::strIconMenuExpressionsCrying, "ExpressionsCrying", 0.8},
    {&LangTexts::strIconMenuExpressionsCrying2, "ExpressionsCrying2", 0.8},
    {&LangTexts::strIconMenuExpressionsDisgust, "ExpressionsDisgust", 0.8},
    {&LangTexts::strIconMenuExpressionsDisgust2, "ExpressionsDisgust2", 0.8},
    {&LangTexts::strIconMenuExpressionsDrowsiness, "ExpressionsDrowsiness", 0.8},
    {&LangTexts::strIconMenuExpressionsDrowsiness2, "ExpressionsDrowsiness2", 0.8},
    {&LangTexts::strIconMenuExpressionsFear, "ExpressionsFear", 0.8, kStartle},
    {&LangTexts::strIconMenuExpressionsFear2, "ExpressionsFear2", 0.8, kStartle},
    {&LangTexts::strIconMenuExpressionsLaugh, "ExpressionsLaugh", 0.8},
    {&LangTexts::strIconMenuExpressionsPain, "ExpressionsPain", 0.8},
    {&LangTexts::strIconMenuExpressionsPain2, "ExpressionsPain2", 0.8},
    {&LangTexts::strIconMenuExpressionsSurprise, "ExpressionsSurprise", 0.8, kStartle},
    {&LangTexts::strIconMenuExpressionsSurprise2, "ExpressionsSurprise2", 0.8, kStartle},
    {&LangTexts::strIconMenuExpressionsSmile, "ExpressionsSmile", 1.2},
    {&LangTexts::strIconMenuExpressionsSmileOpen, "ExpressionsSmileOpen", 1},
    {&LangTexts::strIconMenuExpressionsShy, "ExpressionsShy", 1.4},
    {&LangTexts::strIconMenuExpressionsKiss, "ExpressionsKiss", 1.2, kLookUp},
    {&LangTexts::strIconMenuExpressionsSadness, "ExpressionsSadness", 1.5},
    {&LangTexts::strIconMenuExpressionsScream, "ExpressionsScream", 0.8},
    {&LangTexts::strIconMenuExpressionsWink, "ExpressionsSmile", 0.4},
    {&LangTexts::strIconMenuExpressionsYes, "ExpressionsYes", 0.4, kNod},
    {&LangTexts::strIconMenuExpressionsNo, "ExpressionsNo", 0.3, kShake},
};

}  // namespace

std::span<const Expression> expressions() {
    return kExpressions;
}

int framesOf(std::string_view key) {
    return toInt(GetExpressionsEffectValue::getTotalTime(key) * Global.faceMotionFlameRate);
}

void ExpressionPlayer::apply(FacePose& pose, const MorphSet& morphs) {
    const Expression* expression = playing();
    if (!expression) return;
    // The envelope gets the count before it is lowered, so the last frame is worked out with 1
    // left. At 50 percent a weight of 0.8 adds 0.4 of the morph.
    const double percent = GetExpressionsEffectValue::execute(Lang.*expression->label, _itrExpressions--);
    const double weight = expression->weight * percent / 100;
    pose.add(morphOf(morphs, expression->category), weight, weight);
}

void ExpressionPlayer::dropFrame() {
    // The guard keeps the count from going below zero. Lowering it here lets the envelope and the
    // head's path skip ahead with the time that passed.
    if (plays()) --_itrExpressions;
}

std::optional<Point> ExpressionPlayer::lookAt() const {
    const Expression* expression = playing();
    if (!expression || expression->lookAt.empty()) return {};
    const int frames = framesOf(Lang.*expression->label);
    // Clamped because start() may have been given more frames than the envelope has; the first
    // point then holds for the surplus.
    const int played = std::max(0, frames - _itrExpressions);
    // playing() ensures at least one frame is left, so `played` stays below `frames` and the index
    // within the list. With 4 points over 48 frames, 12 played frames select point 1.
    const Point fraction = expression->lookAt[played * expression->lookAt.size() / frames];
    return Point{fraction.x * Global.stageWidth, fraction.y * Global.stageHeight};
}

const Expression* ExpressionPlayer::playing() const {
    // Labels are compared in the current language's text, so the picked name has to be in that
    // language too. A name changed in mid-play switches the expression and keeps the frames left.
    const auto found = std::ranges::find(kExpressions, Global.lastPickedExpressionsName,
                                         [](const Expression& each) -> const std::string& { return Lang.*each.label; });
    return plays() && found != std::end(kExpressions) ? found : nullptr;
}

}  // namespace vizlume
