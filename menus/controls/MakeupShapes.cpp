/*
 * Maps a gage to its fixed table of shape pictures and to the event that announces a reset of its
 * shape.
 */
#include "menus/controls/MakeupShapes.h"

#include <cassert>

namespace vizlume {
namespace {

// The index counts places in this list, not the numbers in the names: 0 is eyeLashes05 and 4 is
// eyeLashes01. Reordering the list changes what a given index shows.
constexpr std::string_view kLashPictures[]{
    "cosmetics/icon_eyeLashes05.png", "cosmetics/icon_eyeLashes04.png", "cosmetics/icon_eyeLashes03.png",
    "cosmetics/icon_eyeLashes02.png", "cosmetics/icon_eyeLashes01.png",
};

// The first keeps the face's own brows.
constexpr std::string_view kBrowPictures[]{
    "cosmetics/icon_eyebrow_00.png",  "cosmetics/icon_eyebrow_f01.png", "cosmetics/icon_eyebrow_f02.png",
    "cosmetics/icon_eyebrow_f03.png", "cosmetics/icon_eyebrow_f04.png", "cosmetics/icon_eyebrow_f05.png",
    "cosmetics/icon_eyebrow_f06.png", "cosmetics/icon_eyebrow_f07.png", "cosmetics/icon_eyebrow_f08.png",
    "cosmetics/icon_eyebrow_f09.png", "cosmetics/icon_eyebrow_m01.png", "cosmetics/icon_eyebrow_m02.png",
    "cosmetics/icon_eyebrow_m03.png", "cosmetics/icon_eyebrow_m04.png", "cosmetics/icon_eyebrow_m05.png",
    "cosmetics/icon_eyebrow_m06.png", "cosmetics/icon_eyebrow_m07.png", "cosmetics/icon_eyebrow_m08.png",
};

constexpr MakeupShapes kLashes{kLashPictures, "Deactivate_ListPanel_EyeLashes"};
constexpr MakeupShapes kBrows{kBrowPictures, "Deactivate_ListPanel_EyeBrows"};

}  // namespace

const MakeupShapes& makeupShapes(const Gage& gage) {
    assert(gage.shape);
    // Gages are told apart by address, so a copy of the lashes gage would get the brows.
    return &gage == &gageBarNameMakeupEyeLashes ? kLashes : kBrows;
}

}  // namespace vizlume
