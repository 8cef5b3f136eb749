/*
 * Finds the weights of a smooth surface through known heights. fitSpline() sets up one linear
 * equation per sample and one per polynomial term, and solve() eliminates the unknowns column by
 * column.
 */
#include "tools/assetgen/Splines.h"

#include <cmath>

namespace vizlume {
namespace {

/// Gauss-Jordan elimination. Each equation ends with its right-hand side.
std::vector<double> solve(std::vector<std::vector<double>> equations) {
    const std::size_t count = equations.size();
    for (std::size_t column = 0; column < count; ++column) {
        const auto size = [&](const std::vector<double>& equation) { return std::abs(equation[column]); };
        // Brings up the row with the largest entry. The polynomial's rows start with zeros on the
        // diagonal, so dividing without this swap would fail.
        std::swap(equations[column], *std::ranges::max_element(equations.begin() + column, equations.end(), {}, size));
        const std::vector<double>& pivot = equations[column];
        for (std::vector<double>& equation : equations) {
            if (&equation == &pivot) continue;
            const double share = equation[column] / pivot[column];
            // Entries left of `column` are already zero in the pivot row. `share` is taken
            // beforehand because the first step clears the entry it comes from.
            for (std::size_t i = column; i <= count; ++i) equation[i] -= share * pivot[i];
        }
    }
    std::vector<double> unknowns;
    // Only the diagonal and the right-hand side matter now: 2w = 6 gives 3.
    for (std::size_t i = 0; i < count; ++i) unknowns.push_back(equations[i][count] / equations[i][i]);
    return unknowns;
}

}  // namespace

std::vector<double> fitSpline(const std::vector<SplineSample>& samples, double stiffness) {
    // Needs at least one sample, and equally many terms in each. Ten samples with the polynomial
    // 1, x, y make 13 unknowns; the last three rows keep 0 on the right.
    const std::size_t unknowns = samples.front().terms.size();
    std::vector equations(unknowns, std::vector<double>(unknowns + 1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        equations[i] = samples[i].terms;
        equations[i][i] += stiffness;
        equations[i].push_back(samples[i].height);
        // The samples' forces balance: together they neither lift nor tilt the surface.
        for (std::size_t term = samples.size(); term < unknowns; ++term) equations[term][i] = equations[i][term];
    }
    return solve(std::move(equations));
}

}  // namespace vizlume
