/*
 * Sends a picture as PNG to the detection service and turns the answer into a landmark record or a
 * failure. onAnswer() rules out the cases in turn: no answer, an empty body, broken XML, a
 * rejected request, and a face that is incomplete or implausible. Only a record that passes them
 * all replaces `my_xml`.
 */
#include "intake/RequestFaceDetect.h"

#include <algorithm>

#include "app/common/Global.h"
#include "platform/ImageCodecs.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/Xml.h"

namespace vizlume {
namespace {

constexpr std::string_view kReporter = "@RequestFaceDetect";
constexpr double kSmallestFace = 4;  // pixels
/// In longer sides of the picture. The margins of the expanded photo grow with the face.
constexpr double kLargestFace = 1.5;

/// A face may be cut off by the picture's edge, but not lie far outside it.
bool isPlausible(const LandmarkRecord& face, const PixelRect& picture) {
    const Rect reach =
        Rect{0, 0, double(picture.width), double(picture.height)}.expanded(picture.width, picture.height);
    // In a picture of 400 by 300 a length from 4 to 600 passes. A NaN length fails both
    // comparisons and so is rejected.
    const auto hasSize = [&](int from, int to) {
        const double length = (face.points[to] - face.points[from]).length();
        return length >= kSmallestFace && length <= kLargestFace * std::max(picture.width, picture.height);
    };
    return std::ranges::all_of(face.points, [&](Point point) { return reach.contains(point); }) &&
           hasSize(kLandmarkLeftJawEnd, kLandmarkRightJawEnd) && hasSize(kLandmarkNoseBridge, kLandmarkChin);
}

}  // namespace

void RequestFaceDetect::execute(const Bitmap& bm) {
    _stime = _ed.clock().now();
    const std::string query = encodeFields({{"ap_key", _ed.host().settings().apKey},
                                            {"appVersion", Global.appVersion},
                                            {"language", Global.lang},
                                            {"deviceLanguage", Global.deviceLanguage},
                                            {"os", Global.os}});
    _request = _ed.host().http().send(
        {Global.scriptUrl("faceDetect2.php?") + query, "application/octet-stream", encodePng(bm)},
        [this, picture = bm.rect()](const HttpAnswer& answer) { onAnswer(answer, picture); });
}

// Each path ends with one signal, and after it only `ed`, constants and locals may be used, never
// a member.
void RequestFaceDetect::onAnswer(const HttpAnswer& answer, const PixelRect& picture) {
    ED& ed = _ed;  // A listener may destroy this request.
    if (!answer) {
        logLine("face detection: " + answer.error());
        ed.dispatchEvt("Error_NetworkError");
        failed.emit();
        return ed.reportWarning(kReporter, "onIoErrorEvent_Network");
    }
    // Measured before any signal, while `_stime` can still be read. Answers that turn out to be
    // useless are timed as well.
    ed.GAT_Event("time", "requestFaceDetect", std::to_string(toInt(ed.clock().now() - _stime)));
    // An empty body counts as a failure without an error event or report.
    if (trimmed(*answer).empty()) return failed.emit();

    const Result<XmlElement> parsed = parseXml(*answer);
    if (!parsed) {
        ed.dispatchEvt("Error_InternalError");
        failed.emit();
        return ed.reportError(kReporter, "顔検出処理でエラーが発生しました: " + parsed.error());
    }
    // This refusal is well-formed XML, so the parse above lets it through. Tested here, it gets
    // its own report instead of passing for a picture without a face.
    if (parsed->name == "result" && parsed->text == "invalid") {
        ed.reportError(kReporter, "不正なアクセス(URLパラメータが不正)\u3000");
        return failed.emit();
    }
    const std::optional<LandmarkRecord> face = LandmarkRecord::parseComplete(*answer);
    if (!face || !isPlausible(*face, picture)) {
        logLine("face detection: the answer describes no face");
        return failed.emit();
    }
    // Stored before the emit, because listeners of `success` read it through getXML().
    my_xml = *face;
    success.emit();
}

}  // namespace vizlume
