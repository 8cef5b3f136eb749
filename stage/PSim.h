#pragma once

#include <optional>
#include <string>

#include "app/common/ED.h"
#include "app/common/PWaitingAnalysing.h"
#include "stage/AccessorySlots.h"
#include "stage/AgingOverlay.h"
#include "stage/FaceChange.h"
#include "stage/FacePainter.h"
#include "stage/FaceView.h"
#include "stage/SkinStack.h"
#include "stage/StageTouch.h"
#include "stage/animation/FaceAnimation.h"
#include "stage/animation/FramePacer.h"
#include "stage/makeup/MakeupRenderer.h"

namespace vizlume {

/// The simulation stage: the living face, as large as the visible area. It is the front of the classes in stage/ and
/// owns one of each. Until the first model is set up the waiting overlay keeps the user away; an operation that needs a
/// model does nothing then.
class PSim : public Layer {
public:
    /// Both must outlive it, and the visible area must be set.
    PSim(ED& ed, PWaitingAnalysing& overlay);

    // Models. A set-up begins 100 ms after it is asked for, once the overlay is on the screen, and ends by sending
    // "Finished_Load_Model" and drawing the new face at rest, which stays until its first worked frame: the stage is
    // never empty once the overlay is down. `bmScale` is the size of the image that the record was measured on, over
    // the photo's.

    /// Shows the overlay and loads the first model.
    void init(Bitmap bmBaseModel_01, const LandmarkRecord& xmlBaseModel_01);
    void setSpLayerModel(Bitmap bm, double bmScale, const LandmarkRecord& xml);
    /// Loads a face of the history as the model or the face-change partner. When its files are missing or damaged it
    /// takes the overlay down and sends "Error_InternalError". The stem "baseModel_01" is the model given to `init`.
    void loadSavedFace(const std::string& selectedRecentHistoryPath, bool isFaceChange = false);

    void waitingAnalysingShowImage(const Bitmap& bm);
    void waitingAnalysingHide() { _spWaitingAnalysing.hideImage(); }
    /// Tells the stage whether a partner's face was detected. It shows the same either way.
    void setFlagDetect(bool /*flg*/ = false) {}

    // Face change.

    /// Takes a partner, draws it and sends "Finished_Load_ModelFaceChange".
    void setSimulationFaceChange(Bitmap bm, double bmScale, const LandmarkRecord& xml);
    /// Draws the partner, if there is one, onto the current model.
    void makeSimulationFaceChangeMask();
    /// Applies the face-change slider, and takes skin beauty off.
    void changeFaceChangeTransparent();

    // The look.

    /// Repaints the item of that gage and takes the overlay down. While Compare is held the overlay stays, and the
    /// change shows once it is let go.
    void changeMakeup(std::string_view gageName);
    /// `fn` is an item's image path on the item service, or "nothing_" and a kind. Whatever comes of it,
    /// "Exe_HideMessageAnalysing" is sent. A download that is still under way is given up.
    void loadAccessories(const std::string& fn);
    void changeAgingOldMaskTransparent() { _aging.setAge(_ed.valGageSimulationAging); }
    void setSizeFigure(int ptn = -1);
    /// The face as it was last drawn, cut to where the photo is; empty before the first set-up.
    Bitmap getImage() const;

    // Motion.

    /// Plays the expression that `Global.lastPickedExpressionsName` names, for this many frames.
    void setIteratorExpressions(int val) { _animation.startExpression(val); }
    void setWink() { _animation.setWink(); }
    void setSpeakMode(bool flg = true) { _animation.setSpeakMode(flg); }
    void stopFaceMotion();
    void startFaceMotion();

    // For those who watch.

    /// Null before the first set-up.
    const FaceModel* model() const { return _model ? &*_model : nullptr; }
    const FacePose& pose() const { return _animation.pose(); }
    const FaceView& view() const { return _view; }
    /// A frame has been worked.
    Signal<> faceDrawn;

private:
    void setUpModel(const Bitmap& photo, double bmScale, const LandmarkRecord& record);
    void openSavedFace(const std::string& stem, bool isFaceChange);
    void abandonSavedFace();
    void finishAccessoryDownload(const std::string& path, const Result<Bitmap>& image);
    void oefFunc();
    void drawFace(const FacePose& pose, HeadTurn turn);

    ED& _ed;
    PWaitingAnalysing& _spWaitingAnalysing;
    Layer& _spPanelFaceMotion;  ///< in photo pixels, placed by the view
    Bitmap _bmBaseModel_01;
    LandmarkRecord _xmlBaseModel_01;
    CreateVertices _createVertices;
    std::optional<FaceModel> _model;
    SkinStack _skin;
    MakeupRenderer _makeup;
    FaceChange _faceChange;
    FaceAnimation _animation;
    FramePacer _pacer;
    FacePainter _painter;
    AgingOverlay _aging;
    AccessorySlots _accessories;
    FaceView _view;
    StageTouch _touch;
    Subscriptions _pending;
    Subscription _loaderLayerAccessories;
    Subscription _frames;
};

}  // namespace vizlume
