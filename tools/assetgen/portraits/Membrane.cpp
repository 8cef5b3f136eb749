#include "tools/assetgen/portraits/Membrane.h"

#include <numeric>

#include "tools/assetgen/portraits/Curve.h"

namespace vizlume::portrait {
namespace {

/// Lets the membrane miss a point slightly rather than dent around it.
constexpr double kStiffness = 60;

/// Gauss-Jordan elimination; each row ends with its right-hand side.
std::vector<double> solve(std::vector<std::vector<double>> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto size = [i](const std::vector<double>& row) { return std::abs(row[i]); };
        std::swap(rows[i], *std::ranges::max_element(rows.begin() + i, rows.end(), {}, size));
        for (std::size_t other = 0; other < rows.size(); ++other) {
            if (other == i) continue;
            const double factor = rows[other][i] / rows[i][i];
            for (std::size_t k = i; k <= rows.size(); ++k) rows[other][k] -= factor * rows[i][k];
        }
    }
    std::vector<double> solution;
    for (std::size_t i = 0; i < rows.size(); ++i) solution.push_back(rows[i].back() / rows[i][i]);
    return solution;
}

}  // namespace

Membrane::Membrane(std::span<const Vec> points) : _points(points.begin(), points.end()) {
    std::vector<std::vector<double>> rows;
    std::vector<double> noSum, noMoment;
    for (const Vec point : _points) {
        std::vector<double> row = termsAt(point);
        row[rows.size()] += kStiffness;
        row.push_back(point.z);
        rows.push_back(row);
        noSum.push_back(1);
        noMoment.push_back(point.y);
    }
    for (std::vector<double> condition : {noSum, noMoment}) {
        condition.resize(rows.front().size());
        rows.push_back(condition);
    }
    _weights = solve(rows);
}

std::vector<double> Membrane::termsAt(Vec place) const {
    std::vector<double> terms;
    terms.reserve(_points.size() + 2);
    for (const Vec point : _points) {
        double term = 0;
        for (const double side : kSides) {
            const double squared = square(place.x - point.x * side) + square(place.y - point.y);
            term += squared * std::sqrt(squared);
        }
        terms.push_back(term);
    }
    terms.insert(terms.end(), {1, place.y});
    return terms;
}

double Membrane::at(Vec place) const {
    return std::inner_product(_weights.begin(), _weights.end(), termsAt(place).begin(), 0.0);
}

Plane<double> Membrane::over(Area area) const {
    constexpr int kStep = 8;  // Pixels between exact values; cubics fill in the rest.
    Plane<double> exact({area.left / kStep - 1, area.top / kStep - 1, area.right / kStep + 3, area.bottom / kStep + 3});
    exact.area().each([&](int x, int y) { exact(x, y) = at(placeOf(x * kStep, y * kStep)); });
    Plane<double> result(area);
    area.each([&](int x, int y) {
        const int column = x / kStep, row = y / kStep;
        const auto along = [&](int r) {
            return cubic(exact(column - 1, r), exact(column, r), exact(column + 1, r), exact(column + 2, r),
                         x % kStep / double(kStep));
        };
        result(x, y) = cubic(along(row - 1), along(row), along(row + 1), along(row + 2), y % kStep / double(kStep));
    });
    return result;
}

}  // namespace vizlume::portrait
