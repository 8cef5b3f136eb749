/*
 * Brings a face onto the stage and redraws it as the clock's frames come. A photo and its landmark
 * record, from the base model or a saved face, end up in setUpModel(), which builds the model that
 * the skin, makeup, accessories and animation then work from. Loading runs in delayed steps on the
 * clock, and its outcome goes out as events on the shared editor object. Until a first model is
 * set up, zooming, makeup and the face change mask do nothing. From then on oefFunc() decides for
 * each frame whether to advance the animation and draw.
 */
#include "stage/PSim.h"

#include "app/common/Global.h"
#include "stage/AccessoryDownload.h"
#include "stage/SavedFace.h"
#include "stage/TrimImage.h"

namespace vizlume {
namespace {

constexpr char kBaseModelStem[] = "baseModel_01";
constexpr std::string_view kReportSource = "@PSim";
constexpr int CENTER_POS_INDEX = kLowerForehead;

// In milliseconds.
constexpr double kInitDelay = 200;
constexpr double kSetUpDelay = 100;

}  // namespace

PSim::PSim(ED& ed, PWaitingAnalysing& overlay)
    : _ed(ed),
      _spWaitingAnalysing(overlay),
      _spPanelFaceMotion(add()),
      _animation(ed.host().random()),
      _touch(*this, ed.screen(), ed.clock()) {
    // Invisible, but it takes the touches where the photo ends.
    drawing().fill(Path::rect(Global.visibleArea()), Color{0xFFFFFF, 0});
    _touch.doubleTap.listen([this] { setSizeFigure(); });
    zoom.listen([this](double factor) {
        if (_model) _view.zoom(factor);
    });
}

// The bitmap and record are stored before the timer is set, because loadSavedFace() reads them
// from the members for this stem. The base face is thus set up no sooner than 300 ms after this
// call: 200 here and 100 in setSpLayerModel().
void PSim::init(Bitmap bmBaseModel_01, const LandmarkRecord& xmlBaseModel_01) {
    changeAgingOldMaskTransparent();
    _bmBaseModel_01 = std::move(bmBaseModel_01);
    _xmlBaseModel_01 = xmlBaseModel_01;
    _spWaitingAnalysing.setVisible(true);
    _spWaitingAnalysing.messagePleaseWait();
    _pending += _ed.clock().after(kInitDelay, [this] { loadSavedFace(kBaseModelStem); });
}

void PSim::setSpLayerModel(Bitmap bm, double bmScale, const LandmarkRecord& xml) {
    // Captures by value: the caller's bitmap and record may be gone when the timer fires, as
    // openSavedFace() passes locals of its own.
    _pending += _ed.clock().after(kSetUpDelay, [=, this] { setUpModel(bm, bmScale, xml); });
}

void PSim::setUpModel(const Bitmap& photo, double bmScale, const LandmarkRecord& record) {
    // This replaces the earlier model, so no reference into that one may be used past here. What
    // was made for the old face, such as its makeup and accessories, is reset below.
    const FaceModel& model = _model.emplace(photo, bmScale, record, _createVertices);
    _spPanelFaceMotion.drawing().clear();
    _view.setSubject(
        {{double(photo.width()), double(photo.height())}, model.point(CENTER_POS_INDEX), model.faceLength});
    _skin.setModel(model);
    _makeup = {};
    _accessories = {};
    _animation.setModel(model);

    _ed.averageColorLuminance = model.skinLuminance;
    _ed.pickedShapeIdxEyeBrows = 0;
    Global.bmdIconYourFace = TrimImage::getIconFace(photo, bmScale, record);
    Global.bmdIconFaceChange = {};
    _ed.dispatchEvt("Finished_Load_Model");
    // Connected once, and only after a model exists, which lets oefFunc() use the model unchecked.
    // A second connection would advance the animation twice a frame.
    if (!_frames.active()) _frames = _ed.clock().frame.connect([this] { oefFunc(); });
    // The overlay has come down on that event, but the next worked frame may be far off: the first after this step is
    // late, with motion stopped one in twelve is worked, in the background none. Till then the new face shows at rest.
    drawFace(model.rest, {});
}

void PSim::loadSavedFace(const std::string& selectedRecentHistoryPath, bool isFaceChange) {
    // The base model is already in memory, so it skips decoding, and isFaceChange has no effect on
    // it.
    if (selectedRecentHistoryPath == kBaseModelStem) return setSpLayerModel(_bmBaseModel_01, 1, _xmlBaseModel_01);
    _pending += _ed.clock().after(0, [=, this] { openSavedFace(selectedRecentHistoryPath, isFaceChange); });
}

// Photo and record must both be read before the overlay or the model is touched, so a failure in
// either leaves the present face as it was.
void PSim::openSavedFace(const std::string& stem, bool isFaceChange) {
    const Result<Bitmap> photo = decodeSavedPhoto(stem);
    if (!photo) {
        abandonSavedFace();
        return _ed.reportWarning(kReportSource, "onIoErrorEvent: " + photo.error());
    }
    const Result<LandmarkRecord> record = readSavedRecord(stem);
    if (!record) {
        abandonSavedFace();
        return _ed.reportError(kReportSource, "onIoErrorEvent_loadRecentHistoryFace: " + record.error());
    }
    _spWaitingAnalysing.showImage(*photo);
    if (isFaceChange) return setSimulationFaceChange(*photo, *record->bitmapScale, *record);
    setSpLayerModel(*photo, *record->bitmapScale, *record);
}

void PSim::abandonSavedFace() {
    _spWaitingAnalysing.hideImage();
    _ed.dispatchEvt("Error_InternalError");
}

void PSim::waitingAnalysingShowImage(const Bitmap& bm) {
    _spWaitingAnalysing.setVisible(true);
    _spWaitingAnalysing.showImage(bm);
}

void PSim::setSimulationFaceChange(Bitmap bm, double bmScale, const LandmarkRecord& xml) {
    Global.bmdIconFaceChange = TrimImage::getIconFace(bm, bmScale, xml);
    _faceChange.setPartner(std::move(bm), bmScale, xml, _createVertices);
    makeSimulationFaceChangeMask();
    _ed.dispatchEvt("Finished_Load_ModelFaceChange");
}

// Needs both a model and a partner. The blend is set after drawing; a later change of the gauge
// needs just changeFaceChangeTransparent(), without drawing the partner again.
void PSim::makeSimulationFaceChangeMask() {
    if (!_model || !_faceChange.hasPartner()) return;
    _faceChange.draw(_skin, *_model);
    changeFaceChangeTransparent();
}

void PSim::changeFaceChangeTransparent() {
    if (_model) FaceChange::setBlend(_skin, _ed.valGageSimulationFaceChange);
}

void PSim::changeMakeup(std::string_view gageName) {
    if (!_model) return;
    _makeup.redraw(gageName, {_ed, *_model, _skin});
    if (!Global.isCompareFlag) _spWaitingAnalysing.hideImage();
}

void PSim::loadAccessories(const std::string& fn) {
    // Cancelled first, even when the accessory is merely taken off, so that an earlier download
    // cannot finish later and put its own on.
    _loaderLayerAccessories.cancel();
    if (_accessories.takeOff(fn)) return _ed.dispatchEvt("Exe_HideMessageAnalysing");
    _loaderLayerAccessories = downloadAccessory(
        _ed.host().http(), fn, [this, fn](const Result<Bitmap>& image) { finishAccessoryDownload(fn, image); });
}

// The message is hidden on success and failure alike; on failure the error event goes out before
// it.
void PSim::finishAccessoryDownload(const std::string& path, const Result<Bitmap>& image) {
    if (!image) _ed.dispatchEvt("Error_NetworkError");
    _ed.dispatchEvt("Exe_HideMessageAnalysing");
    if (!image) return _ed.reportWarning(kReportSource, "onIoErrorEventLoadAccessories: " + image.error());
    _accessories.wear(path, *image);
}

void PSim::setSizeFigure(int ptn) {
    if (_model) _view.setSizeFigure(ptn);
}

Bitmap PSim::getImage() const {
    // With nothing drawn on the panel the result is an empty bitmap.
    if (_spPanelFaceMotion.localBounds().empty()) return {};
    return TrimImage::clipTransparency(rasterised(Global.visibleArea().pixels()));
}

void PSim::stopFaceMotion() {
    _ed.clock().setFrameRate(Global.normalFlameRate);
    _animation.stopMotion();
}

void PSim::startFaceMotion() {
    _ed.clock().setFrameRate(Global.faceMotionFlameRate);
    _animation.startMotion();
}

void PSim::oefFunc() {
    const Clock& clock = _ed.clock();
    switch (_pacer.judge({clock.now(), clock.frameRate(), Global.isFixAbsolutely, _animation.expressionPlays()})) {
        case FramePacer::Verdict::Rest: return;
        case FramePacer::Verdict::Drop: return _animation.dropFrame();
        case FramePacer::Verdict::Work:
            // Advancing comes first, so that the pose and turn drawn next are this frame's.
            _animation.advance(*_model, _ed, _touch.point());
            drawFace(pose(), _animation.turn());
            faceDrawn.emit();
    }
}

void PSim::drawFace(const FacePose& pose, HeadTurn turn) {
    Drawing& face = _spPanelFaceMotion.drawing();
    face.clear();
    // While comparing, the untouched photo takes the place of the made-up skin, and aging and
    // accessories are left out, but the pose stays the same.
    _painter.draw(face, *_model, pose, turn, Global.isCompareFlag ? _model->photo : _skin.texture());
    if (!Global.isCompareFlag) {
        _aging.draw(face, pose);
        _accessories.draw(face, *_model, pose, turn);
    }
    // Zoom and offset are applied to the whole panel here, so a change of the view shows with the
    // next face drawn.
    _spPanelFaceMotion.setScale(_view.scale());
    _spPanelFaceMotion.setPosition(_view.offset().x, _view.offset().y);
}

}  // namespace vizlume
