#include "service/Service.h"

#include <cmath>

#include <httplib.h>

#include "geometry/MeshRecipe.h"
#include "platform/ImageCodecs.h"
#include "service/InnerCorner.h"
#include "service/LashLine.h"
#include "service/LipSeam.h"

namespace vizlume {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kXml = "application/xml";
/// The app sends at most 800.
constexpr int kMaxImageSide = 2048;

/// The app cuts points toward zero, which would move fractions up and to the left by half a pixel.
LandmarkRecord rounded(LandmarkRecord record) {
    for (Point& point : record.points) point = {std::round(point.x), std::round(point.y)};
    for (double* angle : {&record.angles.x, &record.angles.y, &record.angles.z}) {
        *angle = std::round(*angle * 100) / 100;
    }
    return record;
}

}  // namespace

Service::Service(ServiceSettings settings) : _settings(std::move(settings)), _detector(_settings.landmarkModel) {}

void Service::addRoutesTo(httplib::Server& server) const {
    // The body is read here so that it is taken as it is, whatever content type the client names.
    server.Post(R"(/ap4vizlume/faceDetect2\.php)",
                [this](const Request& request, Response& response, const httplib::ContentReader& readBody) {
                    std::string png;
                    const bool whole = readBody([&png](const char* data, std::size_t size) {
                        png.append(data, size);
                        return true;
                    });
                    if (whole) response.set_content(detect(request.get_param_value("ap_key"), png), kXml);
                });

    server.Post(R"(/ap4vizlume/checkForceUpdate\.html)", [this](const Request& request, Response& response) {
        const std::string flag = mustUpdate(request.get_param_value("appVersion")) ? "true" : "false";
        response.set_content("<result><flag>" + flag + "</flag></result>", kXml);
    });

    server.Get(R"(/ap4vizlume/getItems\.html)", [this](const Request& request, Response& response) {
        if (const auto list = _catalogue.list(request.get_param_value("items"))) {
            response.set_content(*list, kXml);
        } else {
            response.status = 400;
        }
    });

    server.Get("/(items/.*)", [this](const Request& request, Response& response) {
        if (const std::string* png = _catalogue.picture(request.matches[1])) {
            response.set_content(*png, "image/png");
        } else {
            response.status = 404;
        }
    });
}

std::string Service::detect(const std::string& key, const std::string& png) const {
    if (key != _settings.key) return "<result>invalid</result>";
    const Result<Bitmap> image = decodeImage(png, kMaxImageSide);
    const auto points = image ? _detector.findLargestFace(*image) : std::nullopt;
    if (!points) return "";
    const FacePoints corrected =
        withInnerCornersReached(withUpperLidsOnLashLine(withLipSeamFound(*points, *image), *image), *image);
    return rounded(withLowerLidsLifted({corrected, _poseFit.angles(*points)})).toXml();
}

bool Service::mustUpdate(const std::string& appVersion) const {
    // A version that cannot be read is not known to be old, and nobody is locked out on a guess.
    const QVersionNumber version = QVersionNumber::fromString(appVersion);
    return !version.isNull() && version.normalized() < _settings.minimumVersion.normalized();
}

}  // namespace vizlume
