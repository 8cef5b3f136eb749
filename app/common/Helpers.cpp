/*
 * Small helpers without state of their own; the platform test reads `Global`, so it can recognise
 * iOS only after the manufacturer is recorded.
 */
#include "app/common/Helpers.h"

#include "app/common/Global.h"
#include "platform/Numbers.h"

namespace vizlume {

bool IsIos::execute() {
    return Global.manufacturer.find("iOS") != std::string::npos;
}

std::string GetDate::getDateNow(const Clock& clock, int secondsAhead) {
    const LocalTime time = clock.localTime(secondsAhead);
    std::string stamp = std::to_string(time.year);
    for (const int part : {time.month, time.day, time.hour, time.minute, time.second}) {
        stamp += (part < 10 ? "0" : "") + std::to_string(part);
    }
    return stamp;
}

std::string StrReplace::replace(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    // An empty search would match forever, so the text then comes back unchanged. Replacing "aa"
    // by "b" in "aaa" gives "ba".
    for (size_t at; !search.empty() && (at = text.find(search)) != text.npos; text.remove_prefix(at + search.size())) {
        result.append(text.substr(0, at)).append(replacement);
    }
    return result.append(text);
}

int MyAbs::retInt(double value) {
    const int whole = toInt(value);
    // -3.7 is cut to -3 and gives 3. Subtracting as unsigned avoids signed overflow.
    return whole < 0 ? static_cast<int>(0u - whole) : whole;
}

}  // namespace vizlume
