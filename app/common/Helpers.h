#pragma once

#include <string>
#include <string_view>

#include "platform/Host.h"

namespace vizlume {

struct IsIos {
    /// The app's only platform test.
    static bool execute();
};

inline const std::string& forThisPlatform(const Settings::PerPlatform& ids) {
    return IsIos::execute() ? ids.ios : ids.other;
}

struct GetDate {
    /// The local time as 14 digits, year to second.
    static std::string getDateNow(const Clock& clock, int secondsAhead = 0);
};

struct StrReplace {
    /// Replaces every occurrence, from the left and without overlap.
    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
};

struct MyAbs {
    static double retNumber(double value) { return value < 0 ? -value : value; }
    /// Cuts to an integer first. The smallest int has no opposite and stays as it is.
    static int retInt(double value);
};

}  // namespace vizlume
