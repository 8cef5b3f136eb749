/*
 * Starts the app in a fixed order and owns its parts. The routes are made first and hold a
 * reference to `_screens`, whose pointers are filled afterwards. Only when the screens and the
 * banner exist is the first face loaded, as that can set off events whose handlers use those
 * pointers.
 */
#include "app/frame/Main.h"

#include "app/common/DeviceFacts.h"
#include "app/common/Global.h"
#include "app/common/PWaitingAnalysing.h"
#include "app/common/dNativeApplication.h"
#include "app/frame/HubRoutes.h"
#include "app/frame/IntakeFlow.h"
#include "app/frame/OutputRoutes.h"
#include "app/frame/PBase.h"
#include "geometry/GetBaseModel.h"
#include "intake/PHistoryModel.h"
#include "menus/PMenuBottomContena.h"
#include "menus/PMenuTop.h"
#include "output/AdMobExe.h"
#include "output/CheckForceUpdate.h"
#include "output/PSavedImage.h"
#include "output/RateMe.h"
#include "stage/PSim.h"

namespace vizlume {
namespace {

constexpr int kSecondsToRatingPrompt = 600;

}  // namespace

Main::Main(Host& host) {
    recordDeviceFacts(host);
    host.clock().setFrameRate(Global.normalFlameRate);

    _ed = std::make_unique<ED>(host);
    if (!host.sharing()) _ed->reportWarning("Main", "Extension Sharing is not supported on this platform.");

    _hubRoutes = std::make_unique<HubRoutes>(*_ed, _screens);
    _intakeFlow = std::make_unique<IntakeFlow>(*_ed, _screens);
    routeOutput(*_ed, _screens);

    buildScreenTree();
    _banner = std::make_unique<AdMobExe>(*_ed);
    _screens.spAdMobExe = _banner.get();
    _screens.spSim->init(*GetBaseModel::getIMG("model01"), *GetBaseModel::getXML("model01"));

    _updateCheck = std::make_unique<CheckForceUpdate>(*_ed);
    _updateCheck->check();
    _pauseAndResume = dNativeApplication::execute(*_ed);
    _ratingPrompt = std::make_unique<RateMe>(*_ed);
    _ratingPrompt->init(kSecondsToRatingPrompt);
}

// The body runs before any member is destroyed, so the screens go while `_ed` and the routes they
// may use still exist.
Main::~Main() {
    _ed->screen().removeChild(*_spBase);
}

void Main::buildScreenTree() {
    _spBase = &_ed->screen().add<PBase>();
    // The overlay is made early because `PSim` takes a reference to it, but is added last so that
    // it lies in front. Moving the `unique_ptr` does not move the object, so the pointer and the
    // reference stay valid.
    auto overlay = std::make_unique<PWaitingAnalysing>(_ed->clock());
    _screens.spWaitingAnalysing = overlay.get();
    auto bottomMenus = std::make_unique<PMenuBottomContena>(*_ed);
    auto topMenu = std::make_unique<PMenuTop>(*_ed);

    // Back to front.
    _screens.spSim = &_spBase->add<PSim>(*_ed, *overlay);
    _screens.spMenuTop = &_spBase->addChild(std::move(topMenu));
    // Moves the top menu down by the height of the banner.
    _screens.spMenuTop->setY(Global.adHeight);
    _screens.spMenuBottomContena = &_spBase->addChild(std::move(bottomMenus));
    _screens.spSelectModelHistory = &_spBase->add<PHistoryModel>(*_ed);
    _screens.spSavedImage = &_spBase->add<PSavedImage>(*_ed);
    _spBase->addChild(std::move(overlay)).setVisible(false);
}

}  // namespace vizlume
