/*
 * Keeps the scale and offset at which the photo is shown. Presets set both at once, while zoom
 * moves the scale freely between the whole photo and the close-up. Scales are divided by the
 * subject's size and face length, so setSubject has to come first.
 */
#include "stage/FaceView.h"

#include <algorithm>
#include <cmath>

#include "app/common/Global.h"

namespace vizlume {
namespace {

constexpr double kCloseUpFactor = 1.7;

}  // namespace

int FaceView::MODEL_FACE_LENGTH() {
    return (Global.stageWidth + 2 * Global.stageStartX) / 2;
}

void FaceView::setSubject(const Subject& subject) {
    _subject = subject;
    show(Preset::Face);
}

void FaceView::setSizeFigure(int ptn) {
    if (_ptnFaceSize == Preset::Face || ptn == 1) {
        show(Preset::Face);
        // What was shown before the face decides what follows it, which gives close-up, face,
        // whole photo, face. If the face was already showing, neither line applies and the next
        // preset stays.
        if (_ptnFaceSizePre == Preset::CloseUp) _ptnFaceSize = Preset::WholePhoto;
        if (_ptnFaceSizePre == Preset::WholePhoto) _ptnFaceSize = Preset::CloseUp;
        _ptnFaceSizePre = Preset::Face;
        return;
    }
    _ptnFaceSizePre = _ptnFaceSize == Preset::CloseUp || ptn == 2 ? Preset::CloseUp : Preset::WholePhoto;
    show(_ptnFaceSizePre);
    _ptnFaceSize = Preset::Face;
}

// The square root damps the pinch: fingers spread by 4 double the scale.
void FaceView::zoom(double factor) {
    const double face = scaleOf(Preset::Face);
    const double fit = scaleOf(Preset::WholePhoto);
    // On a photo that is nearly all face the bounds cross, and the upper one holds.
    _scale = std::min(scaleOf(Preset::CloseUp), std::max(fit, _scale * std::sqrt(factor)));

    // Slides from centred to anchored: with fit 0.5 and face 1, a scale of 0.75 gives 0.5,
    // halfway. The division is reached only when fit is below face, so it never divides by 0.
    const double anchored = _scale >= face ? 1 : (_scale - fit) / (face - fit);
    _offset = whole(anchoredOffset() * anchored + centredOffset() * (1 - anchored));
}

void FaceView::show(Preset preset) {
    _scale = scaleOf(preset);
    _offset = preset == Preset::WholePhoto ? centredOffset() : anchoredOffset();
}

double FaceView::scaleOf(Preset preset) const {
    if (preset == Preset::WholePhoto) {
        return std::min(Global.stageWidth / _subject.size.x, Global.stageHeight / _subject.size.y);
    }
    const double face = double(MODEL_FACE_LENGTH()) / _subject.faceLength;
    return preset == Preset::CloseUp ? face * kCloseUpFactor : face;
}

Point FaceView::anchoredOffset() const {
    // Uses the current _scale, which must be set before. On a stage of 600 by 900, an anchor at
    // (100, 200) and scale 2 give (100, -100).
    return whole(Point{Global.stageWidth / 2.0, Global.stageHeight / 3.0} - _subject.anchor * _scale);
}

Point FaceView::centredOffset() const {
    return whole(Global.visibleArea().centre() - _subject.size / 2 * _scale);
}

}  // namespace vizlume
