/*
 * Fills `Global` from the host at start-up and works out the visible area in stage units. The
 * steps of the first function build on one another: the manufacturer decides the platform test,
 * the scale converts the status bar height, and the chosen language must stand before the texts
 * load.
 */
#include "app/common/DeviceFacts.h"

#include <cmath>

#include "app/common/Global.h"
#include "app/common/Helpers.h"
#include "app/common/Lang.h"
#include "platform/Numbers.h"

namespace vizlume {

void recordDeviceFacts(Host& host) {
    Global = {};
    fitVisibleArea(Screen::kDesignWidth, Screen::kDesignHeight, host.screen().pixelWidth(),
                   host.screen().pixelHeight());

    const DeviceInfo& device = host.device();
    Global.manufacturer = device.manufacturer;
    if (StatusBar* bar = IsIos::execute() ? host.statusBar() : nullptr) {
        bar->setStatusBarStyle(StatusBar::UIStatusBarStyleLightContent);
        const double pixels = bar->getStatusBarHeight() * bar->getPixelsPerPoint();
        Global.statusBarHeight = toInt(std::ceil(pixels * Global.scaleApplicationDisplay));
    }
    Global.os = device.os;
    Global.appVersion = device.appVersion;
    Global.dirSharedObject = Global.dirModels = IsIos::execute() ? device.documentsDirectory : device.storageDirectory;
    Global.myDomain = host.settings().serviceRoot;

    Global.deviceLanguage = device.language;
    Global.lang = chooseLanguage(device.language);
    if (Global.lang == "ja") Global.font = kFontGothic;
    preferFontsFor(device.language);
    Lang.loadXML();
}

void fitVisibleArea(int designWidth, int designHeight, int pixelWidth, int pixelHeight) {
    // A screen wider in shape than the design keeps the design height and gains width. With a 640
    // by 960 design on 1536 by 2048 pixels the scale is 0.46875, the stage 720 by 960 and the left
    // edge -40.
    const bool heightFits = double(designWidth) / designHeight < double(pixelWidth) / pixelHeight;
    const double scale = heightFits ? double(designHeight) / pixelHeight : double(designWidth) / pixelWidth;
    Global.scaleApplicationDisplay = scale;
    Global.stageWidth = toInt(std::ceil(pixelWidth * scale));
    Global.stageHeight = toInt(std::ceil(pixelHeight * scale));
    Global.stageStartX = toInt(std::ceil((designWidth - Global.stageWidth) / 2.0));
    Global.stageStartY = toInt(std::ceil((designHeight - Global.stageHeight) / 2.0));
}

}  // namespace vizlume
