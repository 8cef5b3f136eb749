#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume::portrait {
namespace {

/// A hair that leaves `root` toward one heading and ends toward another, both as on the image's right.
Curve bentHair(Vec root, double side, double length, double firstHeading, double lastHeading) {
    const Vec middle = root + heading(firstHeading) * (length / 2);
    return {onSide(root, side), onSide(middle, side), onSide(middle + heading(lastHeading) * (length / 2), side)};
}

void addBrow(Surface& head, const Brows& brows, double side, Dice& dice) {
    for (int i = 0; i < brows.hairs; ++i) {
        const double along = std::pow(dice.uniform(), 1.1), up = 0.45 + dice.bell(0.29);
        const Vec bottom = brows.bottom.at(along), course = brows.bottom.at(along + 0.02) - bottom;
        const Vec root = mix(bottom, brows.top.at(along), up) + Vec{dice.bell(0.6) - 1};
        // Hairs stand up at the head of the brow; further out the lower ones rise and the upper ones fall to meet them.
        const double courseHeading = std::atan2(course.y, course.x) / kDegree;
        const double upright = ramp(0.25, 0, along);
        const double start = mix(courseHeading + mix(-32.0, 10.0, up), -82.0, upright) + dice.bell(8);
        const double length = dice.uniform(3, 6.5) * (1 - 0.3 * upright);
        const double weight =
            dice.uniform(0.2, 0.7) * mix(0.4, 1.0, ramp(0, 0.2, along)) * mix(1.0, 0.45, ramp(0.65, 1, along));
        head.drawHair(bentHair(root, side, length, start, mix(start, courseHeading + 12, 0.4)), brows.colour, weight);
    }
}

void addLashes(Surface& head, const Eyes& eyes, double side, Dice& dice) {
    const Colour colour = rgb(0x170F0C);
    const auto rootOn = [&eyes](const Curve& lid, double along, double offset) {
        const double x = mix(eyes.upperLid.front().x, eyes.upperLid.back().x, along);
        return Vec{x, lid.yAt(x) + offset};
    };
    for (int tuft = 0; tuft < 40; ++tuft) {
        const double middle = 0.14 + 0.86 * std::pow((tuft + dice.uniform()) / 40, 0.8);
        const double fan = mix(-125.0, -22.0, middle) + dice.bell(7);
        const double length = eyes.lashLength * mix(0.35, 1.0, ramp(0.1, 0.85, middle)) * dice.uniform(0.7, 1.1);
        for (int i = 0; i < 3; ++i) {
            const Vec root = rootOn(eyes.upperLid, middle + dice.bell(0.012), dice.uniform(-0.7, 0));
            // Seen from the front a lash first runs sideways, then curls up.
            head.drawHair(bentHair(root, side, length, fan + 42 * ramp(0.25, 0.7, middle), fan), colour, 0.85);
        }
    }
    for (int i = 0; i < 42; ++i) {
        const double along = 0.22 + 0.78 * std::pow(dice.uniform(), 0.7);
        const double fan = mix(112.0, 42.0, along) + dice.bell(9);
        const double length = eyes.lashLength * mix(0.25, 0.55, along) * dice.uniform(0.6, 1.1);
        head.drawHair(bentHair(rootOn(eyes.lowerLid, along, 1), side, length, fan - 12, fan + 8), colour,
                      dice.uniform(0.25, 0.6));
    }
}

/// How thickly a beard grows at a place on the image's right, from 0 to 1.
double beardAt(Vec at, const Lips& lips) {
    static const Curve kCheekLine = {{0, 51}, {12, 50.5}, {22, 55}, {33, 61}, {46, 56}, {58, 41}, {68, 14}};
    const double offLips =
        std::max({lips.top.yAt(at.x) - at.y, at.y - lips.bottom.yAt(at.x), at.x - lips.seam.back().x});
    const double bare = falloff(at.x - 17, 9) * falloff(at.y - lips.bottom.front().y - 2, 8);
    return ramp(-3, 4 + at.x / 5, at.y - kCheekLine.yAt(at.x)) * ramp(0.5, 2.5, offLips) * (1 - 0.8 * bare);
}

void addStubble(Surface& head, const Person& person, Dice& dice) {
    head.area.each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        head.albedo(x, y) *= mix(kWhite, {0.76, 0.81, 0.86}, beardAt({std::abs(at.x), at.y}, person.lips));
    });
    for (int i = 0; i < person.stubble; ++i) {
        const Vec root = {dice.uniform(0, 70), dice.uniform(10, 122)};
        if (dice.uniform() > beardAt(root, person.lips)) continue;
        const double lie = mix(72.0, 108.0, ramp(20, 55, root.x)) + dice.bell(20);
        const Curve hair = bentHair(root, kSides[i % 2], dice.uniform(0.5, 1.5), lie, lie);
        head.drawHair(hair, person.brows.colour, dice.uniform(0.25, 0.7));
    }
}

}  // namespace

void addFacialHair(Surface& head, const Person& person) {
    Dice dice(2);
    for (const double side : kSides) {
        addBrow(head, person.brows, side, dice);
        addLashes(head, person.eyes, side, dice);
    }
    if (person.stubble > 0) addStubble(head, person, dice);
}

}  // namespace vizlume::portrait
