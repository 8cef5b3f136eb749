#pragma once

#include "stage/makeup/Easel.h"

namespace vizlume {

// Each recipe repaints the skin layers of one item from the edit state, and leaves them empty at strength 0. Most paint
// large, simple shapes and rely on the layer's mask for the outline.

// FaceRecipes.cpp
void paintFoundation(const Easel& easel);
void paintBlush(const Easel& easel);
void paintHighlight(const Easel& easel);
void paintContour(const Easel& easel);
/// The width in pixels of the blur that skin beauty asks for.
int skinBeautyBlur(const Easel& easel);
void paintSkinBeauty(const Easel& easel);

// LipRecipes.cpp
void paintLipstickAndGloss(const Easel& easel);
void paintLipliner(const Easel& easel);

// EyeRecipes.cpp
void paintUpperEyeShadows(const Easel& easel);
void paintUnderEyeShadow(const Easel& easel);
void paintEyeLiner(const Easel& easel);
void paintEyeLashes(const Easel& easel);

// BrowRecipes.cpp
void paintEyeBrows(const Easel& easel);

// LidRecipes.cpp
void paintDoubleEyelid(const Easel& easel);
void paintEyeBags(const Easel& easel);

}  // namespace vizlume
