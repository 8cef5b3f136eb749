#include "service/FaceDetector.h"

#include <algorithm>
#include <future>

#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>

namespace vizlume {
namespace {

using GreyImage = dlib::array2d<unsigned char>;

/// The scanner misses faces under 80 pixels; the second try is this much larger.
constexpr int kEnlargement = 2;

/// The scanner's box jumps in steps of a tenth of the face, and the landmarks follow it a little. They are
/// therefore averaged over boxes moved by this share of its width to every side.
constexpr double kBoxShift = 0.04;

dlib::shape_predictor loadPredictor() {
    dlib::shape_predictor predictor;
    dlib::deserialize(VIZLUME_LANDMARK_MODEL) >> predictor;
    return predictor;
}

GreyImage greyOverWhite(const Bitmap& image) {
    GreyImage grey(image.height(), image.width());
    std::ranges::transform(image.pixels(), grey.begin(), [](Pixel pixel) {
        return static_cast<unsigned char>((redOf(pixel) + greenOf(pixel) + blueOf(pixel)) / 3 + 255 - alphaOf(pixel));
    });
    return grey;
}

std::optional<FacePoints> findIn(const GreyImage& grey, dlib::frontal_face_detector& scanner,
                                 const std::shared_future<dlib::shape_predictor>& predictor) {
    const std::vector<dlib::rectangle> faces = scanner(grey);
    if (faces.empty()) return std::nullopt;
    const dlib::rectangle face = *std::ranges::max_element(faces, {}, &dlib::rectangle::area);

    const long shift = std::lround(kBoxShift * static_cast<double>(face.width()));
    const std::array shifts = {-shift, 0L, shift};
    const double share = 1.0 / (shifts.size() * shifts.size());
    FacePoints points;
    for (const long down : shifts) {
        for (const long right : shifts) {
            const auto shape = predictor.get()(grey, dlib::translate_rect(face, right, down));
            for (std::size_t i = 0; i < points.size(); ++i) {
                points[i].x += share * static_cast<double>(shape.part(i).x());
                points[i].y += share * static_cast<double>(shape.part(i).y());
            }
        }
    }
    return points;
}

}  // namespace

struct FaceDetector::Models {
    std::shared_future<dlib::frontal_face_detector> scanner;
    std::shared_future<dlib::shape_predictor> predictor;
};

FaceDetector::FaceDetector()
    : _models(std::make_unique<Models>(Models{std::async(std::launch::async, dlib::get_frontal_face_detector),
                                              std::async(std::launch::async, loadPredictor)})) {}

FaceDetector::~FaceDetector() = default;

std::optional<FacePoints> FaceDetector::findLargestFace(const Bitmap& image) const {
    const GreyImage grey = greyOverWhite(image);

    // A scanner keeps the features of the image it works on, so each call has its own.
    dlib::frontal_face_detector scanner = _models->scanner.get();
    if (auto points = findIn(grey, scanner, _models->predictor)) return points;

    GreyImage enlarged(grey.nr() * kEnlargement, grey.nc() * kEnlargement);
    dlib::resize_image(grey, enlarged);
    auto points = findIn(enlarged, scanner, _models->predictor);
    if (points) {
        for (Point& point : *points) point = point / kEnlargement;
    }
    return points;
}

}  // namespace vizlume
