#include "service/InnerCorner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/MeshRecipe.h"
#include "service/PhotoReads.h"

namespace vizlume {
namespace {

/// An eye's landmarks by their part, for the eye on the left of the photo and the one on the right.
struct Eye {
    int outer, inner;
    int upper, lower;  ///< the lids' points nearest the inner corner
    int lowerOuter;    ///< the lower lid's other point
};

constexpr Eye kEyes[] = {{36, 39, 38, 40, 41}, {45, 42, 43, 47, 46}};

// Places near the inner corner are in eye widths (from corner to corner) along the eye, towards the nose, and down
// across it, from the detected corner.

/// The eye's inner end is read from here to here along it ...
constexpr double kFirst = -0.4;
constexpr double kLast = 0.15;
/// ... and from here down to the corner's height across it. Below that the lower lid's wet margin is often as light as
/// the white, and it runs on past the corner.
constexpr double kTop = -0.25;
constexpr double kStep = 0.5;  ///< between samples, in pixels

/// A corner moves at most this far, in steps of this.
constexpr double kMostReach = 0.12;
constexpr double kReachStep = 0.005;
/// A place counts as outside the opening only this far beyond the straight lines from the corner to the lids' nearest
/// points: the face mesh bends the opening's edge a little outwards between them.
constexpr double kSlack = 0.015;
/// This much of the white may stay outside the opening, in square eye widths: too little to see.
constexpr double kUnseen = 0.001;

/// The lid is read from this far above the opening.
constexpr double kClearOfLid = 0.05;
/// Less contrast than this between the white and the lid is no white to go by.
constexpr double kLeastContrast = 0.1;
/// A place is white from this share of the way from the lid's shade to the white's: the white darkens towards the
/// corner, in the shadow of the lid.
constexpr double kWhiteShare = 0.25;

/// The weaker of green and blue, read between pixels: high on the white of the eye, low on skin, lashes and the iris,
/// whatever their shade.
double lightAt(const Bitmap& image, Point place) {
    return std::min(channelAt(image, place, greenOf), channelAt(image, place, blueOf));
}

/// How far `p` lies beyond the line through `from` and `to`, on the side away from `inside`.
double beyond(Point from, Point to, Point inside, Point p) {
    const Point edge = to - from;
    const double length = edge.length();
    if (length <= 0) return 0;
    const double side = cross(edge, inside - from) > 0 ? 1 : -1;
    return -side * cross(edge, p - from) / length;
}

/// The opening near the inner corner, as the straight lines from the corner to the lids' nearest points.
struct Opening {
    Point upper, lower;  ///< the lids' points
    Point corner;

    /// Past both lids' points, where the lines bound the opening.
    bool isNearCorner(Point p) const { return p.x >= std::max(upper.x, lower.x); }
    bool holds(Point p, double slack = 0) const {
        return beyond(upper, corner, lower, p) <= slack && beyond(lower, corner, upper, p) <= slack;
    }
    /// Clearly above the upper lid's line: the lid, which what is drawn around the opening may cover.
    bool isLid(Point p) const { return beyond(upper, corner, lower, p) > kClearOfLid; }
};

/// The light of the photo near an eye's inner corner, in rows from kTop down to the corner's height and columns from
/// kFirst to kLast.
class Samples {
public:
    Samples(const Bitmap& image, Point origin, Point along, Point down, double width)
        : _step(kStep / width),
          _columns(static_cast<int>((kLast - kFirst) / _step) + 1),
          _rows(static_cast<int>(-kTop / _step) + 1),
          _light(static_cast<size_t>(_columns * _rows)) {
        for (int k = 0; k < size(); ++k) {
            const Point p = place(k);
            _light[static_cast<size_t>(k)] = lightAt(image, origin + (along * p.x + down * p.y) * width);
        }
    }

    int size() const { return _columns * _rows; }
    double step() const { return _step; }
    Point place(int k) const { return {kFirst + (k % _columns) * _step, kTop + (k / _columns) * _step}; }
    double light(int k) const { return _light[static_cast<size_t>(k)]; }
    bool isLastColumn(int k) const { return k % _columns == _columns - 1; }

    /// The samples beside `k`.
    std::vector<int> neighbours(int k) const {
        const int i = k % _columns;
        std::vector<int> next;
        if (i > 0) next.push_back(k - 1);
        if (i + 1 < _columns) next.push_back(k + 1);
        if (k >= _columns) next.push_back(k - _columns);
        if (k + _columns < size()) next.push_back(k + _columns);
        return next;
    }

private:
    double _step;  ///< in eye widths
    int _columns, _rows;
    std::vector<double> _light;
};

/// The level from which a sample is white: between the lightest of what the opening surely holds near the corner and
/// the lid's shade. None where the two are too alike to tell apart.
std::optional<double> whiteLevel(const Samples& samples, const Opening& opening) {
    std::vector<double> held, lid;
    for (int k = 0; k < samples.size(); ++k) {
        const Point p = samples.place(k);
        if (!opening.isNearCorner(p) || p.x > 0) continue;
        if (opening.holds(p)) held.push_back(samples.light(k));
        if (opening.isLid(p)) lid.push_back(samples.light(k));
    }
    if (held.size() < 4 || lid.size() < 4) return std::nullopt;
    std::ranges::nth_element(held, held.begin() + std::ssize(held) * 9 / 10);
    const double white = held[held.size() * 9 / 10];
    std::ranges::nth_element(lid, lid.begin() + std::ssize(lid) / 2);
    const double shade = lid[lid.size() / 2];
    if (contrast(white, shade) < kLeastContrast) return std::nullopt;
    return std::lerp(shade, white, kWhiteShare);
}

/// The white that joins the white that the opening holds near the corner; none where it runs on to the end of the
/// samples, which is lit skin beside the nose and no guide.
std::optional<std::vector<int>> joinedWhite(const Samples& samples, const Opening& opening, double level) {
    std::vector<char> isWhite(static_cast<size_t>(samples.size()), 0);
    std::vector<int> white, open;
    for (int k = 0; k < samples.size(); ++k) {
        const Point p = samples.place(k);
        if (samples.light(k) >= level && opening.isNearCorner(p) && opening.holds(p)) {
            isWhite[static_cast<size_t>(k)] = 1;
            open.push_back(k);
        }
    }
    while (!open.empty()) {
        const int k = open.back();
        open.pop_back();
        if (samples.isLastColumn(k)) return std::nullopt;
        white.push_back(k);
        for (const int n : samples.neighbours(k)) {
            if (isWhite[static_cast<size_t>(n)] || samples.light(n) < level) continue;
            isWhite[static_cast<size_t>(n)] = 1;
            open.push_back(n);
        }
    }
    return white;
}

/// The least reach of the corner along the eye that leaves no more of this white outside the opening than the
/// farthest reach would, give or take what cannot be seen.
double leastReach(const Samples& samples, Opening opening, const std::vector<int>& white) {
    const auto outside = [&](double reach) {
        opening.corner = {reach, 0};
        return std::ranges::count_if(white, [&](int k) {
            const Point p = samples.place(k);
            return opening.isNearCorner(p) && !opening.holds(p, kSlack);
        });
    };
    std::vector<std::ptrdiff_t> counts;
    for (int step = 0; step * kReachStep <= kMostReach + 1e-9; ++step) counts.push_back(outside(step * kReachStep));
    const auto unseen = static_cast<std::ptrdiff_t>(kUnseen / (samples.step() * samples.step()));
    const std::ptrdiff_t least = *std::ranges::min_element(counts);
    const auto first = std::ranges::find_if(counts, [&](std::ptrdiff_t count) { return count <= least + unseen; });
    return kReachStep * static_cast<double>(first - counts.begin());
}

}  // namespace

FacePoints withInnerCornersReached(FacePoints points, const Bitmap& image) {
    for (const Eye& eye : kEyes) {
        const Point origin = points[eye.inner];
        Point along = origin - points[eye.outer];
        const double width = along.length();
        if (width < 8) continue;
        along = along / width;
        const Point down = along.x >= 0 ? Point{-along.y, along.x} : Point{along.y, -along.x};
        const auto inEye = [&](Point point) {
            const Point p = (point - origin) / width;
            return Point{p.x * along.x + p.y * along.y, p.x * down.x + p.y * down.y};
        };

        // The lower lid's point where the face mesh will lay it, after withLowerLidsLifted() and the mesh's own drop
        // of a third of the lid's span.
        const double drop = std::abs(points[eye.lower].x - points[eye.lowerOuter].x) * (1.0 / 3 - kLowerLidLift);
        const Opening opening{inEye(points[eye.upper]), inEye(points[eye.lower] + Point{0, drop}), {0, 0}};

        const Samples samples(image, origin, along, down, width);
        const auto level = whiteLevel(samples, opening);
        if (!level) continue;
        const auto white = joinedWhite(samples, opening, *level);
        if (!white) continue;
        const double reach = leastReach(samples, opening, *white);
        if (reach > 0) points[eye.inner] = origin + along * (reach * width);
    }
    return points;
}

}  // namespace vizlume
