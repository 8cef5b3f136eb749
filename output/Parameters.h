#pragma once

namespace vizlume {

// Where the rating prompt and the banner meet: one object of the settings store and its two entries.
inline constexpr char kParameters[] = "parameters";
inline constexpr char kFlagRateMe[] = "flg_rateme";
inline constexpr char kFlagShowAd[] = "flg_show_ad";

}  // namespace vizlume
