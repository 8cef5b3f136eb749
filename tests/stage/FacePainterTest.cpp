#include "motion/MotionEye.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "stage/FacePainter.h"
#include "tests/stage/StageFixture.h"

namespace vizlume {
namespace {

constexpr Pixel kBlue = makePixel(0x0000FF);

/// For the messages of expectations about each eye.
const char* nameOf(Side side) {
    return side == Side::Left ? "left" : "right";
}

class Painting : public StageFixture {
protected:
    /// The photo with `colour` over `band(side, column, from, to)` for each stretch of `lid` at rest, from
    /// its vertex `column` at `from` to the next one at `to`.
    template <typename Band>
    Bitmap paintedAlongLid(VertexRun lid, Rgb colour, Band band) {
        const FacePose& rest = stage.model()->rest;
        Bitmap painted = basePhoto();
        for (const Side side : kSides) {
            for (int column = 0; column + 1 < lid.size(); ++column) {
                const Point from = rest.point(onSide(side, lid[column])),
                            to = rest.point(onSide(side, lid[column + 1]));
                Canvas(painted).fill(Path::rect(band(side, column, from, to)), Color{colour});
            }
        }
        return painted;
    }

    /// `pose` with both eyes shut.
    static FacePose shutEyes(FacePose pose) {
        MotionEye(pose.positions, 3, 0);
        return pose;
    }

    /// Down the middle of a wide-open mouth, how many pixels are white: the photo's teeth or the drawn upper ones.
    int teethInSurprise(HeadTurn turn = {}) {
        load(photo, record);
        Global.lastPickedExpressionsName = Lang.strIconMenuExpressionsSurprise;
        stage.setIteratorExpressions(12);
        drawFrames();
        FacePose pose = stage.pose();
        turnHead(pose, turn, stage.model()->zPosMax);
        Drawing face;
        FacePainter().draw(face, *stage.model(), pose, turn, photo);
        Bitmap shown = photo;
        Canvas canvas(shown);
        face.replay(canvas);
        int white = 0;
        for (int y = 0; y < shown.height(); ++y) white += greenOf(shown.pixel(shown.width() / 2 + 8, y)) > 170;
        return white;
    }

    /// The face in `pose`, drawn over blue on a picture the size of `painted`, the photo that the model was made from.
    Bitmap drawn(const Bitmap& painted, const FacePose& pose) {
        Drawing face;
        FacePainter().draw(face, *stage.model(), pose, {}, stage.model()->photo);
        Bitmap shown(painted.width(), painted.height(), kBlue);
        Canvas canvas(shown);
        face.replay(canvas);
        return shown;
    }

    /// Paints `colour(x, y)` over the skin between the rows `from` and `to` of the upper lids' middle columns, as
    /// they lie at rest, and loads the photo.
    template <typename Colour>
    Bitmap paintedUnderBrows(VertexRun from, VertexRun to, Colour colour) {
        load();
        const FacePose rest = stage.model()->rest;
        Bitmap painted = basePhoto();
        std::span<Pixel> pixels = painted.mutablePixels();
        for (const Side side : kSides) {
            const double first = rest.point(onSide(side, from[1])).x, last = rest.point(onSide(side, from[3])).x;
            for (int x = toInt(std::min(first, last)); x <= toInt(std::max(first, last)); ++x) {
                const double share = (x - first) / (last - first);
                const int column = share < 0.5 ? 1 : 2;
                const double along = share * 2 - (column - 1);
                const auto rowY = [&](VertexRun row) {
                    return std::lerp(rest.point(onSide(side, row[column])).y,
                                     rest.point(onSide(side, row[column + 1])).y, along);
                };
                for (int y = toInt(rowY(from)); y <= toInt(rowY(to)); ++y)
                    pixels[y * painted.width() + x] = colour(x, y);
            }
        }
        load(painted);
        return painted;
    }

    /// The middle of a shut lid's stretch, where the crease and what lies above it have moved down from: the pixels
    /// in the middle columns between the row under the brow and the crease, as they are drawn with the eyes shut.
    std::vector<std::vector<Pixel>> shutStretch(const Bitmap& painted) {
        const FacePose shut = shutEyes(stage.model()->rest);
        const Bitmap shown = drawn(painted, shut);
        std::vector<std::vector<Pixel>> rows;
        for (const Side side : kSides) {
            const Point under = shut.point(onSide(side, kUnderBrowRow[2]));
            const Point crease = shut.point(onSide(side, kFoldRow[2]));
            const double halfWidth = std::abs(shut.point(onSide(side, kUpperLid[3])).x - under.x);
            for (double y = std::lerp(under.y, crease.y, 0.3); y < std::lerp(under.y, crease.y, 0.7); ++y) {
                std::vector<Pixel>& row = rows.emplace_back();
                for (int x = toInt(under.x - halfWidth); x <= toInt(under.x + halfWidth); ++x) {
                    row.push_back(shown.pixel(x, toInt(y)));
                }
            }
        }
        return rows;
    }

    Bitmap photo{basePhoto().width(), basePhoto().height(), kBlue};
    LandmarkRecord record = baseRecord();
};

TEST_F(Painting, TheTeethAreAsLongInANodAndWhetherTheMouthsCornersRiseOrDroop) {
    const int level = teethInSurprise();
    EXPECT_GT(level, 5);
    for (const double pitch : {-15, 10}) EXPECT_NEAR(teethInSurprise({.zenith = pitch}), level, 4) << pitch;
    for (const double droop : {-14, 14}) {
        for (const int corner : {48, 54, 60, 64}) record.points[corner].y = baseRecord().points[corner].y + droop;
        EXPECT_NEAR(teethInSurprise(), level, 2) << droop;
    }
}

TEST_F(Painting, TheTeethOfASmilingPhotoShowOnce) {
    constexpr int kTeeth = 24;
    for (const int landmark : {55, 56, 57, 58, 59, 65, 66, 67}) record.points[landmark].y += kTeeth;
    const Point top = record.points[62];
    Canvas(photo).fill(Path::rect({top.x - 30, top.y, 60, kTeeth}), Color{0xFFFFFF});
    EXPECT_NEAR(teethInSurprise(), kTeeth, 3);
}

TEST_F(Painting, APaddedPhotoKeepsItsStraightEdgesWhileTheHeadTurns) {
    const Point nose = record.points[kLandmarkNoseBase];
    load(Bitmap(700, 900, kBlue).cropped({350 - toInt(nose.x), 500 - toInt(nose.y), photo.width(), photo.height()}));
    const Bitmap still = stage.getImage();
    stage.startFaceMotion();
    host.press({500, 500});
    for (int frame = 0; frame < 16; ++frame) {
        host.move({1.0 + frame % 2, 1900});
        drawFrames();
    }
    const Bitmap turned = stage.getImage();
    ASSERT_EQ(turned.rect(), still.rect());
    EXPECT_EQ(std::ranges::count(turned.pixels(), kWhite), 0);
}

TEST_F(Painting, AShutEyeHidesTheLightMarginOfItsLowerLid) {
    load();
    const FacePose rest = stage.model()->rest;
    // The wet margin: a white band from the lower lid's edge a third of the way down to its lashes.
    const Bitmap margin = paintedAlongLid(kLowerLid, 0xFFFFFF, [&](Side side, int column, Point from, Point to) {
        const double depth = rest.point(onSide(side, kLowerLidEdgeRow[column])).y - from.y;
        return Rect{std::min(from.x, to.x), std::max(from.y, to.y) + 0.5, std::abs(to.x - from.x), depth / 3};
    });
    load(margin);
    const auto whiteIn = [&](const FacePose& pose) {
        return std::ranges::count_if(drawn(margin, pose).pixels(), [](Pixel pixel) {
            return redOf(pixel) > 235 && greenOf(pixel) > 235 && blueOf(pixel) > 235;
        });
    };
    const FacePose shut = shutEyes(rest);
    EXPECT_GT(whiteIn(rest), 80);
    EXPECT_LT(whiteIn(shut), whiteIn(rest) / 4);
}

TEST_F(Painting, AShutEyeShowsNoWhiteAtItsOuterCorner) {
    load();
    const FacePose rest = stage.model()->rest;
    // The white of the eye in the opening's outer corner, between its first points on either lid.
    Bitmap corner = basePhoto();
    for (const Side side : kSides) {
        Canvas(corner).fill(Path()
                                .moveTo(rest.point(onSide(side, kOuterEyeCorner)))
                                .lineTo(rest.point(onSide(side, kUpperLid[0])))
                                .lineTo(rest.point(onSide(side, kLowerLid[0])))
                                .close(),
                            Color{0xFFFFFF});
    }
    load(corner);
    const FacePose shut = shutEyes(rest);
    const Bitmap shown = drawn(corner, shut);
    for (const Side side : kSides) {
        // Around the shut corner, out to the lid's second column: no pixel stands out from the skin there. Before,
        // the white showed as a light sliver along the lash line, 30 levels and more above the rest.
        const Point at = shut.point(onSide(side, kOuterEyeCorner));
        const Point lid = shut.point(onSide(side, kUpperLid[1]));
        std::vector<int> greens;
        for (int y = toInt(at.y) - 4; y <= toInt(at.y) + 4; ++y) {
            for (int x = toInt(std::min(at.x, lid.x)); x <= toInt(std::max(at.x, lid.x)); ++x) {
                greens.push_back(greenOf(shown.pixel(x, y)));
            }
        }
        ASSERT_GT(greens.size(), 50u);
        std::ranges::nth_element(greens, greens.begin() + greens.size() / 2);
        const int median = greens[greens.size() / 2];
        EXPECT_LE(std::ranges::max(greens), median + 45) << nameOf(side);
    }
}

TEST_F(Painting, AShutLidBringsDownNoLightLashesAndClosesWithADarkLine) {
    load();
    const FacePose rest = stage.model()->rest;
    // Pale, glossy lashes: a near-white band from the upper lid's edge halfway up to the crease.
    const Bitmap pale = paintedAlongLid(kUpperLid, 0xF0F0E8, [&](Side side, int column, Point from, Point to) {
        const double height = from.y - rest.point(onSide(side, kFoldRow[column])).y;
        const double top = std::min(from.y, to.y) - height / 2;
        return Rect{std::min(from.x, to.x), top, std::abs(to.x - from.x), std::max(from.y, to.y) - top + 2};
    });
    load(pale);
    const FacePose shut = shutEyes(rest);
    const Bitmap shown = drawn(pale, shut);
    for (const Side side : kSides) {
        // Along the middle of the shut lash line, nothing just above it stands out lighter than the lid higher up, as
        // the pale lashes did by a hundred levels, and the line itself is dark.
        const double width =
            std::abs(rest.point(onSide(side, kInnerEyeCorner)).x - rest.point(onSide(side, kOuterEyeCorner)).x);
        int lightest = 0, darkest = 255;
        std::vector<int> lid;
        for (int column = 1; column + 1 < kUpperLid.size(); ++column) {
            const Point at = shut.point(onSide(side, kUpperLid[column]));
            const int x = toInt(at.x);
            for (int y = toInt(at.y - 0.08 * width); y <= toInt(at.y - 0.02 * width); ++y)
                lightest = std::max(lightest, greenOf(shown.pixel(x, y)));
            for (int y = toInt(at.y - 0.3 * width); y <= toInt(at.y - 0.15 * width); ++y)
                lid.push_back(greenOf(shown.pixel(x, y)));
            for (int y = toInt(at.y - 0.03 * width); y <= toInt(at.y); ++y)
                darkest = std::min(darkest, greenOf(shown.pixel(x, y)));
        }
        ASSERT_FALSE(lid.empty());
        std::ranges::nth_element(lid, lid.begin() + lid.size() / 2);
        const int skin = lid[lid.size() / 2];
        EXPECT_LT(lightest, skin + 20) << nameOf(side);
        EXPECT_LT(darkest, skin / 2) << nameOf(side);
    }
}

TEST_F(Painting, AGlassesFrameAcrossAShutLidStaysWhereItIs) {
    load();
    const FacePose rest = stage.model()->rest;
    // A dark frame's upper rim, straight across both eyes along the brows' lower edge.
    Bitmap framed = basePhoto();
    const double y = rest.point(kBrowBaseRow[2]).y;
    Canvas(framed).fill(Path::rect({0, y - 2, double(framed.width()), 4}), Color{0x202020});
    load(framed);
    const FacePose shut = shutEyes(rest);
    const Bitmap shown = drawn(framed, shut);
    int dark = 0, count = 0;
    for (const Side side : kSides) {
        const double from = rest.point(onSide(side, kUpperLid[0])).x, to = rest.point(onSide(side, kUpperLid[4])).x;
        for (int x = toInt(std::min(from, to)); x <= toInt(std::max(from, to)); ++x, ++count)
            dark += greenOf(shown.pixel(x, toInt(y))) < 0x40;
    }
    EXPECT_EQ(dark, count);
}

TEST_F(Painting, AShutLidHasTheGrainOfTheSkinUnderItsEye) {
    load();
    const FacePose rest = stage.model()->rest;
    // Under the eyes, from the lower lashes down an eye's width: a fine grain along, every other pair of rows darker.
    Bitmap grained = basePhoto();
    std::span<Pixel> pixels = grained.mutablePixels();
    for (const Side side : kSides) {
        const Point outer = rest.point(onSide(side, kOuterEyeCorner)),
                    inner = rest.point(onSide(side, kInnerEyeCorner));
        const Point lashes = rest.point(onSide(side, kLowerLidEdgeRow[2]));
        for (int y = toInt(lashes.y); y <= toInt(lashes.y + std::abs(inner.x - outer.x)); ++y) {
            for (int x = toInt(std::min(outer.x, inner.x)); x <= toInt(std::max(outer.x, inner.x)); ++x) {
                if (y / 2 % 2)
                    pixels[y * grained.width() + x] = scalePixel(pixels[y * grained.width() + x], 160) | 0xFF000000;
            }
        }
    }
    // How much neighbouring rows of a shut lid's stretch differ.
    const auto grainDown = [&](const Bitmap& painted) {
        load(painted);
        const std::vector<std::vector<Pixel>> rows = shutStretch(painted);
        double sum = 0;
        int count = 0;
        for (size_t y = 1; y < rows.size(); ++y) {
            for (size_t x = 0; x < std::min(rows[y].size(), rows[y - 1].size()); ++x) {
                sum += std::abs(greenOf(rows[y][x]) - greenOf(rows[y - 1][x])), ++count;
            }
        }
        return sum / std::max(1, count);
    };
    // The shut lid's stretch shows the grain under the eye: 6.5 levels between neighbouring rows against 1.6 without
    // it; and only 1.0 and 1.2 with smooth lid skin that has no grain of its own.
    EXPECT_GT(grainDown(grained), grainDown(basePhoto()) + 3);
}

TEST_F(Painting, AShutLidUnderABrowThatComesDownToTheCreaseShowsSkin) {
    // The brow's colour from its lower edge down to the crease: there is no skin between them to stretch.
    constexpr Pixel kBrow = makePixel(0x3A2818);
    const Bitmap painted = paintedUnderBrows(kBrowBaseRow, kFoldRow, [](int, int) { return kBrow; });
    const std::vector<std::vector<Pixel>> rows = shutStretch(painted);
    ASSERT_FALSE(rows.empty());
    double green = 0;
    int count = 0;
    for (const auto& row : rows) {
        for (const Pixel pixel : row) green += greenOf(pixel), ++count;
    }
    // Nearer the skin under the eye than the brow.
    const Point cheek = stage.model()->rest.point(kEyeBagRow[2]);
    EXPECT_GT(green / count, (greenOf(kBrow) + greenOf(painted.pixel(toInt(cheek.x), toInt(cheek.y)))) / 2.0);
}

TEST_F(Painting, AShutLidDrawsTheSkinAboveItsCreaseWithoutStreaks) {
    // Skin with a fine grain across: every other pair of columns darker.
    const Bitmap base = basePhoto();
    const Bitmap painted = paintedUnderBrows(kUnderBrowRow, kFoldRow, [&](int x, int y) {
        return x / 2 % 2 ? base.pixel(x, y) : scalePixel(base.pixel(x, y), 160) | 0xFF000000;
    });
    const auto grain = [](const std::vector<std::vector<Pixel>>& rows) {
        double sum = 0;
        int count = 0;
        for (const auto& row : rows) {
            for (size_t x = 1; x < row.size(); ++x) sum += std::abs(greenOf(row[x]) - greenOf(row[x - 1])), ++count;
        }
        return sum / std::max(1, count);
    };
    const std::vector<std::vector<Pixel>> shut = shutStretch(painted);
    // The same pixels on the photo at rest, for the grain that it has.
    std::vector<std::vector<Pixel>> still;
    const FacePose rest = stage.model()->rest;
    for (const Side side : kSides) {
        const Point under = rest.point(onSide(side, kUnderBrowRow[2]));
        const Point crease = rest.point(onSide(side, kFoldRow[2]));
        std::vector<Pixel>& row = still.emplace_back();
        for (int x = toInt(under.x) - 10; x <= toInt(under.x) + 10; ++x) {
            row.push_back(painted.pixel(x, toInt(std::lerp(under.y, crease.y, 0.5))));
        }
    }
    EXPECT_GT(grain(still), 20);
    EXPECT_LT(grain(shut), grain(still) / 4);
}

}  // namespace
}  // namespace vizlume
