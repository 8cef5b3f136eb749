/*
 * Fits one weight per term to the posts, then reads a height as the sum of weights times the terms
 * at that place. The order of terms() must therefore be the same in fitting and reading.
 */
#include "tools/assetgen/meanface/Sheet.h"

#include <cmath>
#include <numeric>

#include "tools/assetgen/Splines.h"

namespace vizlume {

Sheet::Sheet(const std::vector<Post>& posts, double stiffness) {
    // Filled before the fit, because terms() runs over _places.
    for (const Post& post : posts) _places.push_back(post.place);

    std::vector<SplineSample> samples;
    for (const Post& post : posts) samples.push_back({terms(post.place), post.height});
    _weights = fitSpline(samples, stiffness);
}

std::vector<double> Sheet::terms(Point place) const {
    std::vector<double> values;
    for (const Point post : _places) {
        const Point gap = place - post;
        const double squared = gap.x * gap.x + gap.y * gap.y;
        // At a post itself the logarithm is minus infinity and the product would be NAN; the limit
        // is 0.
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
