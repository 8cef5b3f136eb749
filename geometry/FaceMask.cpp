#include "geometry/FaceMask.h"

#include "platform/Assets.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {

std::vector<double> loadFaceMask() {
    return parseFaceMask(readAsset("faceMask.txt"));
}

std::vector<double> parseFaceMask(std::string_view text) {
    std::vector<double> table;
    for (const std::string_view line : splitLines(text)) {
        for (const std::string_view piece : split(line, ',')) table.push_back(parseReal(piece).value_or(0));
    }
    return table;
}

}  // namespace vizlume
