/*
 * Works out how much room the face lacks on each side of the photo and uses the result twice: to
 * grow the bitmap and to shift the landmarks. Both methods need the same photo, scale and record,
 * or the points no longer lie on the face in the grown photo.
 */
#include "intake/GetImgExpanding.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace vizlume {
namespace {

struct Margins {
    int left, top, right, bottom;
};

/// A face's width beside each end of the jaw; one and a half times nose to chin above the nose and below the chin.
Margins marginsFor(const Bitmap& photo, double scale, const LandmarkRecord& face) {
    const double leftJaw = face.points[kLandmarkLeftJawEnd].x;
    const double rightJaw = face.points[kLandmarkRightJawEnd].x;
    const double nose = face.points[kLandmarkNoseBridge].y;
    const double chin = face.points[kLandmarkChin].y;
    // Division by the scale turns mini pixels into photo pixels. With jaw ends at 100 and 300 and
    // a scale of 0.5, 400 are wanted beside a left end that lies at 200, so the left margin is
    // 200.
    const int across = toInt(toInt(rightJaw - leftJaw) / scale);
    const int down = toInt(toInt((chin - nose) * 3 / 2) / scale);
    const auto lacking = [](int wanted, double room) { return std::max(0, toInt(wanted - room)); };
    return {.left = lacking(across, leftJaw / scale),
            .top = lacking(down, nose / scale),
            .right = lacking(across, photo.width() - rightJaw / scale),
            .bottom = lacking(down, photo.height() - chin / scale)};
}

}  // namespace

Bitmap GetImgExpanding::getBitmap(const Bitmap& bm, double bmScale, const LandmarkRecord& xml) {
    const auto [left, top, right, bottom] = marginsFor(bm, bmScale, xml);
    return bm.cropped({-left, -top, left + bm.width() + right, top + bm.height() + bottom});
}

LandmarkRecord GetImgExpanding::getXML(const Bitmap& bm, double bmScale, const LandmarkRecord& xml) {
    const Margins margins = marginsFor(bm, bmScale, xml);
    return xml.shifted(margins.left, margins.top, bmScale);
}

}  // namespace vizlume
