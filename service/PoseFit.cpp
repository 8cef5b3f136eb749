#include "service/PoseFit.h"

#include <complex>

#include "geometry/FaceVertices.h"
#include "geometry/OriginalVertices.h"
#include "geometry/VertexIndexMap.h"
#include "platform/Numbers.h"

namespace vizlume {
namespace {

/// The search halves its step from the first to the last, in degrees, and so reaches 48 degrees to each side.
constexpr double kFirstStep = 12;
constexpr double kLastStep = 0.002;
constexpr int kStepsToEachSide = 2;

/// Points as complex numbers around their centre: multiplying turns and scales them.
using Shape = std::array<std::complex<double>, kLandmarkCount>;

template <typename PointAt>
Shape centredShape(PointAt pointAt) {
    Shape shape;
    std::complex<double> centre;
    for (int i = 0; i < kLandmarkCount; ++i) {
        shape[i] = {pointAt(i).x, pointAt(i).y};
        centre += shape[i] / double{kLandmarkCount};
    }
    for (auto& point : shape) point -= centre;
    return shape;
}

struct Match {
    HeadAngles angles;
    double explained = -1;  ///< The part of the face's sum of squares that the posed head accounts for.
};

/// The roll comes last in a pose and lies in the image plane, so least squares give it directly with the size.
Match matchAt(double angleX, double angleY, const std::vector<double>& landmarks, const Shape& face) {
    const std::vector<double> turned = posed(landmarks, {angleX, angleY, 0});
    const Shape head = centredShape([&turned](int i) { return pointOf(turned, i); });
    std::complex<double> correlation;
    double size = 0;
    for (int i = 0; i < kLandmarkCount; ++i) {
        correlation += std::conj(head[i]) * face[i];
        size += std::norm(head[i]);
    }
    return {{angleX, angleY, -toDegrees(std::arg(correlation))}, std::norm(correlation) / size};
}

}  // namespace

PoseFit::PoseFit() {
    const std::vector<double> head = OriginalVertices().getRotatedOriginalVertices();
    for (const int vertex : kLandmarkModelVertices) {
        _landmarks.insert(_landmarks.end(), {head[3 * vertex], head[3 * vertex + 1], head[3 * vertex + 2]});
    }
}

HeadAngles PoseFit::angles(const FacePoints& points) const {
    const Shape face = centredShape([&points](int i) { return points[i]; });
    Match best;
    for (double step = kFirstStep; step > kLastStep; step /= 2) {
        const HeadAngles around = best.angles;
        for (int nod = -kStepsToEachSide; nod <= kStepsToEachSide; ++nod) {
            for (int turn = -kStepsToEachSide; turn <= kStepsToEachSide; ++turn) {
                const Match match = matchAt(around.x + nod * step, around.y + turn * step, _landmarks, face);
                if (match.explained > best.explained) best = match;
            }
        }
    }
    return best.angles;
}

}  // namespace vizlume
