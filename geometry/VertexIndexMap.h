#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "geometry/LandmarkRecord.h"

namespace vizlume {

/// For each vertex of the face mesh, its vertex of the reference head; negative where it has none. The embedded map
/// leaves out only the eight border points.
std::vector<int> loadVertexIndexMap();

/// One entry for each line: its number cut to an integer, or 0 where it holds none.
std::vector<int> parseVertexIndexMap(std::string_view text);

/// The head's vertex at each point of a landmark record. These numbers are fixed: every head must keep them.
constexpr std::array<int, kLandmarkCount> kLandmarkModelVertices{
    831,  850,  856,  868,   878,  974,  932,  2259, 2242,  7689, 6438, 6480, 6394, 6384, 6374, 6363, 6345,  // jaw
    613,  612,  608,  602,   552,  6085, 6137, 6142, 6146,  6149,                                            // brows
    395,  534,  1370, 1054,  1062, 1463, 4652, 6937, 6567,                                                   // nose
    1980, 1972, 1964, 2039,  12,   25,   7494, 7417, 7424,  7432, 5581, 5567,                                // eyes
    1623, 1611, 1625, 1634,  7093, 7079, 7091, 5726, 10258, 4881, 4878, 177,  // outer lip line
    1494, 4891, 1552, 10266, 6966, 7103, 1676, 1641};                         // inner lip line

}  // namespace vizlume
