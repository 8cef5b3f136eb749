#include "stage/SkinStack.h"

#include <string_view>

#include "geometry/DrawPath.h"
#include "platform/Canvas.h"

namespace vizlume {
namespace {

constexpr int kSkinCount = static_cast<int>(Skin::Lipliner) + 1;

/// The alpha of these layers' masks counts. Every other mask lets through the area that it covers.
constexpr Skin kSoftlyMasked[] = {Skin::EyeBrowsDel, Skin::EyeBrowsAdd, Skin::EyeLashes};

/// The outlines that confine a layer for as long as the model stays.
struct FixedMask {
    Skin skin;
    std::array<std::string_view, 2> outlines;
    FillRule rule = FillRule::NonZero;
};

constexpr std::array<std::string_view, 2> kWholeFace{"Foundation_bottom", "Foundation_upper"};

constexpr FixedMask kFixedMasks[] = {
    {Skin::FaceChange, {"FaceChange_bottom", "FaceChange_upper"}},
    {Skin::Foundation, kWholeFace},
    {Skin::Blush, kWholeFace},
    {Skin::Highlight, kWholeFace},
    {Skin::Contour, kWholeFace},
    {Skin::SkinBeauty, {"SkinBeauty"}},
    {Skin::EyeLiner, {"EyeLiner"}},
    {Skin::EyeBrowsDel, {"EyeBrows"}},
    {Skin::Lipstick, {"Lipstick"}, FillRule::EvenOdd},
    {Skin::Lipliner, {"Lipliner"}},
};

}  // namespace

void SkinStack::setModel(const FaceModel& model) {
    _bmdLayerModel = model.photo;
    _spLayerSkin.removeChildren();
    for (int i = 0; i < kSkinCount; ++i) _spLayerSkin.add();

    layer(Skin::FaceChange).setCached(true);
    layer(Skin::FaceChange).setAlpha(0);
    for (const Skin skin : kSoftlyMasked) {
        layer(skin).setCached(true);
        mask(skin).setCached(true);
    }
    for (const FixedMask& fixed : kFixedMasks) {
        // As one path: outlines that are filled one by one leave a faint line where their smoothed edges meet.
        Path region;
        for (const std::string_view outline : fixed.outlines) {
            region.add(DrawPath::getPath(model.rest.positions, outline));
        }
        mask(fixed.skin).drawing().fill(std::move(region), Color{}, fixed.rule);
    }
}

Layer& SkinStack::layer(Skin skin) {
    _bmdTriangle.reset();
    return *_spLayerSkin.children().at(static_cast<size_t>(skin));
}

const Bitmap& SkinStack::texture() {
    if (!_bmdTriangle) {
        Canvas canvas(_bmdTriangle.emplace(_bmdLayerModel));
        _spLayerSkin.renderInto(canvas);
    }
    return *_bmdTriangle;
}

}  // namespace vizlume
