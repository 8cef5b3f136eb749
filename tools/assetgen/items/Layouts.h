#pragma once

#include "tools/assetgen/items/Parts.h"

namespace vizlume {

/// For glasses and fixed items: one pixel to a face unit, the nose bridge at (width / 2, 315), a transparent border.
/// Throws if the accessory does not fit.
QImage rigidLayout(const Patch& accessory);

/// For beards and other items that follow the mesh: the square of the face-mask uv table.
QImage faceMaskLayout(const Patch& accessory);

/// A close view of the accessory, worn by `mannequin` unless that is null.
QImage thumbnail(const Patch& accessory, const Patch* mannequin);

}  // namespace vizlume
