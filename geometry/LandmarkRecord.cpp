#include "geometry/LandmarkRecord.h"

#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace vizlume {
namespace {

constexpr const char* kRoot = "result";
constexpr const char* kBitmapScale = "bitmapScale";

/// Calls `visit` with the element name and the field of every point and angle, in the order of the file.
void forEachField(auto& record, const auto& visit) {
    for (int i = 0; i < kLandmarkCount; ++i) {
        const std::string stem = (i < 10 ? "pos_0" : "pos_") + std::to_string(i);
        visit(stem + 'X', record.points[i].x);
        visit(stem + 'Y', record.points[i].y);
    }
    visit("ang_X", record.angles.x);
    visit("ang_Y", record.angles.y);
    visit("ang_Z", record.angles.z);
}

std::optional<LandmarkRecord> read(std::string_view xml, bool mustBeComplete) {
    const auto root = parseXml(xml);
    if (!root || root->name != kRoot) return std::nullopt;

    LandmarkRecord record;
    bool complete = true;
    forEachField(record, [&](std::string_view name, double& field) {
        const auto value = parseReal(root->childText(name));
        complete = complete && value;
        field = value.value_or(0);
    });
    if (mustBeComplete && !complete) return std::nullopt;
    record.bitmapScale = parseReal(root->childText(kBitmapScale));
    return record;
}

Point wholePixels(Point point) {
    return {static_cast<double>(toInt(point.x)), static_cast<double>(toInt(point.y))};
}

}  // namespace

std::optional<LandmarkRecord> LandmarkRecord::parse(std::string_view xml) {
    return read(xml, false);
}

std::optional<LandmarkRecord> LandmarkRecord::parseComplete(std::string_view xml) {
    return read(xml, true);
}

std::string LandmarkRecord::toXml() const {
    XmlElement root{kRoot};
    const auto write = [&](std::string_view name, double value) { root.setChildText(name, formatReal(value)); };
    forEachField(*this, write);
    if (bitmapScale) write(kBitmapScale, *bitmapScale);
    return root.toString();
}

Point LandmarkRecord::photoPoint(int landmark, double scale) const {
    const auto finite = [](double value) { return std::isfinite(value) ? value : 0; };
    return wholePixels(Point{finite(points[landmark].x), finite(points[landmark].y)} / scale);
}

LandmarkRecord LandmarkRecord::shifted(int left, int top, double scale) const {
    LandmarkRecord copy = *this;
    for (Point& point : copy.points) point = wholePixels(point) + Point{left * scale, top * scale};
    return copy;
}

}  // namespace vizlume
