#include "app/frame/Main.h"

#include "app/common/DeviceFacts.h"
#include "app/common/Global.h"
#include "app/common/PWaitingAnalysing.h"
#include "app/common/dNativeApplication.h"
#include "app/frame/PBase.h"

namespace vizlume {

Main::Main(Host& host) {
    recordDeviceFacts(host);
    host.clock().setFrameRate(Global.normalFlameRate);

    _ed = std::make_unique<ED>(host);
    if (!host.sharing()) _ed->reportWarning("Main", "Extension Sharing is not supported on this platform.");

    buildScreenTree();

    _pauseAndResume = dNativeApplication::execute(*_ed);
}

Main::~Main() {
    _ed->screen().removeChild(*_spBase);
}

void Main::buildScreenTree() {
    _spBase = &_ed->screen().add<PBase>();
    auto overlay = std::make_unique<PWaitingAnalysing>(_ed->clock());
    _screens.spWaitingAnalysing = overlay.get();

    // Back to front.
    _spBase->addChild(std::move(overlay));
}

}  // namespace vizlume
