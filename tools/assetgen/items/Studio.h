#pragma once

#include <QPointF>

#include <QVector3D>

// The light in which every accessory is shown. x runs to the right, y down, z toward the viewer.

namespace vizlume {

/// The normal of a surface that rises toward the viewer by `slope` along x and y.
QVector3D normalOf(QPointF slope);

/// What a dull surface scatters: 1 where it faces the viewer, so that a flat part keeps the colour it was drawn in.
float scatteredLight(QVector3D normal);

/// What a mirror shows: a window, a lamp, a bright ceiling, a dark band under the horizon, a dim floor. Their edges
/// spread by `roughness`, in radians.
float mirroredLight(QVector3D normal, double roughness);

}  // namespace vizlume
