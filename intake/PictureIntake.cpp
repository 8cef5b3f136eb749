/*
 * Holds the steps that the album and the camera have in common. A subclass calls checkSupport(),
 * then whenPermitted() with its opening step, and passes the bytes it receives to readExif(),
 * which either emits `complete` or reports an error.
 */
#include "intake/PictureIntake.h"

#include "app/common/Helpers.h"
#include "platform/Log.h"

namespace vizlume {

bool PictureIntake::checkSupport() {
    if (_source.isSupported()) return true;
    reportUnavailable("CameraNotAvailable");
    return false;
}

void PictureIntake::whenPermitted(std::function<void()> open) {
    // iOS asks by itself when the source opens.
    if (IsIos::execute() || _source.hasPermission()) return open();
    Result<Subscription> question =
        _source.requestPermission([open](bool granted) { granted ? open() : logLine("the permission was refused"); });
    // Only a question that could not be asked is reported; a refusal by the user is just logged.
    if (!question) return reportUnavailable("requestPermission" + question.error());
    _question = std::move(*question);
}

void PictureIntake::readExif(const std::string& bytes) {
    const Result<PSelectModelCommon> picture = PSelectModelCommon::load(bytes);
    // The listeners get a reference to a local, which is valid only during the emit.
    if (picture) return complete.emit(*picture);
    _ed.reportError("@PSelectModelCommmon", "onIoErrorEvent");
    _ed.reportError(_reporter, "readExif " + picture.error());
}

void PictureIntake::reportUnavailable(std::string_view details) {
    _ed.dispatchEvt("Error_CameraNotAvailable");
    _ed.reportWarning(_reporter, details);
}

}  // namespace vizlume
