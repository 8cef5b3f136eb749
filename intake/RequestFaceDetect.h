#pragma once

#include "app/common/ED.h"
#include "geometry/LandmarkRecord.h"

namespace vizlume {

/// The client of the face-detection service, for one picture. Destroying it drops the answer.
class RequestFaceDetect {
public:
    explicit RequestFaceDetect(ED& ed) : _ed(ed) {}

    /// Sends the mini image. Exactly one of the two signals follows.
    void execute(const Bitmap& bm);

    Signal<> success;
    Signal<> failed;

    /// After `success`: the face, in pixels of the mini image.
    const LandmarkRecord& getXML() const { return my_xml; }
    void setXML4scale(double scale = 1) { my_xml.bitmapScale = scale; }

private:
    void onAnswer(const HttpAnswer& answer, const PixelRect& picture);

    ED& _ed;
    LandmarkRecord my_xml;
    double _stime = 0;
    Subscription _request;
};

}  // namespace vizlume
