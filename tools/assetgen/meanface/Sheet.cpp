#include "tools/assetgen/meanface/Sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vizlume {
namespace {

constexpr std::size_t kPlaneTerms = 3;

/// Gauss-Jordan elimination. Each equation ends with its right-hand side.
std::vector<double> solve(std::vector<std::vector<double>> equations) {
    const std::size_t count = equations.size();
    for (std::size_t column = 0; column < count; ++column) {
        const auto size = [&](const std::vector<double>& equation) { return std::abs(equation[column]); };
        std::swap(equations[column], *std::ranges::max_element(equations.begin() + column, equations.end(), {}, size));
        const std::vector<double>& pivot = equations[column];
        for (std::vector<double>& equation : equations) {
            if (&equation == &pivot) continue;
            const double share = equation[column] / pivot[column];
            for (std::size_t i = column; i <= count; ++i) equation[i] -= share * pivot[i];
        }
    }
    std::vector<double> unknowns;
    for (std::size_t i = 0; i < count; ++i) unknowns.push_back(equations[i][count] / equations[i][i]);
    return unknowns;
}

}  // namespace

Sheet::Sheet(const std::vector<Post>& posts, double stiffness) {
    for (const Post& post : posts) _places.push_back(post.place);

    const std::size_t count = posts.size();
    std::vector equations(count + kPlaneTerms, std::vector<double>(count + kPlaneTerms + 1));
    for (std::size_t i = 0; i < count; ++i) {
        equations[i] = terms(posts[i].place);
        equations[i][i] += stiffness;
        equations[i].push_back(posts[i].height);
        // The posts' forces balance: together they neither lift nor tilt the sheet.
        for (std::size_t term = count; term < count + kPlaneTerms; ++term) equations[term][i] = equations[i][term];
    }
    _weights = solve(std::move(equations));
}

std::vector<double> Sheet::terms(Point place) const {
    std::vector<double> values;
    for (const Point post : _places) {
        const Point gap = place - post;
        const double squared = gap.x * gap.x + gap.y * gap.y;
        values.push_back(squared > 0 ? squared * std::log(squared) : 0);
    }
    values.insert(values.end(), {1, place.x, place.y});
    return values;
}

double Sheet::height(Point place) const {
    return std::inner_product(_weights.begin(), _weights.end(), terms(place).begin(), 0.0);
}

Point Sheet::slope(Point place) const {
    constexpr double kStep = 1e-3;
    const auto rise = [&](Point step) { return (height(place + step) - height(place - step)) / (2 * kStep); };
    return {rise({kStep, 0}), rise({0, kStep})};
}

}  // namespace vizlume
