/*
 * Follows the library picker from its opening to the arrival of the picture's bytes.
 * `_flg_browsing` is set while the picker is open, which makes browse() do nothing, and is cleared
 * when the user cancels or chooses or an error comes. Between the choice and the bytes a timer
 * runs, whose end is reported but does not stop the intake.
 */
#include "intake/PSelectModelAlbum.h"

#include "app/common/Helpers.h"

namespace vizlume {
namespace {

constexpr double kReadTimeout = 6000;

}  // namespace

void PSelectModelAlbum::browse() {
    if (checkSupport() && !_flg_browsing) whenPermitted([this] { openPicker(); });
}

void PSelectModelAlbum::openPicker() {
    _flg_browsing = true;
    _picker = _source.open({
        .cancelled = [this] { _flg_browsing = false; },
        .failed = [this](const Failure& failure) { onMediaError(failure); },
        .chosen = [this] { onMediaSelect(); },
        .loaded =
            [this](const std::string& bytes) {
                // Stopped before the decoding, so that a picture that has arrived is not reported
                // as late.
                _rTimer.cancel();
                readExif(bytes);
            },
    });
}

void PSelectModelAlbum::onMediaSelect() {
    _flg_browsing = false;
    // The system's picker leaves the status bar in its own style.
    if (StatusBar* bar = IsIos::execute() ? _ed.host().statusBar() : nullptr) {
        bar->setStatusBarStyle(StatusBar::UIStatusBarStyleLightContent);
    }
    // The wait starts with the choice, not with the opening, so the time spent browsing does not
    // count.
    _rTimer = _ed.clock().after(kReadTimeout, [this] { onComp_rTimer(); });
}

void PSelectModelAlbum::onMediaError(const Failure& failure) {
    _flg_browsing = false;
    _ed.dispatchEvt("Error_InternalError");
    _ed.reportError(_reporter, "Error_InternalError: カメラロールで画像選択エラー" + failure.message);
}

/// The wait goes on: a picture that comes late is still taken.
void PSelectModelAlbum::onComp_rTimer() {
    _flg_browsing = false;
    _ed.dispatchEvt("Error_InternalError");
    _ed.reportWarning(_reporter, "Error_InternalError: カメラロールでimagePromiseタイムアウト timerComplete");
}

}  // namespace vizlume
