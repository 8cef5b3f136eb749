/*
 * Reads the index map asset and turns its text into integers in line order, so an entry's position
 * is what ties it to its face mesh vertex.
 */
#include "geometry/VertexIndexMap.h"

#include "platform/Assets.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {

std::vector<int> loadVertexIndexMap() {
    return parseVertexIndexMap(readAsset("poserIndexMap.txt"));
}

std::vector<int> parseVertexIndexMap(std::string_view text) {
    std::vector<int> map;
    for (const std::string_view line : splitLines(text)) map.push_back(toInt(parseReal(line).value_or(0)));
    return map;
}

}  // namespace vizlume
