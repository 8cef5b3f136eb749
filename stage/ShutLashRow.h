#pragma once

#include <span>
#include <vector>

#include "platform/TexturedMesh.h"
#include "stage/FaceModel.h"

namespace vizlume {

/// A closing lid brings the photo's upper lash row down with it, and what is light in that row, lashes that catch the
/// light, the lid's wet margin and the skin between the lashes, would lie along the shut eye as a light line. Lashes
/// that lie shut are dark. This gives the lash row to draw again over the skin as it closes, no lighter anywhere than
/// the skin under the eye, and darker towards the lash line, so that the dark lashes are kept and nothing light is.
///
/// `positions`, `indices` and `uvs` are the skin as drawn; the lash rows, one for each eye that is closing, go on
/// those of its triangles that take their texture from them, and are drawn over it.
std::vector<TexturedMesh> shutLashRows(const FaceModel& model, const FacePose& pose, const Bitmap& texture,
                                       std::span<const double> positions, std::span<const int> indices,
                                       std::span<const double> uvs);

}  // namespace vizlume
