#include "app/frame/PBase.h"

#include "app/common/Global.h"

namespace vizlume {

PBase::PBase() {
    drawing().fill(Path::rect(Global.visibleArea()), Color{0xFFFFFF});
    // The design area is aligned to the top of the screen, so a taller screen adds its room below: no `stageStartY`.
    setPosition(Global.stageStartX, Global.statusBarHeight);
    setClip({0, 0, double(Global.stageWidth), double(Global.stageHeight - Global.statusBarHeight)});
}

}  // namespace vizlume
