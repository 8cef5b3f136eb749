#include "service/LashLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "service/PhotoReads.h"

namespace vizlume {
namespace {

/// An eye's landmarks from the left of the photo to the right.
struct Eye {
    std::array<int, 4> upperLid;  ///< corner, two middle points, corner
    std::array<int, 2> lowerLid;  ///< the middle points
};

constexpr Eye kEyes[] = {{{36, 37, 38, 39}, {41, 40}}, {{42, 43, 44, 45}, {47, 46}}};

// In eye widths, from corner to corner.
constexpr double kMostLift = 0.12;
constexpr double kAbove = kMostLift + 0.06;  ///< how far above the detected lid the lid is read
constexpr double kInsideLeast = 0.04;        ///< how far below it, into the eye, at least ...
constexpr double kInsideMost = 0.08;         ///< ... and at most
constexpr double kInsideShare = 0.4;         ///< as a share of the opening there, between those
constexpr double kStroke = 0.04;             ///< each column is read this wide, which evens out single lashes
constexpr double kCoreReach = 0.05;          ///< the lashes' dark core lies at most this far above where they begin
constexpr double kSkinReach = 0.1;           ///< and the lid's skin at most this far above their core
/// The point goes this far into the lashes, so that nothing drawn above it lies on the eye.
constexpr double kIntoLashes = 0.02;
/// Columns that disagree with the lash line by more than this are not read as on it.
constexpr double kAgreement = 0.025;
/// How much the lash line may bend, as the factor of the square of the place from the middle: it rises in the middle
/// a quarter of this above its ends.
constexpr double kLeastBend = -0.1;
constexpr double kMostBend = 2.5;

/// The lid is read in columns across this part of the eye, clear of the corners.
constexpr double kFirstColumn = 0.12;
constexpr double kLastColumn = 0.88;
constexpr int kColumns = 17;
constexpr int kLeastColumns = 4;  ///< fewer columns that show the lash line are not enough to go by
/// and they must reach at least this far on either side of the middle of the eye
constexpr double kLeftOfMiddle = 0.4;
constexpr double kRightOfMiddle = 0.6;

/// Less contrast than this between the eye and the lashes, or the lashes and the lid, is no lash line.
constexpr double kLeastContrast = 0.12;
/// A light in the eye, on the cornea or the glasses, is this much brighter than the lid's skin, and lit lashes are not.
constexpr double kGlintContrast = 0.3;

constexpr double kStep = 0.25;  ///< in pixels

/// Green, which tells skin from lashes best, read between pixels.
double greenAt(const Bitmap& image, Point place) {
    return channelAt(image, place, greenOf);
}

/// A lid as a height below the eye's axis at each place along it (both in pixels), straight between its landmarks.
struct Lid {
    std::array<double, 4> along{}, down{};

    double at(double place) const {
        for (std::size_t i = 1; i < along.size(); ++i) {
            if (place <= along[i] || i + 1 == along.size()) {
                const double span = along[i] - along[i - 1];
                const double t = span > 0 ? (place - along[i - 1]) / span : 0;
                return std::lerp(down[i - 1], down[i], t);
            }
        }
        return down.back();
    }
};

/// Where one column crosses the lash line, in eye widths along the eye and below its axis, and how sure that is.
struct Crossing {
    double place;
    double height;
    double contrast;
};

/// The lid read across, at one place along the eye, from inside the eye upwards (in steps of kStep pixels).
struct Column {
    double place;  ///< along the eye, in pixels
    double start;  ///< where the profile begins, below the eye's axis, in pixels
    std::vector<double> profile;

    Column(const Bitmap& image, Point origin, Point along, Point down, double width, double at, double lid,
           double inside)
        : place(at), start(lid + inside) {
        const int count = static_cast<int>((inside + kAbove * width) / kStep) + 1;
        profile.resize(static_cast<size_t>(std::max(count, 1)));
        constexpr int kSamples = 5;
        for (int i = 0; i < count; ++i) {
            const Point spot = origin + along * place + down * (start - kStep * i);
            for (int j = 0; j < kSamples; ++j) {
                const double s = kStroke * width * (j / (kSamples - 1.0) - 0.5);
                profile[static_cast<size_t>(i)] += greenAt(image, spot + along * s) / kSamples;
            }
        }
    }

    /// The lid's skin at the top of the profile, clear of the lashes.
    double top(double width) const {
        const auto from = profile.end() - std::min(std::ssize(profile), std::ptrdiff_t(kSkinReach * width / kStep) + 1);
        return *std::max_element(from, profile.end());
    }
};

/// Reading up from inside the eye: the first place where the light of the eye turns into the dark of the lashes, which
/// have the lid's skin above them. A dark place with more of the eye's light above it, brighter than the lid's skin
/// (`skinLevel`), is the pupil or the iris under a light in it, and the reading goes on above it.
std::optional<Crossing> crossingAt(const Column& column, double width, double skinLevel) {
    const auto& profile = column.profile;
    const int count = static_cast<int>(profile.size());
    const auto at = [&](int i) { return profile[static_cast<size_t>(i)]; };
    const int coreReach = static_cast<int>(kCoreReach * width / kStep) + 1;
    const int skinReach = static_cast<int>(kSkinReach * width / kStep) + 1;
    // The light of the eye is the brightest seen so far; the lashes begin where the profile first falls from it by the
    // least contrast.
    int light = 0;
    for (int i = 0; i < count; ++i) {
        if (at(i) > at(light)) light = i;
        if (contrast(at(light), at(i)) < kLeastContrast) continue;
        // The lashes' dark core lies a little further up, and the lash line half way down the fall to it.
        int core = i;
        for (int k = i; k < std::min(count, i + coreReach); ++k) {
            if (at(k) < at(core)) core = k;
        }
        // Lashes are darker than the lid's skin above them too; what is not is the lid itself, pale lashes or none.
        double skin = at(core);
        for (int k = core; k < std::min(count, core + skinReach); ++k) skin = std::max(skin, at(k));
        if (contrast(skin, at(core)) < kLeastContrast) return std::nullopt;
        if (contrast(skin, std::max(at(light), skinLevel)) >= kGlintContrast) {
            light = i;
            continue;
        }
        const double half = (at(light) + at(core)) / 2;
        int edge = light;
        while (at(edge + 1) > half) ++edge;
        const double between = (at(edge) - half) / (at(edge) - at(edge + 1));
        return Crossing{column.place / width, (column.start - kStep * (edge + between)) / width,
                        contrast(std::min(at(light), skin), at(core))};
    }
    return std::nullopt;
}

/// A lid's line: its height below the eye's axis, a parabola in the place along it (both in eye widths).
struct Curve {
    std::array<double, 3> c{};
    double at(double place) const {
        const double u = place - 0.5;
        return c[0] + u * (c[1] + u * c[2]);
    }
};

/// The weighted least-squares parabola through these crossings, if they fix one that bends as a lid does.
std::optional<Curve> parabolaThrough(std::span<const Crossing> crossings) {
    // The normal equations, solved by Cramer's rule.
    std::array<std::array<double, 3>, 3> m{};
    std::array<double, 3> r{};
    for (const Crossing& c : crossings) {
        const double u = c.place - 0.5;
        const std::array<double, 3> basis{1, u, u * u};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] += c.contrast * basis[i] * basis[j];
            r[i] += c.contrast * basis[i] * c.height;
        }
    }
    const auto det = [](const std::array<std::array<double, 3>, 3>& a) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    if (std::abs(d) < 1e-12) return std::nullopt;
    Curve curve;
    for (int k = 0; k < 3; ++k) {
        auto mk = m;
        for (int i = 0; i < 3; ++i) mk[i][k] = r[i];
        curve.c[k] = det(mk) / d;
    }
    // An upper lid arches up, never down, and never into a hump.
    if (curve.c[2] < kLeastBend || curve.c[2] > kMostBend) return std::nullopt;
    return curve;
}

/// The lash line: of the parabolas through three columns, the one that the most columns agree with, fitted to those.
/// Columns that read a fold, a lash tip or the iris fall out. A sharp edge counts for more than a faint one, by the
/// square of its contrast, so that a few clear columns beside the iris outweigh many faint ones over it.
std::optional<Curve> fittedLashLine(const std::vector<Crossing>& crossings) {
    std::vector<Crossing> best;
    double bestWeight = 0;
    const std::size_t n = crossings.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                const std::array three{crossings[i], crossings[j], crossings[k]};
                const auto curve = parabolaThrough(three);
                if (!curve) continue;
                std::vector<Crossing> agree;
                double weight = 0;
                for (const Crossing& c : crossings) {
                    if (std::abs(c.height - curve->at(c.place)) > kAgreement) continue;
                    agree.push_back(c);
                    weight += c.contrast * c.contrast;
                }
                if (weight > bestWeight) {
                    bestWeight = weight;
                    best = std::move(agree);
                }
            }
        }
    }
    if (std::ssize(best) < kLeastColumns) return std::nullopt;
    // The columns must hold the line on both sides of the middle of the eye, not only on one.
    const auto [low, high] = std::ranges::minmax(best, {}, &Crossing::place);
    if (low.place > kLeftOfMiddle || high.place < kRightOfMiddle) return std::nullopt;
    return parabolaThrough(best);
}

}  // namespace

FacePoints withUpperLidsOnLashLine(FacePoints points, const Bitmap& image) {
    for (const Eye& eye : kEyes) {
        const Point origin = points[eye.upperLid.front()];
        Point along = points[eye.upperLid.back()] - origin;
        const double width = along.length();
        if (width < 4) continue;
        along = along / width;
        const Point down{-along.y, along.x};

        // A point as how far it lies along the eye from its first corner, and below its axis, in pixels.
        const auto inEye = [&](Point point) {
            const Point p = point - origin;
            return std::pair{p.x * along.x + p.y * along.y, p.x * down.x + p.y * down.y};
        };

        Lid upper, lower;
        for (std::size_t i = 0; i < 4; ++i) {
            std::tie(upper.along[i], upper.down[i]) = inEye(points[eye.upperLid[i]]);
            std::tie(lower.along[i], lower.down[i]) =
                inEye(i == 0 || i == 3 ? points[eye.upperLid[i]] : points[eye.lowerLid[i - 1]]);
        }

        std::vector<Column> columns;
        std::vector<double> tops;
        for (int k = 0; k < kColumns; ++k) {
            const double place = width * std::lerp(kFirstColumn, kLastColumn, k / (kColumns - 1.0));
            const double lid = upper.at(place);
            const double opening = lower.at(place) - lid;
            const double inside = std::clamp(kInsideShare * opening, kInsideLeast * width, kInsideMost * width);
            columns.emplace_back(image, origin, along, down, width, place, lid, inside);
            tops.push_back(columns.back().top(width));
        }
        // The lid's skin as most columns show it above the lashes.
        std::ranges::nth_element(tops, tops.begin() + std::ssize(tops) / 2);
        const double skinLevel = tops[tops.size() / 2];
        std::vector<Crossing> crossings;
        for (const Column& column : columns) {
            if (const auto crossing = crossingAt(column, width, skinLevel)) crossings.push_back(*crossing);
        }
        const auto line = fittedLashLine(crossings);
        if (!line) continue;

        for (const int landmark : {eye.upperLid[1], eye.upperLid[2]}) {
            const auto [place, height] = inEye(points[landmark]);
            const double t = line->at(place / width) - kIntoLashes - height / width;
            if (t < 0) points[landmark] = points[landmark] + down * (std::max(t, -kMostLift) * width);
        }
    }
    return points;
}

}  // namespace vizlume
