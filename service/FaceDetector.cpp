#include "service/FaceDetector.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <stdexcept>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

namespace vizlume {
namespace {

using GreyImage = dlib::array2d<unsigned char>;

/// The scanner misses faces under 80 pixels; the second try is this much larger.
constexpr int kEnlargement = 2;

/// The predictor works on a square cut-out, in whose middle the scanner's box has this many pixels.
constexpr unsigned long kBoxSide = 300;
constexpr unsigned long kCutOutBoxes = 2;
constexpr unsigned long kCutOutSide = kCutOutBoxes * kBoxSide;

/// The scanner's box jumps in steps of a tenth of the face, and the landmarks follow it a little. They are
/// therefore averaged over boxes moved by these pixels, across and down.
constexpr std::array kBoxShifts = {-12L, 0L, 12L};

dlib::shape_predictor loadPredictor(const std::filesystem::path& model) {
    std::ifstream file(model, std::ios::binary);
    if (file.peek() == std::ifstream::traits_type::eof()) throw std::runtime_error("cannot read " + model.string());
    dlib::shape_predictor predictor;
    deserialize(predictor, file);
    return predictor;
}

GreyImage greyOverWhite(const Bitmap& image) {
    GreyImage grey(image.height(), image.width());
    std::ranges::transform(image.pixels(), grey.begin(), [](Pixel pixel) {
        return static_cast<unsigned char>((redOf(pixel) + greenOf(pixel) + blueOf(pixel)) / 3 + 255 - alphaOf(pixel));
    });
    return grey;
}

/// The landmarks of the face in `box`, predicted on a cut-out in which a face of that roll (radians) stands upright.
FacePoints landmarksIn(const GreyImage& grey, const dlib::rectangle& box, double roll,
                       const dlib::shape_predictor& predictor) {
    const dlib::chip_details place(dlib::drectangle(box) * kCutOutBoxes, {kCutOutSide, kCutOutSide}, roll);
    GreyImage cutOut;
    dlib::extract_image_chip(grey, place, cutOut);
    const auto toImage = dlib::inv(dlib::get_mapping_to_chip(place));

    FacePoints points;
    const dlib::point centre = dlib::center(dlib::get_rect(cutOut));
    for (const long down : kBoxShifts) {
        for (const long right : kBoxShifts) {
            const auto shape =
                predictor(cutOut, dlib::centered_rect(centre + dlib::point(right, down), kBoxSide, kBoxSide));
            for (int i = 0; i < kLandmarkCount; ++i) {
                const dlib::dpoint point = toImage(shape.part(i));
                points[i] = points[i] + Point{point.x(), point.y()} / (kBoxShifts.size() * kBoxShifts.size());
            }
        }
    }
    return points;
}

/// The scanner weighs each step between grey levels by its size, so a face whose features lie in the dark levels (in
/// shadow, under a dark brim, in a dark photo) can stay just under its threshold. The square roots of the levels widen
/// the steps between dark levels and narrow those between bright ones: the scanner's second look at an image in which
/// it sees no face as it is. The predictor learnt on images as they come, and reads the face in the image as it is.
GreyImage evened(const GreyImage& grey) {
    GreyImage even(grey.nr(), grey.nc());
    std::ranges::transform(grey, even.begin(), [](unsigned char level) {
        return static_cast<unsigned char>(std::lround(std::sqrt(level * 255.0)));
    });
    return even;
}

/// The largest face that the scanner sees in `grey`, evened or as it is, and its landmarks.
std::optional<FacePoints> findIn(const GreyImage& grey, bool even, dlib::frontal_face_detector& scanner,
                                 const std::shared_future<dlib::shape_predictor>& predictor) {
    const std::vector<dlib::rectangle> faces = even ? scanner(evened(grey)) : scanner(grey);
    if (faces.empty()) return std::nullopt;
    const dlib::rectangle box = *std::ranges::max_element(faces, {}, &dlib::rectangle::area);

    // The predictor has mostly seen upright faces, so its first answer only serves to straighten this one.
    const FacePoints rough = landmarksIn(grey, box, 0, predictor.get());
    const Point across = rough[kLandmarkRightOuterEyeCorner] - rough[kLandmarkLeftOuterEyeCorner];
    return landmarksIn(grey, box, std::atan2(across.y, across.x), predictor.get());
}

}  // namespace

struct FaceDetector::Models {
    std::shared_future<dlib::frontal_face_detector> scanner;
    std::shared_future<dlib::shape_predictor> predictor;
};

FaceDetector::FaceDetector(const std::filesystem::path& landmarkModel)
    : _models(std::make_unique<Models>(Models{std::async(std::launch::async, dlib::get_frontal_face_detector),
                                              std::async(std::launch::async, loadPredictor, landmarkModel)})) {}

FaceDetector::~FaceDetector() = default;

std::optional<FacePoints> FaceDetector::findLargestFace(const Bitmap& image) const {
    const GreyImage grey = greyOverWhite(image);

    // A scanner keeps the features of the image it works on, so each call has its own.
    dlib::frontal_face_detector scanner = _models->scanner.get();
    GreyImage enlarged;
    for (const bool even : {false, true}) {
        if (auto points = findIn(grey, even, scanner, _models->predictor)) return points;

        if (enlarged.size() == 0) {
            enlarged.set_size(grey.nr() * kEnlargement, grey.nc() * kEnlargement);
            dlib::resize_image(grey, enlarged);
        }
        if (auto points = findIn(enlarged, even, scanner, _models->predictor)) {
            for (Point& point : *points) point = point / kEnlargement;
            return points;
        }
    }
    return std::nullopt;
}

}  // namespace vizlume
