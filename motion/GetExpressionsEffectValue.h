#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vizlume {

inline constexpr std::array<std::string_view, 5> kSpeakVowelKeys = {"SpeakMouthA", "SpeakMouthI", "SpeakMouthU",
                                                                    "SpeakMouthE", "SpeakMouthO"};

/// The envelope of an expression or a speech vowel: a rise, a hold and a fall.
///
/// `cat` is an expression's label in the current language or one of kSpeakVowelKeys; any other text lasts no time.
/// The caller starts with getTotalTime() x 24 frames and counts them down to 1.
class GetExpressionsEffectValue {
public:
    /// The strength, 0 to 100, with `zan_itr` frames left. The rise of an expression that steers the head switches
    /// Global::isFixMode on, and the last frame of every envelope switches it off.
    static std::uint32_t execute(std::string_view cat = "", std::uint32_t zan_itr = 0);

    /// In seconds.
    static double getTotalTime(std::string_view cat);
};

}  // namespace vizlume
