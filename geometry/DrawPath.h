#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/Path.h"

namespace vizlume {

/// The outlines of the regions of a face:
///
///     FaceChange_bottom  FaceChange_upper  Foundation_bottom  Foundation_upper  SkinBeauty
///     EyeShadow_BasePoint  EyeShadow_Under  EyeLiner  EyeBrows  Futae (the double eyelid, two open lines)
///     Lipstick  Lipliner  EyeBagsBlack  EyeBagsWhite  EyeBagsDelete
///
/// Any other type has an empty outline. Holes run against the outline around them, except the mouth opening, which
/// needs the even-odd rule.
class DrawPath {
public:
    static std::vector<Path::Command> getCommands(std::string_view type);

    /// x, y of the points that the commands take, over a whole face mesh and in its pixels.
    static std::vector<double> getData(std::span<const double> vertices, std::string_view type);

    /// The two together.
    static Path getPath(std::span<const double> vertices, std::string_view type);
};

}  // namespace vizlume
