#pragma once

#include <span>
#include <string_view>
#include <vector>

// The text forms of the morph data. Each gives x, y, z per vertex of the face mesh, in the unit of the reference head
// and with y downwards. A line is "tag,x,y,z": an empty field reads as 0, a missing one as NaN, further ones are
// ignored.

namespace vizlume {

/// The neutral head or a target: only lines tagged "v" count.
std::vector<double> parseVertexLines(std::string_view text);

/// The mean of one or more targets. The first text decides which lines count; the others are read at the same line
/// numbers whatever their tags, and must be as long.
std::vector<double> parseMeanTarget(std::span<const std::string_view> texts);

/// An ideal face: every line counts, an empty last one too.
std::vector<double> parseIdealFace(std::string_view text);

}  // namespace vizlume
