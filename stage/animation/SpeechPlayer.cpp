/*
 * Moves the mouth one frame for each call of apply. While speaking is on and no syllable is
 * running, the call only picks a length and a vowel; otherwise it counts the syllable down and
 * adds the morph of each vowel that has not run out. The vowel counters outlive a syllable, which
 * is how neighbouring vowels overlap.
 */
#include "stage/animation/SpeechPlayer.h"

#include "app/common/Global.h"
#include "platform/Numbers.h"
#include "stage/animation/ExpressionPlayer.h"

namespace vizlume {
namespace {

constexpr double kShortestSyllable = 0.3;  ///< seconds; the longest lasts twice as long
constexpr int kFewestSyllables = 10;
constexpr double kChanceToEnd = 0.1;

}  // namespace

void SpeechPlayer::setSpeakMode(bool on) {
    _modeSpeak = on;
    if (!on) _mouth_speak_count = _itrSpeak = 0;
}

void SpeechPlayer::apply(FacePose& pose, const MorphSet& morphs, Random& random) {
    if (beginsSyllable()) return beginSyllable(random);
    if (_itrSpeak <= 0) return;

    --_itrSpeak;
    for (size_t vowel = 0; vowel < _itrVowels.size(); ++vowel) {
        int& framesLeft = _itrVowels[vowel];
        // Only dropFrame takes a counter below 0; one that runs out here stays at 0 and goes on
        // adding its value there.
        if (framesLeft < 0) continue;
        const double percent = GetExpressionsEffectValue::execute(kSpeakVowelKeys[vowel], framesLeft);
        pose.add(morphOf(morphs, kVowelCategories[vowel]), kVowelWeight * percent / 100, 0);
        if (framesLeft > 0) --framesLeft;
    }
}

void SpeechPlayer::dropFrame() {
    --_itrSpeak;
    for (int& framesLeft : _itrVowels) --framesLeft;
}

void SpeechPlayer::beginSyllable(Random& random) {
    _itrSpeak = toInt((kShortestSyllable + kShortestSyllable * random.next()) * Global.faceMotionFlameRate);
    const int vowel = toInt(_itrVowels.size() * random.next());
    Global.lastPickedMouthVowelName = kSpeakVowelKeys[vowel];
    _itrVowels[vowel] = framesOf(kSpeakVowelKeys[vowel]);
    // The count rises before the test, so the eleventh syllable is the first that may end the
    // speech, and no chance is drawn before it.
    if (++_mouth_speak_count > kFewestSyllables && random.next() < kChanceToEnd) setSpeakMode(false);
}

}  // namespace vizlume
