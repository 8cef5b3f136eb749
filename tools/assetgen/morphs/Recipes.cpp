/*
 * Turns recipe text into named fields of shifts and applies one of them to the neutral face. The
 * constructor stores the built-in movements first and then each recipe in the order of the text,
 * so a recipe can only build on names that come before it. Shifts stay free of left and right
 * until target() gives them a sign.
 */
#include "tools/assetgen/morphs/Recipes.h"

#include <regex>
#include <stdexcept>

#include "geometry/FaceVertices.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "tools/assetgen/Falloff.h"

namespace vizlume {
namespace {

/// The background takes up the outline's movement ring by ring, so that it stretches and never folds.
constexpr double kRingShares[] = {0.75, 0.36, 0};

/// -1 on the left of the image, 1 on the right, 0 on the centre line.
int sideOf(int vertex) {
    // A vertex on the centre line is its own mirror image, so both comparisons fail and leave 0.
    return (vertex > mirror(vertex)) - (vertex < mirror(vertex));
}

std::vector<std::string> joinedRecipes(std::string_view text) {
    std::vector<std::string> recipes;
    for (const std::string_view line : splitLines(text)) {
        if (line.empty() || line.starts_with('#')) continue;
        // An indented line continues the recipe before it, even across blank lines and remarks:
        // "a: x 10," and "  y 5" become "a: x 10,  y 5".
        if (!line.starts_with(' ') || recipes.empty()) recipes.emplace_back();
        recipes.back() += line;
    }
    return recipes;
}

// The parts point into `text`, so the caller's string has to outlive them.
std::smatch matched(const std::string& text, const std::regex& form) {
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) throw std::runtime_error("cannot read \"" + text + '"');
    return parts;
}

void dragRings(std::vector<double>& offsets) {
    for (const RingColumn& column : kRingColumns) {
        for (const Side side : kSides) {
            for (int ring = 0; ring < std::ssize(kRingShares); ++ring) {
                for (const int axis : {0, 1, 2}) {
                    // An outline shift of 0.04 gives the rings 0.03, 0.0144 and 0. This replaces
                    // what the rings held, so it must follow all changes to the outline.
                    offsets[3 * onSide(side, column.rings[ring]) + axis] =
                        kRingShares[ring] * offsets[3 * onSide(side, column.outline) + axis];
                }
            }
        }
    }
}

}  // namespace

Recipes::Recipes(const NeutralFace& face, std::string_view text) : _face(face) {
    for (const auto family : {eyeMovements(), noseMovements(), mouthMovements(), contourMovements()}) {
        for (const Movement& movement : family) {
            // Vertices outside kFace keep a zero shift here; the rings get theirs in target().
            std::vector<Shift> shifts(kVertexCount);
            for (const int vertex : kFace) shifts[vertex] = movement.at(face, face[vertex]);
            _deformations.emplace(movement.name, Deformation{std::move(shifts)});
        }
    }
    for (const std::string& recipe : joinedRecipes(text)) define(recipe);
}

std::vector<double> Recipes::target(std::string_view name) const {
    const auto& [shifts, weight] = find(name);
    std::vector<double> offsets;
    for (const int vertex : kAllVertices) {
        const Shift& shift = shifts[vertex];
        offsets.insert(offsets.end(), {shift.out * sideOf(vertex), shift.down, shift.forward});
    }
    // Offsets are measured from the height of the nose bridge: if that moved, the whole photo would move against it.
    offsets[3 * kNoseBridge + 1] = 0;
    dragRings(offsets);

    std::vector<double> vertices = _face.vertices();
    // The weight is the strength at which the recipe was composed: with "at 0.5", an offset of
    // 0.02 is written as 0.04. It counts only here, as addTerm() takes the shifts undivided.
    for (std::size_t at = 0; at < vertices.size(); ++at) vertices[at] += offsets[at] / weight;
    return vertices;
}

void Recipes::define(const std::string& recipe) {
    static const std::regex kForm(R"((\w+)(?: at ([\d.]+))?:(.*))");
    const std::smatch parts = matched(recipe, kForm);
    Deformation deformation{std::vector<Shift>(kVertexCount), parseReal(parts.str(2)).value_or(1)};
    // The terms are views, so the text behind them needs a named string that lives through the
    // loop.
    const std::string terms = parts[3];
    for (const std::string_view term : split(terms, ',')) addTerm(std::string(term), deformation.shifts);
    // The name is entered after its terms are read, so a recipe that refers to itself fails as
    // unknown. Built-in movements count as taken names too.
    if (!_deformations.emplace(parts[1], std::move(deformation)).second) {
        throw std::runtime_error(parts.str(1) + " is defined twice");
    }
}

void Recipes::addTerm(const std::string& term, std::vector<Shift>& shifts) const {
    static const std::regex kForm(R"( *(?:(left|right) )?(\w+) (-?\d+(?:\.\d+)?))");
    const std::smatch parts = matched(term, kForm);
    const std::vector<Shift>& added = find(parts.str(2)).shifts;
    const double amount = *parseReal(parts.str(3)) / 100;
    const int side = parts[1] == "left" ? -1 : 1;

    for (const int vertex : kFace) {
        // `out` has no sign, so sideOf() restores it; the product is positive on the chosen side.
        // A one-sided term then fades across a band of 0.12 to either side of the centre line
        // instead of tearing the face there.
        const double ontoSide = side * sideOf(vertex) * _face[vertex].out;
        const double share = amount * (parts[1].matched ? ramp(ontoSide, -0.12, 0.12) : 1);
        shifts[vertex].out += share * added[vertex].out;
        shifts[vertex].down += share * added[vertex].down;
        shifts[vertex].forward += share * added[vertex].forward;
    }
}

const Recipes::Deformation& Recipes::find(std::string_view name) const {
    const auto found = _deformations.find(name);
    if (found == _deformations.end()) throw std::runtime_error("no movement or recipe " + std::string(name));
    return found->second;
}

}  // namespace vizlume
