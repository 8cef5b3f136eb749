#include "tools/assetgen/portraits/Portrait.h"

#include "tools/assetgen/portraits/Anatomy.h"
#include "tools/assetgen/portraits/Hair.h"

namespace vizlume::portrait {
namespace {

constexpr float kBehindEverything = -135;
constexpr double kSkinScatter = 1.7;
constexpr double kClothScatter = 0.3;

void addTo(Plane<float>& skyline, const Surface& surface) {
    surface.area.each([&](int x, int y) {
        if (surface.cover(x, y) > 0.5) skyline(x, y) = float(surface.depth(x, y));
    });
}

/// Studio paper with a pool of light behind the head.
Plane<Colour> backdrop(Colour paper) {
    Plane<Colour> picture;
    picture.area().each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        picture(x, y) = paper * (0.58 + 0.5 * falloff(length(at - Vec{-35, 0}), 190) + 0.012 * mottle(at, 60, 60));
    });
    return picture;
}

/// Like film, rolls highlights off instead of clipping them, then encodes as sRGB. `dither` is in output steps.
int develop(double light, double dither) {
    constexpr double kKnee = 0.55;
    if (light > kKnee) light = kKnee + (1 - kKnee) * std::tanh((light - kKnee) / (1 - kKnee));
    const double encoded = light < 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return int(std::clamp(255 * encoded + 0.5 + dither, 0.0, 255.0));
}

}  // namespace

QImage renderPortrait(const Person& person) {
    const Surface neck = makeNeck(person), clothes = makeClothes(person.figure, neck);
    const Surface ears = makeEars(person), head = makeHead(person);
    const Hair hairBehind(person.hair, person.hair.behind), hairInFront(person.hair, person.hair.inFront);

    Plane<float> skyline({}, kBehindEverything);
    hairBehind.addTo(skyline);
    for (const Surface* surface : {&neck, &clothes, &ears, &head}) addTo(skyline, *surface);
    hairInFront.addTo(skyline);
    const Studio studio(skyline);

    Plane<Colour> picture = backdrop(person.backdrop);
    hairBehind.photograph(studio, picture);
    studio.photograph(neck, kSkinScatter, picture);
    studio.photograph(clothes, kClothScatter, picture);
    studio.photograph(ears, kSkinScatter, picture);
    studio.photograph(head, kSkinScatter, picture);
    hairInFront.photograph(studio, picture);

    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    picture.area().each([&](int x, int y) {
        const Colour light = picture(x, y);
        const double dither = 0.5 * latticeNoise(x, y, 61);
        pixels[y * kPictureWidth + x] =
            qRgb(develop(light.x, dither), develop(light.y, dither), develop(light.z, dither));
    });
    return image;
}

}  // namespace vizlume::portrait
