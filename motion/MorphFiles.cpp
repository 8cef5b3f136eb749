/*
 * Reads comma-separated vertex lines into a flat list of x, y and z. Both formats share
 * addCoordinates(), and a single target is read as a mean of one file.
 */
#include "motion/MorphFiles.h"

#include <cassert>
#include <limits>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

// Not-a-number survives later additions and the division, so one bad field marks the averaged
// coordinate.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

/// Adds the line's x, y and z to `sum`.
void addCoordinates(std::string_view line, std::span<double, 3> sum) {
    // Field 0 is the line's tag and is skipped. An empty field adds nothing and so counts as 0.
    const std::vector<std::string_view> fields = split(line, ',');
    for (std::size_t field = 1; field <= 3; ++field) {
        if (field >= fields.size()) {
            sum[field - 1] = kMissing;
        } else if (!fields[field].empty()) {
            sum[field - 1] += parseReal(fields[field]).value_or(kMissing);
        }
    }
}

// The new coordinates start at 0. The span is valid only until the vector grows again.
std::span<double, 3> appendVertex(std::vector<double>& vertices) {
    vertices.resize(vertices.size() + 3);
    return std::span(vertices).last<3>();
}

}  // namespace

std::vector<double> parseVertexLines(std::string_view text) {
    return parseMeanTarget({&text, 1});
}

std::vector<double> parseMeanTarget(std::span<const std::string_view> texts) {
    std::vector<std::vector<std::string_view>> files;
    for (const std::string_view text : texts) files.push_back(splitLines(text));

    std::vector<double> vertices;
    // Needs at least one text. Files are matched by line number, and the first alone decides which
    // lines are vertices.
    for (std::size_t number = 0; number < files.front().size(); ++number) {
        if (!files.front()[number].starts_with("v,")) continue;
        const std::span<double, 3> vertex = appendVertex(vertices);
        for (const auto& lines : files) {
            assert(number < lines.size());
            addCoordinates(lines[number], vertex);
        }
        for (double& coordinate : vertex) coordinate /= static_cast<double>(files.size());
    }
    return vertices;
}

std::vector<double> parseIdealFace(std::string_view text) {
    std::vector<double> vertices;
    // Has no test for a tag, so each line yields a vertex.
    for (const std::string_view line : splitLines(text)) addCoordinates(line, appendVertex(vertices));
    return vertices;
}

}  // namespace vizlume
