#pragma once

#include <gmock/gmock.h>

#include "app/common/DeviceFacts.h"
#include "app/common/ED.h"
#include "app/common/Global.h"
#include "app/common/HubList.h"
#include "platform/headless/HeadlessHost.h"
#include "tools/drive/ShownLayers.h"

namespace vizlume {

/// A screen for menus without a stage: the hub's events are only recorded. The service lists no accessories.
class MenuFixture {
public:
    static constexpr double kFrame = 1000.0 / Global.normalFlameRate;

    explicit MenuFixture(HeadlessHost::Setup setup = {}) : host(withService(std::move(setup))), ed(started(host)) {
        host.http().server = [](const HttpRequest&) { return HttpAnswer("<items/>"); };
        root.setX(Global.stageStartX);
        for (const std::string& event : hubList()) {
            ed.addEventListener("_" + event, [this, event] { _events.push_back(event); });
        }
    }

    /// The events since the last call.
    std::vector<std::string> events() { return std::exchange(_events, {}); }
    void tapOn(const Layer& control) { host.tap(control.stageBounds().centre()); }
    /// The colour on the screen at a point of `layer`.
    Rgb colorAt(const Layer& layer, Point local) {
        const Point pixel = host.screen().toPixels().map(layer.toStage(local));
        return rgbOf(host.screenshot().pixel(int(pixel.x), int(pixel.y)));
    }

    HeadlessHost host;
    ED ed;
    Layer& root = host.screen().add();

private:
    static HeadlessHost::Setup withService(HeadlessHost::Setup setup) {
        setup.settings.serviceRoot = "https://service.test/";
        return setup;
    }
    static Host& started(Host& device) {
        recordDeviceFacts(device);
        return device;
    }

    std::vector<std::string> _events;
};

}  // namespace vizlume
