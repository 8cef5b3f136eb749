#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/HeadPose.h"
#include "platform/Geometry.h"

namespace vizlume {

constexpr int kLandmarkCount = 68;

// The points that are read on their own. Left and right are the sides of the image.
constexpr int kLandmarkLeftJawEnd = 0;
constexpr int kLandmarkChin = 8;
constexpr int kLandmarkRightJawEnd = 16;
constexpr int kLandmarkNoseBridge = 27;
constexpr int kLandmarkUpperNose = 28;
constexpr int kLandmarkNoseBase = 33;
constexpr int kLandmarkLeftOuterEyeCorner = 36;
constexpr int kLandmarkRightOuterEyeCorner = 45;

/// The one description of a face: as the detection service answers, the base models carry and the history stores it.
///
/// Points 0-16 are the jaw line, 17-26 the brows, 27-35 the nose, 36-47 the eyes, 48-59 the outer and 60-67 the inner
/// lip line, in pixels of the image on which the face was measured.
struct LandmarkRecord {
    std::array<Point, kLandmarkCount> points{};
    HeadAngles angles;
    std::optional<double> bitmapScale;  ///< The measured image's size over the photo's; none for a base model.

    /// Nothing unless `xml` is a well-formed `result`. A point or angle that is missing or no finite number reads
    /// as 0; such a `bitmapScale` as none.
    static std::optional<LandmarkRecord> parse(std::string_view xml);

    /// As parse(), but nothing unless every point and angle is a finite number.
    static std::optional<LandmarkRecord> parseComplete(std::string_view xml);

    /// One element a line, with the shortest numbers that read back the same.
    std::string toXml() const;

    /// A point in the photo: divided by `scale` and cut to whole pixels.
    Point photoPoint(int landmark, double scale) const;

    /// The record of the photo once it has these margins, which are in photo pixels.
    LandmarkRecord shifted(int left, int top, double scale) const;

    bool operator==(const LandmarkRecord&) const = default;
};

}  // namespace vizlume
