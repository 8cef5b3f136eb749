#pragma once

#include <memory>

#include "app/frame/Screens.h"
#include "intake/PSelectModelAlbum.h"
#include "intake/PSelectModelCamera.h"
#include "intake/RequestFaceDetect.h"

namespace vizlume {

/// The road of a face into the stage: from the photo library or the camera through detection and the history, or out of
/// the history. The face becomes the face-swap partner if that panel is open when it is handed over, else the model.
class IntakeFlow {
public:
    /// Listens for the rest of the run. The screens need not exist yet.
    IntakeFlow(ED& ed, const Screens& screens);
    IntakeFlow(const IntakeFlow&) = delete;

private:
    void func_Clicked_ButtonIcon_ModelHistory();
    void func_Clicked_RecentHistoryModel();

    /// `action` names the road in the reports to analytics.
    void detect(const PSelectModelCommon& picture, const std::string& action);
    void onSuccess(const PSelectModelCommon& picture, const std::string& action);
    void onFailed(const std::string& action);
    void handOver(const PSelectModelCommon& picture);

    bool wantsPartner() const;
    void leaveSourcePanel(bool wasForPartner);
    void showPleaseWait();

    ED& _ed;
    const Screens& _screens;
    PSelectModelAlbum ipPhotoSelect;
    PSelectModelCamera spSelectModelCamera;
    std::unique_ptr<RequestFaceDetect> _request;
    double _timestamp = 0;  ///< when the request went out
    Subscription timerModelLoadPatient;
};

}  // namespace vizlume
