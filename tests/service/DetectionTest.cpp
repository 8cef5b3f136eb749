/*
 * Sends images to a running service as PNG and checks the landmark record it answers with. Most
 * tests compare two detections: the photograph is moved, scaled, darkened or turned into ink, and
 * the points must follow the same change. Others compare with stored records, or check what bodies
 * without a usable face and wrong keys get. The last test needs no service and fits poses to
 * points computed from the head model.
 */
#include <cmath>

#include <QImage>
#include <QPainter>

#include "geometry/FaceVertices.h"
#include "geometry/GetBaseModel.h"
#include "geometry/OriginalVertices.h"
#include "geometry/VertexIndexMap.h"
#include "platform/ImageCodecs.h"
#include "platform/qt/Conversions.h"
#include "service/PoseFit.h"
#include "tests/service/RunningService.h"

namespace vizlume {
namespace {

constexpr const char* kPngThatClaims60000PixelsASide =
    "iVBORw0KGgoAAAANSUhEUgAA6mAAAOpgCAYAAACA0nVCAAAACUlEQVR4nGMAAAABAAFe/335AAAAAElFTkSuQmCC";

/// The mean distance of the points, as a share of the distance between the outer eye corners.
double deviation(const FacePoints& found, const FacePoints& expected) {
    double sum = 0;
    for (int i = 0; i < kLandmarkCount; ++i) sum += (found[i] - expected[i]).length();
    // Dividing by the eye distance makes one limit serve every image size: a mean error of 8
    // pixels on eyes 100 apart is 0.08.
    return sum / kLandmarkCount /
           (expected[kLandmarkLeftOuterEyeCorner] - expected[kLandmarkRightOuterEyeCorner]).length();
}

FacePoints mapped(FacePoints points, const QTransform& transform) {
    // The coordinates go in by value, so writing the results back over them is fine. The caller's
    // points stay as they are, since the array is a copy.
    for (Point& point : points) transform.map(point.x, point.y, &point.x, &point.y);
    return points;
}

class Detection : public testing::Test {
protected:
    LandmarkRecord detect(const QImage& image) {
        const std::string answer = _service.post(_service.detectionPath(), encodePng(toBitmap(image)));
        const auto record = LandmarkRecord::parseComplete(answer);
        EXPECT_TRUE(record) << answer;
        // A failed parse is reported above without ending the test, so an empty record stands in
        // rather than reading a value that isn't there.
        return record.value_or(LandmarkRecord{});
    }

    /// A mini image with the photograph at each of these places.
    QImage collage(std::initializer_list<QTransform> places) const {
        QImage image(800, 800, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QTransform& place : places) {
            // This replaces the previous place instead of adding to it. Later photographs cover
            // earlier ones where they overlap.
            painter.setTransform(place);
            painter.drawImage(0, 0, _photograph);
        }
        return image;
    }

    RunningService _service;
    const QImage _photograph{VIZLUME_PHOTOGRAPH};
};

TEST_F(Detection, FindsTheFeaturesOfThePhotograph) {
    const LandmarkRecord record = detect(_photograph);
    // Pixel positions in the photograph itself; the detected points may lie up to 10 pixels away.
    const std::pair<int, Point> readByEye[] = {
        {kLandmarkNoseBridge, {266, 190}}, {kLandmarkNoseBase, {268, 251}}, {kLandmarkChin, {273, 333}}};
    for (const auto& [landmark, place] : readByEye)
        EXPECT_LT((record.points[landmark] - place).length(), 10) << landmark;
    // A face seen upright from the front has an x angle near 180, not 0.
    EXPECT_NEAR(record.angles.x, 180, 15);
    EXPECT_NEAR(record.angles.y, 0, 10);
    EXPECT_NEAR(record.angles.z, 0, 10);
    EXPECT_FALSE(record.bitmapScale);
}

TEST_F(Detection, AngleZFallsAsThePhotographTurnsClockwise) {
    const double upright = detect(_photograph).angles.z;
    for (const double clockwise : {15, -15}) {
        // The call written last acts first: (256, 250) goes to the origin, the picture turns about
        // it, and the point then goes to (400, 400). The face thus stays well inside the collage.
        const QTransform turn = QTransform().translate(400, 400).rotate(clockwise).translate(-256, -250);
        EXPECT_NEAR(detect(collage({turn})).angles.z - upright, -clockwise, 3);
    }
}

TEST_F(Detection, TakesTheLargestFaceAndFindsOneTooSmallForTheFirstTry) {
    // The photograph's own points, carried through the same transform, are what each collage is
    // measured against.
    const FacePoints own = detect(_photograph).points;
    const QTransform medium = QTransform().scale(0.6, 0.6);
    const QTransform large = QTransform().translate(310, 220).scale(0.95, 0.95);
    const QTransform tiny = QTransform().translate(500, 100).scale(0.25, 0.25);
    // The large face comes second in the list, so taking merely the first one would fail.
    EXPECT_LT(deviation(detect(collage({medium, large})).points, mapped(own, large)), 0.1);
    EXPECT_LT(deviation(detect(collage({tiny})).points, mapped(own, tiny)), 0.1);
}

TEST_F(Detection, FindsAFaceWhoseFeaturesLieInTheDarkestGreyLevels) {
    // Each grey level raised to the tenth power, as a share of white: the scanner misses the face as it is.
    QImage dark = _photograph.convertToFormat(QImage::Format_Grayscale8);
    // Level 200 becomes 22 and level 128 becomes 0, so all but the light parts end up close to
    // black.
    for (int y = 0; y < dark.height(); ++y) {
        uchar* line = dark.scanLine(y);
        for (int x = 0; x < dark.width(); ++x)
            line[x] = static_cast<uchar>(std::lround(255 * std::pow(line[x] / 255.0, 10)));
    }
    EXPECT_LT(deviation(detect(dark).points, detect(_photograph).points), 0.1);
}

TEST_F(Detection, CountsTransparentPartsAsWhite) {
    // Black ink whose alpha is the photograph's darkness: over anything but white it shows another picture.
    QImage darkness = _photograph.convertToFormat(QImage::Format_Grayscale8);
    // A grey of 200 becomes an alpha of 55, and black ink of that alpha over white shows 200
    // again.
    darkness.invertPixels();
    QImage ink(_photograph.size(), QImage::Format_ARGB32);
    ink.fill(Qt::black);
    ink.setAlphaChannel(darkness);
    EXPECT_LT(deviation(detect(ink).points, detect(_photograph).points), 0.03);
}

TEST_F(Detection, AgreesWithTheRecordsOfTheBuiltInFaces) {
    for (const char* name : {"model01", "model02"}) {
        const QImage photo = viewOf(*GetBaseModel::getIMG(name));
        // The longer side becomes 800, and the stored points are reduced by the same factor, so
        // both are in the same pixels.
        const double scale = 800.0 / std::max(photo.width(), photo.height());
        const QTransform reduce = QTransform::fromScale(scale, scale);
        const FacePoints found = detect(photo.transformed(reduce, Qt::SmoothTransformation)).points;
        EXPECT_LT(deviation(found, mapped(GetBaseModel::getXML(name)->points, reduce)), 0.08) << name;
    }
}

TEST_F(Detection, AnswersNothingWithoutAFaceOrAnImage) {
    const std::string photograph = encodePng(toBitmap(_photograph));
    // The bodies fail at different stages: some are proper images without a face, some can't be
    // decoded, and some are too large. The too wide one still holds the face, whose chin is at y
    // 333 of its 400 rows, so its size is what counts.
    const std::pair<const char*, std::string> bodies[] = {
        {"no face", encodePng(Bitmap(200, 150, kWhite))},
        {"one pixel", encodePng(Bitmap(1, 1))},
        {"one row", encodePng(Bitmap(800, 1))},
        {"nothing", ""},
        {"text", "not an image"},
        {"truncated", photograph.substr(0, photograph.size() * 9 / 10)},
        {"huge", QByteArray::fromBase64(kPngThatClaims60000PixelsASide).toStdString()},
        {"too wide", encodePng(toBitmap(_photograph.copy(0, 0, 9000, 400)))},
    };
    for (const auto& [name, body] : bodies) EXPECT_EQ(_service.post(_service.detectionPath(), body), "") << name;
    // The whole photograph does get an answer, so the empty ones above don't come from a service
    // that has stopped working.
    EXPECT_NE(_service.post(_service.detectionPath(), photograph), "");
}

TEST_F(Detection, RefusesAnyOtherKey) {
    const std::string photograph = encodePng(toBitmap(_photograph));
    const std::string path = "/ap4vizlume/faceDetect2.php";
    // No key, an empty one, and the right path with one character too many: the whole key must
    // match. The answer is a fixed text, unlike the empty one for a bad image.
    for (const std::string& wrong : {path, path + "?ap_key=", _service.detectionPath() + "x"}) {
        EXPECT_EQ(_service.post(wrong, photograph), "<result>invalid</result>") << wrong;
    }
}

TEST(PoseFit, RecoversPosesProjectedFromTheHead) {
    const OriginalVertices head;
    const PoseFit fit;
    // Each angle is varied alone before all three are combined, which shows whether one leaks into
    // another.
    for (const HeadAngles pose : {HeadAngles{}, {165, 0, 0}, {180, 25, 0}, {180, 0, -40}, {201.3, -33.7, 17.1}}) {
        const std::vector<double> vertices = head.getRotatedOriginalVertices(pose);
        FacePoints points;
        for (int i = 0; i < kLandmarkCount; ++i) {
            // The scale of 2000 and the shift turn model units into positions like those in an
            // image. The fit is told neither, so the angles must not depend on them.
            points[i] = pointOf(vertices, kLandmarkModelVertices[i]) * 2000 + Point{310, 420};
        }
        const HeadAngles found = fit.angles(points);
        EXPECT_NEAR(found.x, pose.x, 0.02);
        EXPECT_NEAR(found.y, pose.y, 0.02);
        EXPECT_NEAR(found.z, pose.z, 0.02);
    }
}

}  // namespace
}  // namespace vizlume
