#pragma once

#include "tools/assetgen/portraits/Person.h"

namespace vizlume {

Surface makeHead(const Person& person);

Surface makeEars(const Person& person);
/// The form of neck, shoulders and chest, without colour.
Surface makeTorso(const Figure& figure);
Surface makeClothes(const Figure& figure, const Surface& torso);
/// The part of `torso` that `clothes` leave bare.
Surface makeNeck(const Complexion& complexion, Surface torso, const Surface& clothes);

/// Gives a surface the colour, blotches and pores of bare skin.
void addSkin(Surface& surface, const Complexion& complexion);
void addNose(Surface& head, const Nose& nose);
void addMouth(Surface& head, const Lips& lips);
void addEyes(Surface& head, const Eyes& eyes);
/// Brows, lashes and stubble.
void addFacialHair(Surface& head, const Person& person);

}  // namespace vizlume
