#pragma once

#include "app/common/Global.h"
#include "platform/Layer.h"
#include "platform/Numbers.h"

namespace vizlume {

/// An opaque band as wide as the visible area, from `scolor` at the top to `ecolor` at the bottom.
class PMenuBackground : public Layer {
public:
    explicit PMenuBackground(double h, Rgb scolor = Global.bottomMenuStartColor,
                             Rgb ecolor = Global.bottomMenuEndColor) {
        const Rect band{0, 0, double(Global.stageWidth), h};
        setCached(true);
        drawing().fill(Path::rect(band), Gradient{.centre = band.centre(),
                                                  .width = h,
                                                  .height = band.width,
                                                  .angle = toRadians(90),
                                                  .stops = {{0, {scolor}}, {255, {ecolor}}}});
    }
};

}  // namespace vizlume
