#include "stage/ShutLashRow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/Numbers.h"
#include "stage/Eyeballs.h"
#include "stage/LidSkin.h"

namespace vizlume {
namespace {

/// The lash row reaches this far above the lash line, in eye widths.
constexpr double kRowHeight = 0.25;
/// Towards the eye's corners it darkens less, and at the corners not at all, over this many eye widths.
constexpr double kCornerWidth = 0.1;
/// At the lash line nothing is lighter than this share of the skin.
constexpr double kAtLine = 0.3;
/// The row shows from the first share of closure and wholly at the second: not on an open eye that looks down, whose
/// lid comes down by less.
constexpr double kShowsFrom = 0.3;
constexpr double kShowsWholly = 0.45;
/// So many pixels are read along the skin under the eye, over half the eye's width.
constexpr int kSkinReads = 15;

double brightnessOf(Pixel pixel) {
    return 0.299 * redOf(pixel) + 0.587 * greenOf(pixel) + 0.114 * blueOf(pixel);
}

/// The lash line of an eye in the texture's pixels, from corner to corner, left to right.
struct LashLine {
    std::array<Point, kUpperLid.size() + 2> points;

    double left() const { return points.front().x; }
    double right() const { return points.back().x; }
    double width() const { return right() - left(); }

    /// Its height at `x`; beyond its ends, theirs.
    double heightAt(double x) const {
        if (x <= points.front().x) return points.front().y;
        for (size_t i = 1; i < points.size(); ++i) {
            const Point from = points[i - 1], to = points[i];
            if (x <= to.x) return to.x > from.x ? std::lerp(from.y, to.y, (x - from.x) / (to.x - from.x)) : to.y;
        }
        return points.back().y;
    }
};

/// Where `model`'s `vertex` takes its texture from, in the pixels of a texture `size` large.
Point onTexture(const FaceModel& model, int vertex, Point size) {
    return {model.uvtData[2 * vertex] * size.x, model.uvtData[2 * vertex + 1] * size.y};
}

LashLine lashLineOf(const FaceModel& model, Side side, Point size) {
    LashLine line;
    line.points.front() = onTexture(model, onSide(side, kOuterEyeCorner), size);
    for (int column = 0; column < kUpperLid.size(); ++column) {
        line.points[column + 1] = onTexture(model, onSide(side, kUpperLid[column]), size);
    }
    line.points.back() = onTexture(model, onSide(side, kInnerEyeCorner), size);
    if (line.left() > line.right()) std::ranges::reverse(line.points);
    return line;
}

/// The skin's triangles that take some of their texture from the lash row, with each of their vertices once, by its
/// number in the skin, and the rectangle of the texture that they take it from.
struct Row {
    std::vector<int> triangles;  ///< by the places of their vertices in `vertices`
    std::vector<int> vertices;
    PixelRect area;
};

std::optional<Row> rowOf(const LashLine& line, double rowHeight, std::span<const int> indices,
                         std::span<const double> uvs, const Bitmap& texture) {
    const int width = texture.width(), height = texture.height();
    const double* const uv = uvs.data();
    const int vertexCount = int(uvs.size() / 2);
    std::vector<char> inRow(vertexCount);
    for (int vertex = 0; vertex < vertexCount; ++vertex) {
        const double x = uv[2 * vertex] * width, y = uv[2 * vertex + 1] * height;
        if (x < line.left() || x > line.right()) continue;
        const double above = line.heightAt(x) - y;
        inRow[vertex] = above >= -1 && above <= rowHeight;
    }
    Row row;
    std::vector<int> placeOf(vertexCount, -1);
    double left = width, top = height, right = 0, bottom = 0;
    const int* const index = indices.data();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!(inRow[index[i]] || inRow[index[i + 1]] || inRow[index[i + 2]])) continue;
        for (size_t j = i; j < i + 3; ++j) {
            const int vertex = index[j];
            if (placeOf[vertex] < 0) {
                placeOf[vertex] = int(row.vertices.size());
                row.vertices.push_back(vertex);
                const double x = uv[2 * vertex] * width, y = uv[2 * vertex + 1] * height;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            row.triangles.push_back(placeOf[vertex]);
        }
    }
    row.area = PixelRect{toInt(left) - 1, toInt(top) - 1, toInt(right - left) + 3, toInt(bottom - top) + 3}.intersected(
        texture.rect());
    if (row.triangles.empty() || row.area.empty()) return std::nullopt;
    return row;
}

/// The skin that the row takes on: the colour of the skin under the eye, and how bright it is; and how bright the row
/// may be, which is no brighter than that skin, or than the lid above the row, where that is darker, as it is in a
/// socket in shadow under a lit cheek.
struct Skin {
    Colour colour;
    double brightness = 0;
    double most = 0;
};

std::optional<Skin> skinOf(const FaceModel& model, Side side, const LashLine& line, double rowHeight,
                           double cornerWidth, const Bitmap& texture) {
    const Point size{double(texture.width()), double(texture.height())};
    Skin skin;
    skin.colour = meanAlongRow(texture, onTexture(model, onSide(side, kEyeBagRow[kUpperLid.size() / 2]), size),
                               line.width() / 4, kSkinReads);
    skin.brightness = skin.most = brightnessOf(skin.colour.pixel(1));
    std::vector<double> lid;
    for (int x = toInt(line.left() + cornerWidth); x < toInt(line.right() - cornerWidth); ++x) {
        const int lashes = toInt(line.heightAt(x + 0.5));
        for (int y = lashes - toInt(2 * rowHeight); y < lashes - toInt(rowHeight); ++y) {
            if (y >= 0 && y < texture.height() && x >= 0 && x < texture.width())
                lid.push_back(brightnessOf(texture.pixel(x, y)));
        }
    }
    if (!lid.empty()) {
        std::ranges::nth_element(lid, lid.begin() + lid.size() / 2);
        skin.most = std::min(skin.most, lid[lid.size() / 2]);
    }
    if (!(skin.most > 0 && skin.brightness > 0)) return std::nullopt;
    return skin;
}

/// `area` of `texture` as the shut eye shows it. Towards the lash line the row takes on, more and more, the skin's
/// colour, no lighter than it may be and at the line than a third of that: its dark lashes stay, and the light between
/// them goes.
Bitmap shutRow(const Bitmap& texture, const PixelRect& area, const LashLine& line, double rowHeight, double cornerWidth,
               const Skin& skin) {
    Bitmap row = texture.cropped(area);
    std::span<Pixel> pixels = row.mutablePixels();
    // By column: where the lash line lies, and how much the row darkens there for being near a corner.
    std::vector<double> lineAt(area.width), nearCorner(area.width);
    for (int x = 0; x < area.width; ++x) {
        const double place = area.x + x + 0.5;
        lineAt[x] = line.heightAt(place) - area.y - 0.5;
        nearCorner[x] = smoothStep(0, cornerWidth, std::min(place - line.left(), line.right() - place));
    }
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const double darkening = (1 - smoothStep(0, rowHeight, lineAt[x] - y)) * nearCorner[x];
            if (darkening <= 0) continue;
            // The skin's colour, no lighter than that and else as dark as the pixel: the light between lashes is the
            // white of the eye or a glint, and the grey or blue in the row, from the eye under the lashes, would still
            // show as an eye if only darkened.
            Pixel& pixel = pixels[size_t(y) * area.width + x];
            const double most = skin.most * std::lerp(1.0, kAtLine, darkening);
            const double share = std::min(brightnessOf(pixel), most) / skin.brightness;
            const auto channel = [&](int value, double skinValue) {
                return toInt(std::lerp(value, skinValue * share, darkening));
            };
            pixel =
                makePixel(makeRgb(channel(redOf(pixel), skin.colour.red), channel(greenOf(pixel), skin.colour.green),
                                  channel(blueOf(pixel), skin.colour.blue)),
                          alphaOf(pixel));
        }
    }
    return row;
}

}  // namespace

std::vector<TexturedMesh> shutLashRows(const FaceModel& model, const FacePose& pose, const Bitmap& texture,
                                       std::span<const double> positions, std::span<const int> indices,
                                       std::span<const double> uvs) {
    std::vector<TexturedMesh> rows;
    if (texture.empty()) return rows;
    const int width = texture.width(), height = texture.height();
    for (const Side side : kSides) {
        const double shows = smoothStep(kShowsFrom, kShowsWholly, shutShare(model, pose, side));
        if (shows <= 0) continue;
        const LashLine line = lashLineOf(model, side, {double(width), double(height)});
        if (!(line.width() > 0)) continue;
        const double rowHeight = kRowHeight * line.width(), cornerWidth = kCornerWidth * line.width();
        std::optional<Row> row = rowOf(line, rowHeight, indices, uvs, texture);
        if (!row) continue;
        const std::optional<Skin> skin = skinOf(model, side, line, rowHeight, cornerWidth, texture);
        if (!skin) continue;

        const PixelRect& area = row->area;
        TexturedMesh& mesh =
            rows.emplace_back(TexturedMesh{.texture = shutRow(texture, area, line, rowHeight, cornerWidth, *skin),
                                           .indices = std::move(row->triangles),
                                           .opacity = shows});
        for (const int vertex : row->vertices) {
            mesh.positions.insert(mesh.positions.end(), {positions[2 * vertex], positions[2 * vertex + 1]});
            mesh.uvs.insert(mesh.uvs.end(), {(uvs[2 * vertex] * width - area.x) / area.width,
                                             (uvs[2 * vertex + 1] * height - area.y) / area.height});
        }
    }
    return rows;
}

}  // namespace vizlume
