#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/HeadPose.h"

namespace vizlume {

/// Fits the morph targets to a face: turns them as its head is turned and scales them to its size.
///
/// Every list holds x, y, z for each vertex of the face mesh. Categories are those of MorphCategories.h; any other
/// breaks the contract. The object owns the results of its latest calcDiff(), which are empty before the first and
/// replaced by the next: copy what must outlive that.
class MorphVertices {
public:
    /// The text of the asset with that name, which must stay valid as long as this object.
    using AssetReader = std::function<std::string_view(const std::string&)>;

    /// With the embedded data.
    MorphVertices();
    MorphVertices(std::vector<int> indexMap, AssetReader read);

    /// `detectedFaceLength` is the distance between the ends of the face's jaw line, in photo pixels.
    void calcDiff(std::string_view cat, HeadAngles angles = {}, double detectedFaceLength = 0);

    /// What the category adds to the face mesh: x and y in photo pixels, z in the head's unit.
    const std::vector<double>& getDiffVertices() const { return _dVertices; }

    /// What it adds to the surface angles, in the head's unit.
    const std::vector<double>& getDiffAngData() const { return _dAngData; }

    /// What moves the face mesh `verticesOrg` onto an ideal face, in photo pixels. The forehead and the background
    /// move only sideways, and z not at all.
    std::vector<double> getIdealDiffVertices(std::span<const double> verticesOrg, std::string_view cat,
                                             HeadAngles angles = {}) const;

    /// posed(), with heights measured from the nose bridge.
    static std::vector<double> getRotatedOriginalVertices(std::span<const double> verticesLocal,
                                                          HeadAngles angles = {});

    /// posed(), without a pivot.
    static std::vector<double> getRotatedOriginalDataAngles(std::span<const double> angDataLocal,
                                                            HeadAngles angles = {});

private:
    std::vector<double> readTarget(std::string_view cat) const;
    std::vector<double> maskedDifference(std::vector<double> target, const std::vector<double>& neutral) const;

    std::vector<int> _poserIndexMappings;
    AssetReader _read;
    std::vector<double> _neutral;
    std::vector<double> _dVertices;
    std::vector<double> _dAngData;
};

}  // namespace vizlume
