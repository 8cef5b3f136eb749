#include "stage/ShutLashRow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Numbers.h"
#include "stage/LidSkin.h"

namespace vizlume {
namespace {

/// The lash row reaches this far above the lash line, in eye widths.
constexpr double kRowHeight = 0.25;
/// Towards the eye's corners it darkens less, and at the corners not at all, over this many eye widths.
constexpr double kCornerWidth = 0.1;
/// At the lash line nothing is lighter than this share of the skin under the eye.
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

}  // namespace

std::vector<TexturedMesh> shutLashRows(const FaceModel& model, const FacePose& pose, const Bitmap& texture,
                                       std::span<const double> positions, std::span<const int> indices,
                                       std::span<const double> uvs) {
    std::vector<TexturedMesh> rows;
    if (texture.empty()) return rows;
    const int width = texture.width(), height = texture.height();
    const auto onTexture = [&](int vertex) {
        return Point{model.uvtData[2 * vertex] * width, model.uvtData[2 * vertex + 1] * height};
    };
    for (const Side side : kSides) {
        const auto opening = [&](const FacePose& shape) {
            return shape.point(onSide(side, kLowerLid[2])).y - shape.point(onSide(side, kUpperLid[2])).y;
        };
        const double atRest = opening(model.rest);
        if (atRest <= 0) continue;
        const double shows = smoothStep(kShowsFrom, kShowsWholly, 1 - opening(pose) / atRest);
        if (shows <= 0) continue;

        LashLine line;
        line.points.front() = onTexture(onSide(side, kOuterEyeCorner));
        for (int column = 0; column < kUpperLid.size(); ++column) {
            line.points[column + 1] = onTexture(onSide(side, kUpperLid[column]));
        }
        line.points.back() = onTexture(onSide(side, kInnerEyeCorner));
        if (line.points.front().x > line.points.back().x) std::ranges::reverse(line.points);
        const double eyeWidth = line.points.back().x - line.points.front().x;
        if (!(eyeWidth > 0)) continue;
        const double rowHeight = kRowHeight * eyeWidth, cornerWidth = kCornerWidth * eyeWidth;

        // The skin's triangles that take some of their texture from the lash row, and the rectangle of the texture
        // that they take it from. Each of their vertices comes once, by its number in the skin.
        const double* const uv = uvs.data();
        const int vertexCount = int(uvs.size() / 2);
        std::vector<char> inRow(vertexCount);
        for (int vertex = 0; vertex < vertexCount; ++vertex) {
            const double x = uv[2 * vertex] * width, y = uv[2 * vertex + 1] * height;
            if (x < line.points.front().x || x > line.points.back().x) continue;
            const double above = line.heightAt(x) - y;
            inRow[vertex] = above >= -1 && above <= rowHeight;
        }
        std::vector<int> triangles, vertexOf(vertexCount, -1), vertices;
        double left = width, top = height, right = 0, bottom = 0;
        const int* const index = indices.data();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (!(inRow[index[i]] || inRow[index[i + 1]] || inRow[index[i + 2]])) continue;
            for (size_t j = i; j < i + 3; ++j) {
                const int vertex = index[j];
                if (vertexOf[vertex] < 0) {
                    vertexOf[vertex] = int(vertices.size());
                    vertices.push_back(vertex);
                    const double x = uv[2 * vertex] * width, y = uv[2 * vertex + 1] * height;
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                triangles.push_back(vertexOf[vertex]);
            }
        }
        const PixelRect area =
            PixelRect{toInt(left) - 1, toInt(top) - 1, toInt(right - left) + 3, toInt(bottom - top) + 3}.intersected(
                texture.rect());
        if (triangles.empty() || area.empty()) continue;

        // Towards the lash line the row takes on, more and more, the colour of the skin under the eye, no lighter than
        // that skin and at the line than a third of it: its dark lashes stay, and the light between them goes.
        const Point underEye = onTexture(onSide(side, kEyeBagRow[kUpperLid.size() / 2]));
        const Colour skinColour = meanAlongRow(texture, underEye, eyeWidth / 4, kSkinReads);
        // Or than the lid above the row, where that is darker, as it is in a socket in shadow under a lit cheek.
        std::vector<double> lid;
        for (int x = toInt(line.points.front().x + cornerWidth); x < toInt(line.points.back().x - cornerWidth); ++x) {
            const int lashes = toInt(line.heightAt(x + 0.5));
            for (int y = lashes - toInt(2 * rowHeight); y < lashes - toInt(rowHeight); ++y) {
                if (y >= 0 && y < height && x >= 0 && x < width) lid.push_back(brightnessOf(texture.pixel(x, y)));
            }
        }
        const double skinBrightness = brightnessOf(skinColour.pixel(1));
        double skin = skinBrightness;
        if (!lid.empty()) {
            std::ranges::nth_element(lid, lid.begin() + lid.size() / 2);
            skin = std::min(skin, lid[lid.size() / 2]);
        }
        if (!(skin > 0 && skinBrightness > 0)) continue;
        Bitmap row = texture.cropped(area);
        std::span<Pixel> pixels = row.mutablePixels();
        // By column: where the lash line lies, and how much the row darkens there for being near a corner.
        std::vector<double> lineAt(area.width), nearCorner(area.width);
        for (int x = 0; x < area.width; ++x) {
            const double place = area.x + x + 0.5;
            lineAt[x] = line.heightAt(place) - area.y - 0.5;
            nearCorner[x] =
                smoothStep(0, cornerWidth, std::min(place - line.points.front().x, line.points.back().x - place));
        }
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const double darkening = (1 - smoothStep(0, rowHeight, lineAt[x] - y)) * nearCorner[x];
                if (darkening <= 0) continue;
                // The skin's colour, no lighter than that and else as dark as the pixel: the light between lashes is
                // the white of the eye or a glint, and the grey or blue in the row, from the eye under the lashes,
                // would still show as an eye if only darkened.
                Pixel& pixel = pixels[size_t(y) * area.width + x];
                const double most = skin * std::lerp(1.0, kAtLine, darkening);
                const double share = std::min(brightnessOf(pixel), most) / skinBrightness;
                const auto channel = [&](int value, double skinValue) {
                    return toInt(std::lerp(value, skinValue * share, darkening));
                };
                pixel =
                    makePixel(makeRgb(channel(redOf(pixel), skinColour.red), channel(greenOf(pixel), skinColour.green),
                                      channel(blueOf(pixel), skinColour.blue)),
                              alphaOf(pixel));
            }
        }

        TexturedMesh& mesh = rows.emplace_back(
            TexturedMesh{.texture = std::move(row), .indices = std::move(triangles), .opacity = shows});
        for (const int vertex : vertices) {
            mesh.positions.insert(mesh.positions.end(), {positions[2 * vertex], positions[2 * vertex + 1]});
            mesh.uvs.insert(mesh.uvs.end(), {(uvs[2 * vertex] * width - area.x) / area.width,
                                             (uvs[2 * vertex + 1] * height - area.y) / area.height});
        }
    }
    return rows;
}

}  // namespace vizlume
