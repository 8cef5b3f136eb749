#include "tools/assetgen/portraits/Portrait.h"

#include "tools/assetgen/Images.h"
#include "tools/assetgen/portraits/Anatomy.h"
#include "tools/assetgen/portraits/Hair.h"

namespace vizlume {
namespace {

constexpr float kBehindEverything = -135;
// Red light travels furthest under the skin, which warms the edges of shadows. The neck lies in the long shadow of the
// head, where single lamps would show as steps.
constexpr Studio::Scatter kFaceScatter = {1.6, {0.55, 0.35, 0.3}};
constexpr Studio::Scatter kNeckScatter = {2, {0.95, 0.88, 0.85}};
constexpr Studio::Scatter kClothScatter = {1.5, {0.6, 0.6, 0.6}};

void addTo(Plane<float>& skyline, const Surface& surface) {
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) > 0.5) skyline(x, y) = float(surface.depth(x, y));
    });
}

/// Studio paper with a pool of light behind the head.
Plane<Colour> backdrop(Colour paper) {
    Plane<Colour> picture(kWholePicture);
    picture.area().each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        picture(x, y) = paper * (0.58 + 0.5 * bell(length(at - Vec{-35, 0}), 190) + 0.012 * mottle(at, 60, 60));
    });
    return picture;
}

/// The lens is focused on the eyes: ears, far hair and shoulders are a little soft.
void focus(Plane<Colour>& picture) {
    const Plane<Colour> soft = picture.blurred(0.36 * kPixelsPerMm);
    picture.area().each([&](int x, int y) {
        const double fromFace = length((placeOf(x, y) - Vec{0, 15}) * Vec{1, 0.66});
        picture(x, y) = mix(picture(x, y), soft(x, y), mix(0.1, 0.55, ramp(fromFace, 55, 125)));
    });
}

/// Like film, rolls highlights off instead of clipping them, then encodes as sRGB. `dither` is in output steps.
int develop(double light, double dither) {
    constexpr double kKnee = 0.62;
    if (light > kKnee) light = kKnee + (1 - kKnee) * std::tanh((light - kKnee) / (1 - kKnee));
    const double encoded = light < 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return int(std::clamp(255 * encoded + 0.5 + dither, 0.0, 255.0));
}

}  // namespace

QImage renderPortrait(const Person& person) {
    Surface torso = makeTorso(person.figure), clothes = makeClothes(person.figure, torso);
    Surface neck = makeNeck(person.complexion, std::move(torso), clothes);
    Surface ears = makeEars(person), head = makeHead(person);
    const Hair hairBehind(person.hair, person.hair.behind), hairInFront(person.hair, person.hair.inFront);

    const Plane<double> nearHair = hairInFront.cover().blurred(7 * kPixelsPerMm),
                        nearHead = head.cover.blurred(8 * kPixelsPerMm);
    for (Surface* surface : {&neck, &clothes, &ears, &head}) surface->shelter(nearHair, 1);
    for (Surface* surface : {&neck, &ears}) surface->shelter(nearHead, 0.5);

    Plane<float> skyline(kWholePicture, kBehindEverything);
    hairBehind.addTo(skyline);
    for (const Surface* surface : {&neck, &clothes, &ears, &head}) addTo(skyline, *surface);
    hairInFront.addTo(skyline);
    const Studio studio(std::move(skyline));

    Plane<Colour> picture = backdrop(person.backdrop);
    hairBehind.photograph(studio, picture);
    studio.photograph(neck, kNeckScatter, picture);
    studio.photograph(clothes, kClothScatter, picture);
    studio.photograph(ears, kFaceScatter, picture);
    studio.photograph(head, kFaceScatter, picture);
    hairInFront.photograph(studio, picture);

    focus(picture);

    const auto developed = [&](int x, int y) {
        const Colour light = picture(x, y) * (1 + 0.025 * latticeNoise(x, y, 62));
        const double dither = 0.5 * latticeNoise(x, y, 61);
        return qRgb(develop(light.x, dither), develop(light.y, dither), develop(light.z, dither));
    };
    return imageOf({kPictureWidth, kPictureHeight}, developed).convertToFormat(QImage::Format_RGB32);
}

}  // namespace vizlume
