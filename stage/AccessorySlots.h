#pragma once

#include <optional>
#include <string_view>

#include "stage/FaceMaskImage.h"
#include "stage/RigidAccessory.h"

namespace vizlume {

/// What the face wears: glasses, a beard and one other item, which is either rigid or bound to the mesh. It owns their
/// images.
class AccessorySlots {
public:
    /// Puts the image into the slot that its path names, such as "items/acce_beard_full.png". Any other path changes
    /// nothing.
    void wear(std::string_view path, const Bitmap& image);
    /// Empties the slots that "nothing_glasses", "nothing_beard" or "nothing_variety" name; false for any other text.
    bool takeOff(std::string_view request);

    void draw(Drawing& drawing, const FaceModel& model, const FacePose& pose, HeadTurn turn) const;

private:
    void takeOffVariety();

    std::optional<RigidAccessory> _bmdAccessoriesGlasses;
    std::optional<FaceMaskImage> _bmdAccessoriesBeard;
    std::optional<RigidAccessory> _bmdAccessoriesVarietyFixed;
    std::optional<FaceMaskImage> _bmdAccessoriesVarietySlave;
};

}  // namespace vizlume
