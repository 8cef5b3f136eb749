#include "stage/ShutLids.h"

#include <algorithm>
#include <cmath>

#include "motion/MotionEye.h"
#include "platform/Numbers.h"
#include "stage/Eyeballs.h"

namespace vizlume {
namespace {

/// The shut lid shows from this share of the way from open to shut, and wholly from the second.
constexpr double kShowsFrom = 0.1;
constexpr double kShowsWholly = 0.6;
/// How far in from its rim the lid is held to the skin around it, and how wide its shade is smoothed, in eye widths.
constexpr double kRimReach = 0.3;
constexpr double kShadeSmoothing = 0.08;
/// Where the skin is far between, it is smoothed over so many times as wide, which counts the second figure's share.
constexpr int kWider = 4;
constexpr double kFromFar = 0.05;
constexpr int kShadeLevels = 3;
/// Where the blink moves the skin less than so many eye widths, the photo stays as it is.
constexpr double kStaysWithin = 0.1;
/// The lid fades out over so many eye widths towards the skin around it.
constexpr double kFeather = 0.08;
/// The shut lash line is so many eye widths high, and thins out over the second figure's share of the eye at either
/// end.
constexpr double kLashLine = 0.04;
constexpr double kLashLineEnds = 0.12;
/// The fill is worked out first on a grid so many times coarser, then refined on the pixels by so many sweeps.
constexpr int kCoarse = 4;
constexpr int kCoarseSweeps = 120;
constexpr int kFineSweeps = 16;
/// The skin's grain is how much brighter a pixel is than the mean of those up to this many pixels around it, as a
/// share of that mean and at most the second figure; the lid takes the third's share of it.
constexpr int kGrainReach = 2;
constexpr double kMostGrain = 0.15;
constexpr double kGrain = 1;
constexpr int kAround = (2 * kGrainReach + 1) * (2 * kGrainReach + 1);

using Colour = std::array<double, 3>;

Colour colourOf(Pixel pixel) {
    return {double(redOf(pixel)), double(greenOf(pixel)), double(blueOf(pixel))};
}

Pixel pixelOf(const Colour& colour, double alpha = 1) {
    const auto channel = [](double value) { return std::clamp(toInt(value + 0.5), 0, 255); };
    return makePixel(makeRgb(channel(colour[0]), channel(colour[1]), channel(colour[2])), toInt(255 * alpha + 0.5));
}

/// Each cell of a `width` x `height` grid, the sum of those up to `radius` cells around it in a square.
void smooth(std::vector<std::array<double, 4>>& cells, int width, int height, int radius) {
    std::vector<std::array<double, 4>> line;
    const auto pass = [&](int length, int lines, auto at) {
        for (int l = 0; l < lines; ++l) {
            line.assign(length + 1, {});
            for (int k = 0; k < length; ++k) {
                for (int c = 0; c < 4; ++c) line[k + 1][c] = line[k][c] + at(l, k)[c];
            }
            for (int k = 0; k < length; ++k) {
                const int from = std::max(0, k - radius), to = std::min(length, k + radius + 1);
                for (int c = 0; c < 4; ++c) at(l, k)[c] = line[to][c] - line[from][c];
            }
        }
    };
    pass(width, height, [&](int y, int x) -> std::array<double, 4>& { return cells[size_t(y) * width + x]; });
    pass(height, width, [&](int x, int y) -> std::array<double, 4>& { return cells[size_t(y) * width + x]; });
}

/// Turns `distances`, 0 at some pixels of a `width` x `height` grid and large elsewhere, into each pixel's distance
/// from the nearest of those, near enough.
void distances(std::vector<double>& distances, int width, int height) {
    constexpr double kDiagonal = 1.41421356;
    const auto relax = [&](int x, int y, int dx, int dy, double step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
        double& here = distances[y * width + x];
        here = std::min(here, distances[ny * width + nx] + step);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
        }
    }
}

double lumaOf(const Colour& colour) {
    return 0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2];
}

Colour mixed(const Colour& a, const Colour& b, double share) {
    return {std::lerp(a[0], b[0], share), std::lerp(a[1], b[1], share), std::lerp(a[2], b[2], share)};
}

/// The lit skin around an eye, and how far a colour is like it. Brow hair, lashes, a frame, a socket in shadow and
/// the background are not.
class SkinTone {
public:
    /// Of the skin that `samples` show between the shares `from` and `to` of them, by brightness.
    SkinTone(std::vector<Colour> samples, double fromShare, double toShare) {
        if (samples.empty()) return;
        std::ranges::sort(samples, {}, lumaOf);
        const size_t from = std::min(samples.size() - 1, size_t(fromShare * samples.size()));
        const size_t to = std::max(from + 1, size_t(toShare * samples.size()));
        Colour sum{};
        for (size_t i = from; i < to; ++i)
            sum = {sum[0] + samples[i][0], sum[1] + samples[i][1], sum[2] + samples[i][2]};
        _colour = {sum[0] / double(to - from), sum[1] / double(to - from), sum[2] / double(to - from)};
        _luma = std::max(1.0, lumaOf(_colour));
    }

    const Colour& colour() const { return _colour; }

    /// From 0 for what is as bright as this skin, or brighter, to 1 for what is surely darker.
    double darkness(const Colour& colour) const { return smoothStep(0.75, 0.5, lumaOf(colour) / _luma); }

    /// As `likeness`, for skin as bright as this, give or take a little: neither a crease nor a glint.
    double typical(const Colour& colour) const {
        const double brightness = lumaOf(colour) / _luma;
        return smoothStep(0.7, 0.85, brightness) * smoothStep(1.35, 1.15, brightness) * likeness(colour);
    }

    /// From 0 for what is surely not this skin to 1 for what surely is.
    double likeness(const Colour& colour) const {
        const double brightness = lumaOf(colour) / _luma;
        const auto hue = [](const Colour& c, int channel) { return c[channel] / std::max(1.0, c[0] + c[1] + c[2]); };
        double hueAway = 0;
        for (const int channel : {0, 1, 2}) hueAway += std::abs(hue(colour, channel) - hue(_colour, channel));
        return smoothStep(0.5, 0.75, brightness) * smoothStep(2.2, 1.7, brightness) * smoothStep(0.35, 0.2, hueAway);
    }

private:
    Colour _colour{200, 160, 140};
    double _luma = 170;
};

Colour operator/(const Colour& colour, double divisor) {
    return {colour[0] / divisor, colour[1] / divisor, colour[2] / divisor};
}

/// The height at `x` of the line through `points`, which run across; beyond its ends, theirs.
double heightAt(std::vector<Point> points, double x) {
    std::ranges::sort(points, {}, &Point::x);
    if (x <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        if (x <= points[i].x) {
            const Point a = points[i - 1], b = points[i];
            return b.x > a.x ? std::lerp(a.y, b.y, (x - a.x) / (b.x - a.x)) : b.y;
        }
    }
    return points.back().y;
}

/// A lid line, from corner to corner through `row`.
std::vector<Point> lineOf(const std::vector<double>& positions, Side side, VertexRun row) {
    std::vector<Point> line{pointOf(positions, onSide(side, kOuterEyeCorner))};
    for (const int vertex : row) line.push_back(pointOf(positions, onSide(side, vertex)));
    line.push_back(pointOf(positions, onSide(side, kInnerEyeCorner)));
    return line;
}

/// Fills the pixels of a `width` x `height` grid that are inside smoothly from those around them. Each is the mean of
/// its neighbours, where one outside counts with its `weight` (from 0 to 1) and value; of what is known of the pixel
/// itself, which counts kKnown times its weight; and of the `plain` colour, which counts `pull` times. Far from what is
/// known the fill takes that colour, over about 1 / sqrt(pull) pixels.
class Membrane {
public:
    Membrane(int width, int height, const Colour& plain, double pull)
        : _width(width),
          _height(height),
          _plain(plain),
          _pull(pull),
          _inside(size_t(width) * height),
          _weight(size_t(width) * height),
          _known(size_t(width) * height, plain),
          _value(_known) {}

    void setInside(int i) { _inside[i] = true; }
    /// For a pixel outside, its value; for one inside, what is known of it.
    void setKnown(int i, const Colour& value, double weight) {
        _known[i] = value, _weight[i] = weight;
        if (!_inside[i]) _value[i] = value;
    }
    bool inside(int i) const { return _inside[i]; }
    const Colour& at(int i) const { return _value[i]; }

    /// Solves it, first on a coarser grid.
    void solve() {
        if (_width > 2 * kCoarse && _height > 2 * kCoarse) {
            Membrane coarse = coarser();
            coarse.solve();
            for (int y = 0; y < _height; ++y) {
                for (int x = 0; x < _width; ++x) {
                    if (_inside[y * _width + x]) _value[y * _width + x] = coarse.sampled(x, y);
                }
            }
            sweep(kFineSweeps);
        } else {
            sweep(kCoarseSweeps);
        }
    }

private:
    static constexpr double kKnown = 4;

    Membrane coarser() const {
        const int width = (_width + kCoarse - 1) / kCoarse, height = (_height + kCoarse - 1) / kCoarse;
        Membrane coarse(width, height, _plain, _pull * kCoarse * kCoarse);
        for (int cy = 0; cy < height; ++cy) {
            for (int cx = 0; cx < width; ++cx) {
                // Inside where most of its pixels are; it knows the weighted mean of what they know.
                std::array<double, 2> weights{}, counts{};
                std::array<Colour, 2> sums{};
                for (int y = cy * kCoarse; y < std::min(_height, (cy + 1) * kCoarse); ++y) {
                    for (int x = cx * kCoarse; x < std::min(_width, (cx + 1) * kCoarse); ++x) {
                        const int i = y * _width + x, kind = _inside[i] ? 1 : 0;
                        ++counts[kind];
                        weights[kind] += _weight[i];
                        for (const int c : {0, 1, 2}) sums[kind][c] += _weight[i] * _known[i][c];
                    }
                }
                const int i = cy * width + cx, kind = counts[1] >= counts[0] ? 1 : 0;
                if (kind == 1) coarse.setInside(i);
                if (weights[kind] > 0) {
                    const Colour& sum = sums[kind];
                    const double weight = weights[kind];
                    coarse.setKnown(i, {sum[0] / weight, sum[1] / weight, sum[2] / weight}, weight / counts[kind]);
                }
            }
        }
        return coarse;
    }

    /// At the centre of fine pixel (x, y), from the values of the coarse cells around it that are inside.
    Colour sampled(int x, int y) const {
        const double cx = std::clamp((x + 0.5) / kCoarse - 0.5, 0.0, _width - 1.0);
        const double cy = std::clamp((y + 0.5) / kCoarse - 0.5, 0.0, _height - 1.0);
        const int x0 = int(cx), y0 = int(cy), x1 = std::min(x0 + 1, _width - 1), y1 = std::min(y0 + 1, _height - 1);
        Colour sum{};
        double weights = 0;
        for (const auto& [gx, gy, share] : {std::tuple{x0, y0, (1 - (cx - x0)) * (1 - (cy - y0))},
                                            {x1, y0, (cx - x0) * (1 - (cy - y0))},
                                            {x0, y1, (1 - (cx - x0)) * (cy - y0)},
                                            {x1, y1, (cx - x0) * (cy - y0)}}) {
            if (!_inside[gy * _width + gx] || share <= 0) continue;
            weights += share;
            for (const int c : {0, 1, 2}) sum[c] += share * _value[gy * _width + gx][c];
        }
        if (weights <= 0) return _value[y0 * _width + x0];
        return {sum[0] / weights, sum[1] / weights, sum[2] / weights};
    }

    void sweep(int sweeps) {
        constexpr double kOver = 1.7;
        for (int round = 0; round < sweeps; ++round) {
            for (int y = 0; y < _height; ++y) {
                for (int x = 0; x < _width; ++x) {
                    const int i = y * _width + x;
                    if (!_inside[i]) continue;
                    const double known = kKnown * _weight[i];
                    double weights = _pull + known;
                    Colour sum;
                    for (const int c : {0, 1, 2}) sum[c] = _pull * _plain[c] + known * _known[i][c];
                    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                        if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) continue;
                        const int n = ny * _width + nx;
                        const double weight = _inside[n] ? 1 : _weight[n];
                        weights += weight;
                        for (const int c : {0, 1, 2}) sum[c] += weight * _value[n][c];
                    }
                    for (const int c : {0, 1, 2}) _value[i][c] = std::lerp(_value[i][c], sum[c] / weights, kOver);
                }
            }
        }
    }

    int _width, _height;
    Colour _plain;
    double _pull;
    std::vector<char> _inside;
    std::vector<double> _weight;
    std::vector<Colour> _known, _value;
};

/// Each of `values` (one for every face-mesh vertex, 0 where not given) as a texture coordinate on a strip that runs
/// from black to white, so that drawing with it gives the values between the vertices.
std::vector<double> asShades(const RoundedSkin& skin, const std::vector<double>& values) {
    std::vector<double> pairs;
    for (const double value : values) pairs.insert(pairs.end(), {0.25 + 0.5 * value, 0.5});
    return skin.refined(std::move(pairs));
}

/// Draws the triangles `indices` with `uvs` on `texture`, at `positions` less the area's corner, into a bitmap the
/// size of `area`.
Bitmap drawnIn(const PixelRect& area, const std::vector<double>& positions, const std::vector<int>& indices,
               const Bitmap& texture, const std::vector<double>& uvs) {
    Bitmap target(area.width, area.height);
    TexturedMesh mesh{.texture = texture, .positions = positions, .indices = indices, .uvs = uvs};
    for (size_t i = 0; i < mesh.positions.size(); i += 2) mesh.positions[i] -= area.x, mesh.positions[i + 1] -= area.y;
    rasterise(target, target.rect(), mesh);
    return target;
}

}  // namespace

ShutLids::ShutLids(const Bitmap& texture, const FaceModel& model, const RoundedSkin& skin)
    : _texture(texture), _rest(model.rest.positions) {
    if (texture.empty()) return;
    FacePose shut = model.rest;
    shutEyes(shut.positions);
    const std::vector<double> rest2d = model.rest.positions2d(), shut2d = shut.positions2d();
    const std::vector<double> restAt = skin.refined(rest2d), shutAt = skin.refined(shut2d);
    // Where the skin takes its texture from with the eyes shut.
    const std::vector<double> uvsShut = skin.refined(withShutEyeMarginsHidden(model.uvtData, model, shut));
    const double middle = (model.point(kInnerEyeCorner).x + model.point(onSide(Side::Right, kInnerEyeCorner)).x) / 2;

    // Which parts of the lid a pixel comes from: the lash line's strip, and the skin from the brow to the crease. The
    // lid itself lies between the brow's lower edge and the lower lid, from corner to corner.
    std::vector<double> isLashes(kVertexCount), isLid(kVertexCount);
    for (const Side side : kSides) {
        const auto mark = [&](std::vector<double>& marks, std::initializer_list<VertexRun> rows, bool corners) {
            for (const VertexRun row : rows) {
                for (const int vertex : row) marks[onSide(side, vertex)] = 1;
            }
            if (corners) marks[onSide(side, kOuterEyeCorner)] = marks[onSide(side, kInnerEyeCorner)] = 1;
        };
        mark(isLashes, {kUpperLidEdgeRow, kUpperLid}, true);
        // The rows' ends too, which lie beside the brow's ends and the eye's corners.
        mark(isLid, {kBrowBaseRow, kUnderBrowRow, {214, 220}, {224, 230}, kLidRing}, false);
    }
    const std::vector<double> lashShades = asShades(skin, isLashes), lidShades = asShades(skin, isLid);
    Bitmap shades(2, 1, kWhite);
    shades.mutablePixels()[0] = makePixel(0x000000);

    for (const Side side : kSides) {
        Lid& lid = _lids[side == Side::Left ? 0 : 1];
        // The lid's triangles are those that a blink moves between the lid's own vertices; those around them that it
        // moves too are drawn stretched a little, and the lid's rim is held to what they show.
        std::vector<int> indices, around;
        const std::vector<int>& all = skin.indices();
        for (size_t t = 0; t + 2 < all.size(); t += 3) {
            bool moves = false;
            double x = 0, lidShare = 0;
            for (size_t k = t; k < t + 3; ++k) {
                const int v = all[k];
                moves = moves || std::abs(shutAt[2 * v + 1] - restAt[2 * v + 1]) > 1e-3;
                lidShare += (lidShades[2 * v] - 0.25) / 0.5 / 3;
                x += restAt[2 * v] / 3;
            }
            if (!moves || (x < middle) != (side == Side::Left)) continue;
            std::vector<int>& to = lidShare > 0.5 ? indices : around;
            to.insert(to.end(), &all[t], &all[t] + 3);
        }
        if (indices.empty()) continue;

        double left = texture.width(), top = texture.height(), right = 0, bottom = 0;
        for (const int v : indices) {
            for (const std::vector<double>* at : {&restAt, &shutAt}) {
                left = std::min(left, (*at)[2 * v]), right = std::max(right, (*at)[2 * v]);
                top = std::min(top, (*at)[2 * v + 1]), bottom = std::max(bottom, (*at)[2 * v + 1]);
            }
        }
        constexpr int kMargin = 2;
        const PixelRect area = PixelRect{toInt(left) - kMargin, toInt(top) - kMargin,
                                         toInt(right - left) + 2 * kMargin + 2, toInt(bottom - top) + 2 * kMargin + 2}
                                   .intersected(texture.rect());
        if (area.empty()) continue;

        const std::vector<double> none(restAt.size(), 0.5);
        const Bitmap cover = drawnIn(area, shutAt, indices, Bitmap(1, 1, kWhite), none);
        const Bitmap stretched = drawnIn(area, shutAt, indices, texture, uvsShut);
        const Bitmap fromLashes = drawnIn(area, shutAt, indices, shades, lashShades);
        const Bitmap aroundShut = drawnIn(area, shutAt, around, texture, uvsShut);
        // Where the blink hardly moves the skin, at the brow and beyond the eye's corners, the photo stays as it is,
        // whatever it shows there: the brow, a frame, hair. How far each vertex moves, as a share of how far it may:
        const double eyeWidth =
            (model.point(onSide(side, kOuterEyeCorner)) - model.point(onSide(side, kInnerEyeCorner))).length();
        std::vector<double> moves(kVertexCount);
        for (const int v : kAllVertices) {
            moves[v] = std::min(1.0, std::abs(shut.positions[3 * v + 1] - model.rest.positions[3 * v + 1]) /
                                         std::max(1.0, kStaysWithin * eyeWidth));
        }
        const Bitmap moved = drawnIn(area, shutAt, indices, shades, asShades(skin, moves));
        const auto staysAt = [&](int x, int y) { return 1 - smoothStep(0, 255, redOf(moved.pixel(x, y))); };

        // The skin that a shut lid is lit like: that under the brow and that under the eye. The brighter counts, so
        // that a lid in the shadow of a brow does not make a dark patch.
        std::vector<Colour> samples;
        for (const auto& [from, to] : {std::pair{kBrowBaseRow, kUnderBrowRow}, {kLowerLidEdgeRow, kEyeBagRow}}) {
            for (int column = 0; column < from.size(); ++column) {
                const Point a = model.point(onSide(side, from[column])), b = model.point(onSide(side, to[column]));
                for (int step = 0; step <= 8; ++step) {
                    const Point at = a + (b - a) * (step / 8.0);
                    samples.push_back(colourOf(texture.pixel(toInt(at.x), toInt(at.y))));
                }
            }
        }
        // The lit skin is the brighter part of that, short of its glints.
        const SkinTone tone(std::move(samples), 0.6, 0.9);

        const std::vector<Point> lashLine = lineOf(shut.positions, side, kUpperLid);
        const std::vector<Point> lowerLid = lineOf(model.rest.positions, side, kLowerLid);
        const std::vector<Point> lowerLashes = lineOf(model.rest.positions, side, kLowerLidEdgeRow);
        const double outer = model.point(onSide(side, kOuterEyeCorner)).x,
                     inner = model.point(onSide(side, kInnerEyeCorner)).x;
        const auto underLashes = [&](double x) {
            const double edge = heightAt(lowerLashes, x);
            return edge + std::max(1.0, edge - heightAt(lowerLid, x));
        };
        const auto photoAt = [&](int x, int y) { return colourOf(texture.pixel(x, y)); };

        // The lid's shade: the lid as the skin draws it shut, with what is not skin left out, smoothed so wide that
        // the streaks of its stretch are gone.
        const size_t count = size_t(area.width) * area.height;
        // The lid's own skin may lie in shadow, so it is judged against most of the lid: its shade leaves out what is
        // much darker or lighter, a crease, the brow, a glint.
        std::vector<Colour> lidColours;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                if (alphaOf(cover.pixel(x, y)) > 127 && redOf(fromLashes.pixel(x, y)) < 128)
                    lidColours.push_back(colourOf(stretched.pixel(x, y)));
            }
        }
        const SkinTone lidTone(std::move(lidColours), 0.3, 0.7);
        std::vector<std::array<double, 4>> weighed(count);  // weight, then the colour times it
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                if (alphaOf(cover.pixel(x, y)) <= 127) continue;
                const Colour colour = colourOf(stretched.pixel(x, y));
                const double weight = lidTone.typical(colour) * (1 - redOf(fromLashes.pixel(x, y)) / 255.0);
                weighed[y * area.width + x] = {weight, weight * colour[0], weight * colour[1], weight * colour[2]};
            }
        }
        // Where the skin is far between, a little of it from further away fills in, and where there is none near,
        // from further still. Smoothed twice over, each pixel is a mean that weighs those nearer it more, which leaves
        // no corners.
        std::vector<Colour> shade(count, tone.colour());
        std::vector<std::array<double, 4>> sums(count);
        int radius = std::max(1, toInt(kShadeSmoothing * eyeWidth / 2));
        double share = 1;
        for (int level = 0; level < kShadeLevels; ++level, radius *= kWider, share *= kFromFar) {
            std::vector<std::array<double, 4>> smoothed = weighed;
            for (int pass = 0; pass < 2; ++pass) smooth(smoothed, area.width, area.height, radius);
            for (size_t i = 0; i < count; ++i) {
                for (int c = 0; c < 4; ++c) sums[i][c] += share * smoothed[i][c];
            }
        }
        for (size_t i = 0; i < count; ++i) {
            const auto& [weight, red, green, blue] = sums[i];
            if (weight > 0) shade[i] = {red / weight, green / weight, blue / weight};
        }

        // Near its rim the lid meets the skin around it: the fill is the shade, made good there by a smooth
        // difference, which is held to what the rim and the photo's own lid skin differ from it by.
        const double reach = std::max(2.0, kRimReach * eyeWidth);
        Membrane membrane(area.width, area.height, {}, 1 / (reach * reach));
        // How far each pixel lies from the skin around the lid, in pixels: there it fades out, so that a lid between
        // open and shut, whose rim is not yet where the shut one's is, has no edge.
        std::vector<double> fromSkin(count, area.width + area.height);
        const auto difference = [](const Colour& a, const Colour& b) {
            return Colour{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        };
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const int i = y * area.width + x;
                const int px = area.x + x, py = area.y + y;
                if (alphaOf(cover.pixel(x, y)) > 127) {
                    // Where the photo stays, the lid goes on from its skin.
                    membrane.setInside(i);
                    const Colour drawn = colourOf(stretched.pixel(x, y));
                    membrane.setKnown(i, difference(drawn, shade[i]), staysAt(x, y) * tone.likeness(drawn));
                    continue;
                }
                // Under the shut lash line lie the lower lid's lashes, which are not skin.
                const bool belowLashes =
                    px > std::min(outer, inner) && px < std::max(outer, inner) && py > heightAt(lashLine, px);
                if (belowLashes) continue;
                const Pixel shown = aroundShut.pixel(x, y);
                const Colour value = alphaOf(shown) > 127 ? colourOf(shown) : photoAt(px, py);
                const double likeness = tone.likeness(value);
                membrane.setKnown(i, difference(value, shade[i]), likeness);
                if (likeness > 0.5) fromSkin[i] = 0;
            }
        }
        membrane.solve();
        distances(fromSkin, area.width, area.height);
        const double feather = std::max(1.0, kFeather * eyeWidth);

        // The grain is the skin's near the eye, at the photo's own scale, from two places: the lid's own, from as far
        // above where it lies as the lid comes down (the skin that covers a shut eye is that above the lashes, moved
        // down), and that under the eye, mirrored at the lash line. Of the two, each pixel takes the fainter: what
        // both have is the skin's pores and wrinkles, while a crease, lash tips or a line under the eye is in one only.
        const std::vector<Point> openLashLine = lineOf(model.rest.positions, side, kUpperLid);
        const auto grainFrom = [&](int x, int y) {
            Colour sum{};
            for (int dy = -kGrainReach; dy <= kGrainReach; ++dy) {
                for (int dx = -kGrainReach; dx <= kGrainReach; ++dx) {
                    const Colour colour = photoAt(x + dx, y + dy);
                    for (const int c : {0, 1, 2}) sum[c] += colour[c];
                }
            }
            // Lashes and brow hair have no grain to give.
            const Colour here = photoAt(x, y);
            const double skinLike = tone.likeness(here) * tone.likeness(sum / kAround);
            return skinLike *
                   std::clamp(lumaOf(here) / std::max(1.0, lumaOf(sum) / kAround) - 1, -kMostGrain, kMostGrain);
        };
        const auto grainAt = [&](int x, int y) {
            const double height = heightAt(lashLine, x) - y;
            const double onLid = grainFrom(x, toInt(y - (heightAt(lashLine, x) - heightAt(openLashLine, x))));
            const double underEye = grainFrom(x, toInt(underLashes(x) + std::abs(height)));
            return std::abs(onLid) < std::abs(underEye) ? onLid : underEye;
        };

        // One dark lash line closes the eye, in the colour of the darkest of the lashes that the lid brings down.
        std::vector<Colour> strip;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                if (membrane.inside(y * area.width + x) && redOf(fromLashes.pixel(x, y)) > 240)
                    strip.push_back(colourOf(stretched.pixel(x, y)));
            }
        }
        std::ranges::sort(strip, {}, lumaOf);
        Colour lashColour = tone.colour();
        if (!strip.empty()) {
            const size_t darkest = std::max<size_t>(1, strip.size() / 5);
            lashColour = {};
            for (size_t k = 0; k < darkest; ++k) {
                for (const int c : {0, 1, 2}) lashColour[c] += strip[k][c] / double(darkest);
            }
        }
        const double lashWidth = std::max(1.0, kLashLine * eyeWidth);
        const auto lashLineAt = [&](int x, int y) {
            const double along = (x - outer) / (inner - outer);
            const double ends = smoothStep(0, kLashLineEnds, along) * smoothStep(1, 1 - kLashLineEnds, along);
            return ends * smoothStep(lashWidth, 0, heightAt(lashLine, x) - y);
        };

        lid.skin = Bitmap(area.width, area.height);
        std::span<Pixel> pixels = lid.skin.mutablePixels();
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const int i = y * area.width + x;
                const int px = area.x + x, py = area.y + y;
                if (!membrane.inside(i)) {
                    pixels[i] = texture.pixel(px, py);
                    continue;
                }
                const double stays = staysAt(x, y);
                const double grain = 1 + (1 - stays) * kGrain * grainAt(px, py);
                const Colour& made = membrane.at(i);
                Colour shown;
                for (const int c : {0, 1, 2}) shown[c] = (shade[i][c] + made[c]) * grain;
                const Colour drawn = colourOf(stretched.pixel(x, y));
                shown = mixed(shown, drawn, stays);
                // The lashes that the lid brings down stay, where they are darker than skin.
                shown = mixed(shown, drawn, redOf(fromLashes.pixel(x, y)) / 255.0 * tone.darkness(drawn));
                pixels[i] = pixelOf(mixed(shown, lashColour, lashLineAt(px, py)), smoothStep(0, feather, fromSkin[i]));
            }
        }

        // The lid's own vertices, each with its place on the shut lid.
        std::vector<int> local(restAt.size() / 2, -1);
        for (const int v : indices) {
            if (local[v] < 0) {
                local[v] = int(lid.vertices.size());
                lid.vertices.push_back(v);
                lid.uvs.insert(lid.uvs.end(),
                               {(shutAt[2 * v] - area.x) / area.width, (shutAt[2 * v + 1] - area.y) / area.height});
            }
            lid.indices.push_back(local[v]);
        }
    }
}

bool ShutLids::isFor(const Bitmap& texture, const FacePose& rest) const {
    return texture.pixels().data() == _texture.pixels().data() && texture.width() == _texture.width() &&
           texture.height() == _texture.height() && rest.positions == _rest;
}

void ShutLids::draw(Drawing& drawing, const FacePose& pose, const std::vector<double>& positions) const {
    if (_rest.empty()) return;
    for (const Side side : kSides) {
        const Lid& lid = _lids[side == Side::Left ? 0 : 1];
        if (lid.skin.empty()) continue;
        // How far the lid is shut: its opening against the height from the brow down, which a nod or a turn scales
        // alike.
        const auto openness = [&](const std::vector<double>& at) {
            const double upper = pointOf(at, onSide(side, kUpperLid[2])).y;
            const double lower = pointOf(at, onSide(side, kLowerLid[2])).y;
            const double brow = pointOf(at, onSide(side, kBrowBaseRow[2])).y;
            return lower > brow ? (lower - upper) / (lower - brow) : 0;
        };
        const double atRest = openness(_rest);
        if (atRest <= 0) continue;
        // `_rest` holds x, y and z for each vertex, `pose` as well.
        const double shut = 1 - openness(pose.positions) / atRest;
        const double opacity = smoothStep(kShowsFrom, kShowsWholly, shut);
        if (opacity <= 0) continue;
        TexturedMesh mesh{.texture = lid.skin, .indices = lid.indices, .uvs = lid.uvs, .opacity = opacity};
        for (const int v : lid.vertices)
            mesh.positions.insert(mesh.positions.end(), {positions[2 * v], positions[2 * v + 1]});
        drawing.drawMesh(std::move(mesh));
    }
}

}  // namespace vizlume
