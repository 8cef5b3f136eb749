/*
 * Turns a countdown of frames into the strength of an expression. The label selects a timing in
 * seconds, which the frame rate converts into limits on the frames left, and these are tested from
 * the rise down to the fall. The timing is looked up afresh on each call; what outlasts a call is
 * Global.isFixMode.
 */
#include "motion/GetExpressionsEffectValue.h"

#include <algorithm>
#include <span>

#include "app/common/Global.h"
#include "app/common/Lang.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

constexpr double kFrameRate = GlobalState::faceMotionFlameRate;

/// In seconds.
struct Timing {
    double up = 0;
    double hold = 0;
    double down = 0;

    double total() const { return up + hold + down; }
};

struct Envelope {
    LangId label;
    Timing timing;
    bool steersHead = false;
    std::span<const std::uint32_t> tremble;  ///< Repeats through the hold, in place of a steady 100.
};

constexpr bool kSteersHead = true;
// Indexed by the frames left, which count down, so the table is played backwards: with 94 frames
// left the sobs read entry 4, with 93 entry 3.
constexpr std::uint32_t kSobs[] = {90, 90, 100, 100, 100, 90, 90, 80, 80, 80};
constexpr std::uint32_t kChuckles[] = {90, 100, 100, 90, 80, 80};
constexpr Timing kVowel{0.3, 0.1, 0.2};

constexpr Envelope kEnvelopes[] = {
    {&LangTexts::strIconMenuExpressionsJoy, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsJoy2, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsAngry, {0.3, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsAngry2, {0.3, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsCrying, {0.5, 3.5, 0.5}, !kSteersHead, kSobs},
    {&LangTexts::strIconMenuExpressionsCrying2, {0.5, 3.5, 0.5}},
    {&LangTexts::strIconMenuExpressionsDisgust, {0.3, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsDisgust2, {0.3, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsDrowsiness, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsDrowsiness2, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsFear, {0.2, 2, 0.5}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsFear2, {0.2, 2, 0.5}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsLaugh, {0.3, 3, 0.5}, !kSteersHead, kChuckles},
    {&LangTexts::strIconMenuExpressionsPain, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsPain2, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsSurprise, {0.2, 2, 0.5}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsSurprise2, {0.2, 2, 0.5}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsSmile, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsSmileOpen, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsShy, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsKiss, {0.5, 1.5, 0.5}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsSadness, {0.5, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsScream, {0.2, 3, 0.5}},
    {&LangTexts::strIconMenuExpressionsWink, {0.1, 0.1, 0.1}},
    {&LangTexts::strIconMenuExpressionsNo, {0.2, 1.6, 0.2}, kSteersHead},
    {&LangTexts::strIconMenuExpressionsYes, {0.5, 0, 0.5}, kSteersHead},
};

/// Where expressions share a label, the first lends its timing, and any of them its tremble or its steering.
Envelope envelopeOf(std::string_view cat) {
    Envelope found{};
    for (const Envelope& envelope : kEnvelopes) {
        if (Lang.*envelope.label != cat) continue;
        if (!found.label) found = envelope;
        if (found.tremble.empty()) found.tremble = envelope.tremble;
        found.steersHead |= envelope.steersHead;
    }
    // Vowel keys are tried only when no label matched. Other unknown text keeps a timing of zeros.
    if (!found.label && std::ranges::count(kSpeakVowelKeys, cat) > 0) found.timing = kVowel;
    return found;
}

}  // namespace

// Joy at 24 frames a second runs for 96 frames, with holdStart at 84 and fallStart at 12. It gives
// 0 with 96 frames left, 50 with 90, 100 from 84 down to 12, 50 with 6 and 0 with 1.
std::uint32_t GetExpressionsEffectValue::execute(std::string_view cat, std::uint32_t zan_itr) {
    const Envelope envelope = envelopeOf(cat);
    const auto [up, hold, down] = envelope.timing;
    const double framesLeft = zan_itr;
    const double holdStart = kFrameRate * (hold + down);
    const double fallStart = kFrameRate * down;

    // Counts beyond the envelope leave isFixMode alone. For unknown text the total is 0, so any
    // count above 0 returns here, while a count of 0 runs to the end and switches the mode off.
    if (framesLeft > kFrameRate * envelope.timing.total()) return 0;
    if (framesLeft > holdStart) {
        if (envelope.steersHead) Global.isFixMode = true;
        // `up` cannot be 0 here: without a rise holdStart equals the total, and the test above has
        // already returned.
        return toInt(100 * (1 - (framesLeft - holdStart) / (kFrameRate * up)));
    }
    // Never true for an envelope without a hold, such as Yes, where both limits are 12 and the
    // rise passes straight into the fall.
    if (framesLeft > fallStart) {
        return envelope.tremble.empty() ? 100 : envelope.tremble[zan_itr % envelope.tremble.size()];
    }
    if (framesLeft > 1) return toInt(100 * framesLeft / fallStart);
    Global.isFixMode = false;
    return 0;
}

double GetExpressionsEffectValue::getTotalTime(std::string_view cat) {
    return envelopeOf(cat).timing.total();
}

}  // namespace vizlume
