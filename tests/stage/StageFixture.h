#pragma once

#include <gmock/gmock.h>

#include "app/common/DeviceFacts.h"
#include "app/common/Global.h"
#include "geometry/GetBaseModel.h"
#include "platform/headless/HeadlessHost.h"
#include "stage/PSim.h"

namespace vizlume {

/// A phone of 1080 x 1920 in English, with nothing on its screen.
class DeviceFixture : public testing::Test {
protected:
    DeviceFixture() { recordDeviceFacts(host); }

    HeadlessHost host;
};

/// The stage and the overlay without the rest of the app, before any model is loaded.
class StageFixture : public DeviceFixture {
protected:
    StageFixture() {
        overlay.setVisible(false);
        for (const char* name : {"_Finished_Load_Model", "_Finished_Load_ModelFaceChange", "_Error_InternalError",
                                 "_Error_NetworkError", "_Exe_HideMessageAnalysing"}) {
            ed.addEventListener(name, [this, name] { events.emplace_back(name + 1); });
        }
    }
    ~StageFixture() override { host.screen().removeChildren(); }

    static const Bitmap& basePhoto() { return *GetBaseModel::getIMG("model01"); }
    static const LandmarkRecord& baseRecord() { return *GetBaseModel::getXML("model01"); }

    /// Sets a model up and draws it with the head held still.
    void load(const Bitmap& photo = basePhoto(), const LandmarkRecord& record = baseRecord()) {
        stage.stopFaceMotion();
        stage.setSpLayerModel(photo, 1, record);
        host.advance(100);
        drawFrames();
    }

    void drawFrames(int count = 1) {
        const Subscription counting = stage.faceDrawn.connect([&] { --count; });
        while (count > 0) host.advance(5);
    }

    /// The snapshot of the next frame.
    Bitmap nextImage() {
        drawFrames();
        return stage.getImage();
    }

    ED ed{host};
    PWaitingAnalysing overlay{host.clock()};
    PSim& stage = host.screen().add<PSim>(ed, overlay);
    std::vector<std::string> events;  ///< what the stage has sent
};

}  // namespace vizlume
