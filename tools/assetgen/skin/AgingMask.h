#pragma once

#include <QImage>

#include "tools/assetgen/meanface/MeanFace.h"

namespace vizlume {

/// Lines, folds, spots and greying brows, laid out by the face-mask uv table.
///
/// It is worn on any skin, so it holds no skin colour: shadows are a thin coat of near black, which darkens every
/// tone by the same share, and lights are kept faint and warm, since they would look ashen on dark skin.
QImage paintAgingMask(const MeanFace& face);

}  // namespace vizlume
