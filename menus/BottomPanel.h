#pragma once

#include <span>
#include <vector>

#include "app/common/ED.h"
#include "menus/controls/ButtonIcon.h"
#include "menus/controls/PMenuBackground.h"
#include "menus/controls/PMenuSlider.h"

namespace vizlume {

/// The frame of every panel: a gradient as wide as the visible area, and a fade at each side that takes the touches
/// that begin on it. Strips lie beneath the fades; whatever else a panel adds lies over them.
class BottomPanel : public Layer {
public:
    static constexpr int kRowHeight = 190;

    int frameHeight() const { return _frameHeight; }

protected:
    BottomPanel(ED& ed, int frameHeight, Rgb topColor = Global.bottomMenuStartColor);

    Rect frame() const { return {0, 0, double(Global.stageWidth), double(_frameHeight)}; }
    PMenuSlider& addStrip(const PMenuSlider::Settings& settings = {});
    /// Appends one button for each icon.
    std::vector<ButtonIcon*> putButtons(PMenuSlider& strip, std::span<const Icon> icons, std::string_view cat);
    /// Spreads buttons evenly, without a strip, between `left` and the right edge.
    void spreadButtons(std::span<const Icon> icons, std::string_view cat, double left = 0);
    /// Puts a child under the one stacked before it, `gap` apart.
    void stack(Layer& bar, double gap);

    ED& _ed;

private:
    int _frameHeight;
    Layer* _strips;
    double _nextBarY = 20;
};

}  // namespace vizlume
