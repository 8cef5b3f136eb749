#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "geometry/LandmarkRecord.h"
#include "platform/Bitmap.h"

namespace vizlume {

/// The points of a landmark record, in its order.
using FacePoints = std::array<Point, kLandmarkCount>;

/// Finds faces and their landmarks. Its source file is the only one that knows dlib.
class FaceDetector {
public:
    /// Returns at once: the models load in the background.
    explicit FaceDetector(const std::filesystem::path& landmarkModel);
    ~FaceDetector();

    /// The largest face, or none; transparent parts count as white. Any thread may call. The call waits for the
    /// models, and throws if they could not be loaded.
    std::optional<FacePoints> findLargestFace(const Bitmap& image) const;

private:
    struct Models;
    std::unique_ptr<Models> _models;
};

}  // namespace vizlume
