/*
 * Finds the recipe that belongs to a slider's name and runs it on the easel. Skin beauty is kept
 * out of the table because it goes through a check that skips the blur when its size has not
 * changed.
 */
#include "stage/makeup/MakeupRenderer.h"

#include <utility>

#include "app/common/Gages.h"
#include "stage/makeup/Recipes.h"

namespace vizlume {
namespace {

struct Recipe {
    const Gage& gage;
    void (*paint)(const Easel&);
};

// A recipe that reads two sliders is listed under both names, as with lipstick and gloss, so
// moving either repaints the shared layer.
constexpr Recipe kRecipes[] = {
    {gageBarNameMakeupFoundation, paintFoundation},
    {gageBarNameMakeupBlush, paintBlush},
    {gageBarNameMakeupHighlight, paintHighlight},
    {gageBarNameMakeupContour, paintContour},
    {gageBarNameMakeupEyeShadowBase, paintUpperEyeShadows},
    {gageBarNameMakeupEyeShadowPoint, paintUpperEyeShadows},
    {gageBarNameMakeupEyeShadowUnder, paintUnderEyeShadow},
    {gageBarNameMakeupEyeLiner, paintEyeLiner},
    {gageBarNameMakeupEyeLashes, paintEyeLashes},
    {gageBarNameMakeupEyeBrows, paintEyeBrows},
    {gageBarNameMakeupLipstick, paintLipstickAndGloss},
    {gageBarNameMakeupLipGloss, paintLipstickAndGloss},
    {gageBarNameMakeupLipliner, paintLipliner},
    {gageBarNameSimulationSurgeryEyesFutae, paintDoubleEyelid},
    {gageBarNameSimulationSurgeryEyesEyeBags, paintEyeBags},
};

}  // namespace

void MakeupRenderer::redraw(std::string_view gageName, const Easel& easel) {
    if (gageName == gageBarNameMakeupSkinBeauty.name) return redrawSkinBeauty(easel);
    for (const Recipe& recipe : kRecipes) {
        if (gageName == recipe.gage.name) return recipe.paint(easel);
    }
}

void MakeupRenderer::redrawSkinBeauty(const Easel& easel) {
    // It is a softened copy of the model's own photo, which would cover the partner of a face change.
    if (easel.state.valGageSimulationFaceChange != 0) return;
    // Reached only without a face change, so a skipped call leaves the remembered blur alone and a
    // later call still notices the difference.
    const int blur = skinBeautyBlur(easel);
    // The new blur is stored before the comparison decides; as the first remembered value is 0, a
    // first blur of 0 paints nothing.
    if (std::exchange(_val_blur_before_SkinBeauty, blur) != blur) paintSkinBeauty(easel);
}

}  // namespace vizlume
