/*
 * Brings the whole app to a known state before anything is timed. The constructor fits a stock
 * portrait and its landmarks to a photo of fixed size, hands both to the stage and waits for rest.
 * Scripted commands pass through a check that ends the process on failure.
 */
#include "bench/RunningApp.h"

#include <cstdlib>

#include "geometry/GetBaseModel.h"
#include "platform/Canvas.h"
#include "platform/Log.h"

namespace vizlume::bench {

RunningApp::RunningApp() : _record(*GetBaseModel::getXML("model01")) {
    constexpr double kFaceWidth = 500;
    constexpr Point kBridge{800, 500};
    const Point bridge = _record.points[kLandmarkNoseBridge];
    const double scale =
        kFaceWidth / (_record.points[kLandmarkRightJawEnd] - _record.points[kLandmarkLeftJawEnd]).length();
    // Scales about the nose bridge, which then lands on (800, 500). A jaw 250 wide gives a scale
    // of 2.
    const Matrix placement = Matrix::translation(-bridge.x, -bridge.y)
                                 .then(Matrix::scaling(scale, scale))
                                 .then(Matrix::translation(kBridge.x, kBridge.y));
    for (Point& point : _record.points) point = placement.map(point);
    const Bitmap& portrait = *GetBaseModel::getIMG("model01");
    // The stretched copy fills the photo where the placed portrait does not reach.
    _photo = portrait.resized(_photo.width(), _photo.height());
    Canvas(_photo).drawBitmap(portrait, placement);

    run("settle");
    loadPhoto();
    run("settle");
}

void mustRun(Driver& driver, std::string_view commands) {
    Result<> outcome = driver.run(commands);
    // After an alert the app would not be doing the work that is to be measured.
    if (!driver.host().alerts().shown.empty()) outcome = Failure{"the app has shown an alert"};
    if (!outcome) {
        logLine(outcome.error());
        std::exit(1);
    }
}

void RunningApp::showFrame() {
    _driver.drawFrames(1);
    _host.screen().render(_screen);
}

}  // namespace vizlume::bench
