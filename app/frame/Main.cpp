#include "app/frame/Main.h"

#include "app/common/DeviceFacts.h"
#include "app/common/Global.h"
#include "app/common/PWaitingAnalysing.h"
#include "app/common/dNativeApplication.h"
#include "app/frame/HubRoutes.h"
#include "app/frame/PBase.h"
#include "geometry/GetBaseModel.h"
#include "menus/PMenuBottomContena.h"
#include "menus/PMenuTop.h"
#include "stage/PSim.h"

namespace vizlume {

Main::Main(Host& host) {
    recordDeviceFacts(host);
    host.clock().setFrameRate(Global.normalFlameRate);

    _ed = std::make_unique<ED>(host);
    if (!host.sharing()) _ed->reportWarning("Main", "Extension Sharing is not supported on this platform.");

    _hubRoutes = std::make_unique<HubRoutes>(*_ed, _screens);

    buildScreenTree();
    _screens.spSim->init(*GetBaseModel::getIMG("model01"), *GetBaseModel::getXML("model01"));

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
    _screens.spSim = &_spBase->add<PSim>(*_ed, *overlay);
    _screens.spMenuTop = &_spBase->add<PMenuTop>(*_ed);
    _screens.spMenuTop->setY(Global.adHeight);
    _screens.spMenuBottomContena = &_spBase->add<PMenuBottomContena>(*_ed);
    _spBase->addChild(std::move(overlay));
}

}  // namespace vizlume
