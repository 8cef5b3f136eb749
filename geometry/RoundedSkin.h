#pragma once

#include <vector>

namespace vizlume {

/// The skin as it is drawn: subdivided around the eyes, the mouth and the hair, so that their few corners become
/// curves.
///
/// Each of its vertices is a fixed weighted mean of face-mesh vertices. Positions and texture coordinates go through
/// the same means, so a face at rest shows its photo unchanged.
class RoundedSkin {
public:
    struct Term {
        int vertex;
        double weight;
    };
    using Mean = std::vector<Term>;

    RoundedSkin();

    /// From x, y (or u, v) for each face-mesh vertex to the same for each of these.
    std::vector<double> refined(std::vector<double> pairs) const;

    /// In the drawing order of the triangles that they were cut from.
    const std::vector<int>& indices() const { return _indices; }
    /// The places in indices() at which a triangle's side along an opening begins, in ascending order.
    const std::vector<int>& rims() const { return _rims; }

private:
    std::vector<std::vector<Mean>> _rounds;  ///< Each gives its vertices from those of the round before.
    std::vector<int> _indices;
    std::vector<int> _rims;
};

}  // namespace vizlume
