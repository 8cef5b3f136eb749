/*
 * Sorts images into slots by markers in their paths, empties slots on request and draws what is
 * worn. Wearing an item replaces the one of its kind, and an empty slot draws nothing.
 */
#include "stage/AccessorySlots.h"

#include "geometry/FaceMask.h"

namespace vizlume {

void AccessorySlots::wear(std::string_view path, const Bitmap& image) {
    // A marker at the very start has no folder before it, and does not count.
    const auto marked = [path](std::string_view marker) { return path.find(marker, 1) != path.npos; };
    if (marked("/acce_glasses_")) {
        _bmdAccessoriesGlasses.emplace(image, RigidAccessory::Yaw::Shifts);
    } else if (marked("/acce_beard_")) {
        _bmdAccessoriesBeard.emplace(image, loadFaceMask());
    } else if (marked("/acce_variety_")) {
        // The variety item has two slots, one for each way of drawing. Both are emptied first, so
        // a rigid item and a mesh-bound one are never worn together.
        takeOffVariety();
        if (marked("_fixed_")) {
            _bmdAccessoriesVarietyFixed.emplace(image, RigidAccessory::Yaw::Ignored);
        } else if (marked("_slave_")) {
            _bmdAccessoriesVarietySlave.emplace(image, loadFaceMask());
        }
    }
}

// The text must match in full; false tells the caller that it was no request to take something
// off.
bool AccessorySlots::takeOff(std::string_view request) {
    if (request == "nothing_glasses") {
        _bmdAccessoriesGlasses.reset();
    } else if (request == "nothing_beard") {
        _bmdAccessoriesBeard.reset();
    } else if (request == "nothing_variety") {
        takeOffVariety();
    } else {
        return false;
    }
    return true;
}

void AccessorySlots::takeOffVariety() {
    _bmdAccessoriesVarietyFixed.reset();
    _bmdAccessoriesVarietySlave.reset();
}

void AccessorySlots::draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn) const {
    // Later items cover earlier ones: the two that follow the mesh come first, then the rigid ones
    // at the nose bridge, so glasses lie over a beard.
    if (_bmdAccessoriesVarietySlave) _bmdAccessoriesVarietySlave->draw(drawing, pose.positions2d());
    if (_bmdAccessoriesBeard) _bmdAccessoriesBeard->draw(drawing, pose.positions2d());
    if (_bmdAccessoriesGlasses) _bmdAccessoriesGlasses->draw(drawing, model, pose.point(kNoseBridge), turn);
    if (_bmdAccessoriesVarietyFixed) _bmdAccessoriesVarietyFixed->draw(drawing, model, pose.point(kNoseBridge), turn);
}

}  // namespace vizlume
