/*
 * Takes a picture from the album or the camera, sends its small version to face detection, and
 * hands the result to the history and the stage. A face from the history skips detection and goes
 * straight to the stage. At most one request is kept, in `_request`, and the hand-over runs from a
 * timer after success. Whether the face is for the model or the partner is not stored with the
 * request but read from the open panel.
 */
#include "app/frame/IntakeFlow.h"

#include "app/common/Alert.h"
#include "app/common/HubList.h"
#include "app/common/Lang.h"
#include "intake/GetImgExpanding.h"
#include "intake/PHistoryModel.h"
#include "intake/Save2History.h"
#include "menus/PMenuBottomContena.h"
#include "platform/Numbers.h"
#include "stage/PSim.h"

namespace vizlume {
namespace {

/// Lets the please-wait message reach the screen before the heavy work holds the thread.
constexpr double kPatience = 100;

}  // namespace

IntakeFlow::IntakeFlow(ED& ed, const Screens& screens)
    : _ed(ed), _screens(screens), ipPhotoSelect(ed), spSelectModelCamera(ed) {
    // The same handler serves both panels, since the panel is looked at later, in `wantsPartner`.
    const auto onEitherPanel = [&](const std::string& forModel, const std::string& forPartner, auto handler) {
        ed.addEventListener("_" + buttonEvent("Model", forModel), handler);
        ed.addEventListener("_" + buttonEvent("Simulation", forPartner), handler);
    };
    onEitherPanel(Lang.strIconMenuModelPhoto, Lang.strIconMenuSimulationFaceChangeModelPhoto,
                  [this] { ipPhotoSelect.browse(); });
    onEitherPanel(Lang.strIconMenuModelCamera, Lang.strIconMenuSimulationFaceChangeModelCamera,
                  [this] { spSelectModelCamera.startCamera(); });
    onEitherPanel(Lang.strIconMenuModelHistory, Lang.strIconMenuSimulationFaceChangeModelHistory,
                  [this] { func_Clicked_ButtonIcon_ModelHistory(); });
    ed.addEventListener("_Clicked_RecentHistoryModel", [this] { func_Clicked_RecentHistoryModel(); });

    ipPhotoSelect.complete.listen([this](const auto& picture) { detect(picture, "onComplete_ipPhotoSelect"); });
    spSelectModelCamera.complete.listen(
        [this](const auto& picture) { detect(picture, "onComplete_spSelectModelCamera"); });
}

void IntakeFlow::func_Clicked_ButtonIcon_ModelHistory() {
    _screens.spSelectModelHistory->setVisible(true);
    _screens.spSelectModelHistory->showRecentHistory();
}

void IntakeFlow::func_Clicked_RecentHistoryModel() {
    _screens.spSelectModelHistory->setVisible(false);
    showPleaseWait();
    // Loading can cause events that change the menus, so the panel is read before it and the
    // answer kept for `leaveSourcePanel`.
    const bool forPartner = wantsPartner();
    _screens.spSim->loadSavedFace(Global.selectedRecentHistoryPath, forPartner);
    leaveSourcePanel(forPartner);
}

void IntakeFlow::detect(const PSelectModelCommon& picture, const std::string& action) {
    // A picture that was slow to arrive may come while another is under way. The later one wins.
    timerModelLoadPatient.cancel();
    // The assignment destroys the earlier request. The listeners are attached before `execute`, so
    // that even an immediate answer finds them.
    _request = std::make_unique<RequestFaceDetect>(_ed);
    _request->success.listen([=, this] { onSuccess(picture, action); });
    _request->failed.listen([=, this] { onFailed(action); });
    _request->execute(picture.getBitmapMini());
    _screens.spSim->waitingAnalysingShowImage(picture.getBitmap());
    _timestamp = _ed.clock().now();
}

void IntakeFlow::onSuccess(const PSelectModelCommon& picture, const std::string& action) {
    _ed.GAT_Event("Main", action, "Success");
    // Reports the time since the request: sent at 2000 and answered at 3500 gives "1500".
    _ed.GAT_Event("time", action, std::to_string(toInt(_ed.clock().now() - _timestamp)));
    showPleaseWait();
    // The picture is copied into the timer's handler, because the reference may not live that
    // long. Keeping the timer in a member lets `detect` cancel a hand-over that a newer picture
    // has overtaken.
    timerModelLoadPatient = _ed.clock().after(kPatience, [this, picture] { handOver(picture); });
}

void IntakeFlow::onFailed(const std::string& action) {
    _ed.GAT_Event("Main", action, "Failed");
    showAlert(_ed.host(), "", Lang.strFailureFaceDetect);
    _request.reset();
    _screens.spSim->waitingAnalysingHide();
    if (wantsPartner()) _screens.spSim->setFlagDetect(false);
}

void IntakeFlow::handOver(const PSelectModelCommon& picture) {
    const Bitmap& photo = picture.getBitmap();
    const double scale = picture.getBitmapScale();
    // The scaling must come before `getXML`, as the request is given up in the next statement and
    // the record is all that remains of it.
    _request->setXML4scale(scale);
    const LandmarkRecord record = std::exchange(_request, nullptr)->getXML();
    const Bitmap expanded = GetImgExpanding::getBitmap(photo, scale, record);
    const LandmarkRecord shifted = GetImgExpanding::getXML(photo, scale, record);
    // The history gets the expanded photo with the shifted landmarks for a partner as well,
    // although the stage then gets the plain pair. A photo and a record must always come from the
    // same pair, or the landmarks miss the face.
    Save2History::saveModel(_ed, expanded, picture.getBitmapMini(), shifted);

    const bool forPartner = wantsPartner();
    if (forPartner) {
        _screens.spSim->setSimulationFaceChange(photo, scale, record);
    } else {
        _screens.spSim->setSpLayerModel(expanded, scale, shifted);
    }
    leaveSourcePanel(forPartner);
}

// Gives the state at the moment of the call, so the answer may change between the request and the
// hand-over.
bool IntakeFlow::wantsPartner() const {
    return _screens.spMenuBottomContena->isVisibleMenuSimulationFaceChangeSelectModel();
}

void IntakeFlow::leaveSourcePanel(bool wasForPartner) {
    PMenuBottomContena& menus = *_screens.spMenuBottomContena;
    wasForPartner ? menus.showMenuSimulationFaceChangeAndHideSelectModel() : menus.showMenuBaseAndHideModel();
}

void IntakeFlow::showPleaseWait() {
    _screens.spWaitingAnalysing->setVisible(true);
    _screens.spWaitingAnalysing->messagePleaseWait();
}

}  // namespace vizlume
