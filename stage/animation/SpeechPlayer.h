#pragma once

#include <array>

#include "motion/GetExpressionsEffectValue.h"
#include "platform/Random.h"
#include "stage/animation/MorphSet.h"

namespace vizlume {

/// In the order of kSpeakVowelKeys.
constexpr std::string_view kVowelCategories[] = {"ExpressionsMouthA", "ExpressionsMouthI", "ExpressionsMouthU",
                                                 "ExpressionsMouthE", "ExpressionsMouthO"};
constexpr double kVowelWeight = 0.3;

/// Moves the mouth through random syllables of one vowel each, until it ends by chance or is switched off. A vowel may
/// outlast its syllable, so the vowels blend.
class SpeechPlayer {
public:
    /// Switching off keeps the vowels where they stand.
    void setSpeakMode(bool on);

    /// The next `apply` begins a syllable, and adds nothing.
    bool beginsSyllable() const { return _modeSpeak && _itrSpeak <= 0; }

    void apply(FacePose& pose, const MorphSet& morphs, Random& random);
    void dropFrame();

private:
    void beginSyllable(Random& random);

    bool _modeSpeak = false;
    int _mouth_speak_count = 0;
    int _itrSpeak = 0;                                     ///< frames left of the syllable
    std::array<int, kSpeakVowelKeys.size()> _itrVowels{};  ///< frames left of each vowel
};

}  // namespace vizlume
