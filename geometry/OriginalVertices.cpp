/*
 * Reads a head model once from OBJ text into two flat lists, positions and normals, and hands out
 * posed copies of them. Both lists are numbered by vertex, with vertex i at 3 * i, so one index
 * finds a place and its normal.
 */
#include "geometry/OriginalVertices.h"

#include <cassert>

#include "platform/Assets.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

/// The three numbers of every line with this tag. The file's y grows upwards, ours downwards from `top`.
std::vector<double> readTriples(const std::vector<std::string_view>& lines, std::string_view tag, double top) {
    std::vector<double> triples;
    for (const std::string_view line : lines) {
        // The tag ends in a space, so "v " passes over the "vn" lines.
        if (!line.starts_with(tag)) continue;
        const auto fields = split(line, ' ');
        assert(fields.size() >= 4);
        const auto number = [&](int field) { return parseReal(fields[field]).value_or(0); };
        // With `top` at 1 a height of 0.25 becomes 0.75; with 0 a normal just changes its sign in
        // y.
        triples.insert(triples.end(), {number(1), top - number(2), number(3)});
    }
    return triples;
}

/// For each vertex, the index of the normal that its last face corner names.
std::vector<std::size_t> readNormalIndices(const std::vector<std::string_view>& lines, std::size_t vertexCount) {
    const auto index = [](std::string_view number) { return parseInt(number).value_or(0) - 1; };
    std::vector<std::size_t> indices(vertexCount);
    for (const std::string_view line : lines) {
        if (!line.starts_with("f ")) continue;
        for (const std::string_view corner : split(line.substr(2), ' ')) {
            const auto parts = split(corner, '/');
            // OBJ counts from 1, so "5/2/7" sets entry 4 to 6. An unreadable number becomes -1,
            // which at() rejects here or when the normal is looked up.
            if (parts.size() == 3) indices.at(index(parts[0])) = index(parts[2]);
        }
    }
    return indices;
}

}  // namespace

OriginalVertices::OriginalVertices() : OriginalVertices(readAsset("head.obj")) {}

OriginalVertices::OriginalVertices(std::string_view modelText) {
    const auto lines = splitLines(modelText);
    _vertices = readTriples(lines, "v ", 1);
    assert(_vertices.size() / 3 > kPivot);

    const std::vector<double> normals = readTriples(lines, "vn ", 0);
    for (const std::size_t normal : readNormalIndices(lines, _vertices.size() / 3)) {
        // Several vertices may share a normal; it is copied out for each of them.
        for (std::size_t axis = 0; axis < 3; ++axis) _angData.push_back(normals.at(3 * normal + axis));
    }
}

std::vector<double> OriginalVertices::getRotatedOriginalVertices(HeadAngles angles) const {
    return posed(_vertices, angles, _vertices[3 * kPivot + 1]);
}

std::vector<double> OriginalVertices::getRotatedOriginalDataAngles(HeadAngles angles) const {
    // Directions have no height to measure from a pivot.
    return posed(_angData, angles);
}

}  // namespace vizlume
