/*
 * Draws brows, lashes and stubble onto a head whose skin, eyes and lips are already in place.
 * addFacialHair tints the brows once, then draws the brow and lashes of each side, and the stubble
 * last. A single Dice runs through all of it, so one more draw anywhere changes every hair after
 * it. Hairs are laid out for the image's right and mirrored in bentHair. As y runs downward,
 * heading -90 points straight up and 90 straight down.
 */
#include "tools/assetgen/Dice.h"
#include "tools/assetgen/portraits/Anatomy.h"

namespace vizlume {
namespace {

/// A hair that leaves `root` toward one heading and ends toward another, both as on the image's right.
Curve bentHair(Vec root, double side, double length, double firstHeading, double lastHeading) {
    const Vec middle = root + heading(firstHeading) * (length / 2);
    return {onSide(root, side), onSide(middle, side), onSide(middle + heading(lastHeading) * (length / 2), side)};
}

/// Between the hairs of a brow lie finer ones, and the shadows of both.
void shadeUnderBrows(Surface& head, const Brows& brows) {
    constexpr int kDabs = 14;
    std::vector<Tint> dabs;
    for (int i = 0; i < kDabs; ++i) {
        const double along = mix(0.06, 0.9, i / (kDabs - 1.0));
        const Vec top = brows.top.at(along), bottom = brows.bottom.at(along);
        dabs.push_back({{top.x, (top.y + bottom.y) / 2, 3.2, (bottom.y - top.y) * 0.62}, {0.8, 0.78, 0.76}});
    }
    head.glaze(dabs);
}

void addBrow(Surface& head, const Brows& brows, double side, Dice& dice) {
    for (int i = 0; i < brows.hairs; ++i) {
        // The power just above 1 crowds the roots slightly toward the inner end. `up` is 0 at the
        // lower edge and 1 at the upper one; its bell reaches past both, which frays the edges.
        const double along = std::pow(dice.uniform(), 1.1), up = 0.45 + dice.bell(0.31);
        const Vec bottom = brows.bottom.at(along), course = brows.bottom.at(along + 0.02) - bottom;
        const Vec root = mix(bottom, brows.top.at(along), up) + Vec{dice.bell(0.6) - 1.5 * along};
        // Hairs stand up at the head of the brow; further out the lower ones rise and the upper ones fall to meet them.
        const double courseHeading = std::atan2(course.y, course.x) / kDegree;
        const double upright = ramp(along, 0.25, 0);
        const double start = mix(courseHeading + mix(-38.0, 6.0, up), -82.0, upright) + dice.bell(8);
        // Full length holds only in the middle of the brow: 3 to 6.5 shrinks to between 2.1 and
        // 4.55 at the head and to between 1.5 and 3.25 at the tail.
        const double length = dice.uniform(3, 6.5) * (1 - 0.3 * upright - 0.5 * ramp(along, 0.8, 1));
        const double weight =
            dice.uniform(0.1, 0.5) * mix(0.4, 1.0, ramp(along, 0, 0.2)) * mix(1.0, 0.45, ramp(along, 0.65, 1));
        head.drawHair(bentHair(root, side, length, start, mix(start, courseHeading + 6, 0.4)), brows.colour, weight);
    }
}

void addLashes(Surface& head, const Eyes& eyes, double side, Dice& dice) {
    const Colour colour = rgb(0x170F0C);
    const auto rootOn = [&eyes](const Curve& lid, double along, double offset) {
        const double x = mix(eyes.upperLid.front().x, eyes.upperLid.back().x, along);
        return Vec{x, lid.yAt(x) + offset};
    };
    for (int tuft = 0; tuft < 48; ++tuft) {
        // Each tuft draws from its own slot of 1/48, which rules out wide gaps. Tuft 24 with a
        // draw of 0 gives 0.5^0.8 = 0.574 and lands at 0.634 of the lid.
        const double middle = 0.14 + 0.86 * std::pow((tuft + dice.uniform()) / 48, 0.8);
        const double fan = mix(-118.0, -26.0, middle) + dice.bell(8);
        const double length = eyes.lashLength * mix(0.3, 1.0, ramp(middle, 0.1, 0.85)) * dice.uniform(0.55, 1.1);
        for (int i = 0; i < 3; ++i) {
            const Vec root = rootOn(eyes.upperLid, middle + dice.bell(0.012), dice.uniform(-0.8, 0.6));
            // Seen from the front a lash first runs sideways, then curls up.
            head.drawHair(bentHair(root, side, length, fan + 55 * ramp(middle, 0.25, 0.7), fan), colour,
                          dice.uniform(0.5, 1));
        }
    }
    for (int i = 0; i < 44; ++i) {
        // The + 1 keeps the base between 0 and 1, even for i = 0 and a draw of -1; a negative base
        // would make std::pow return NaN.
        const double along = 0.2 + 0.8 * std::pow((i + dice.uniform(-1, 1) + 1) / 45, 0.75);
        const double fan = mix(112.0, 42.0, along) + dice.bell(9);
        const double length = eyes.lashLength * mix(0.22, 0.5, along) * dice.uniform(0.6, 1.1);
        const Vec root = rootOn(eyes.lowerLid, along, dice.uniform(0.7, 1.4));
        head.drawHair(bentHair(root, side, length, fan - 12, fan + 8), colour,
                      dice.uniform(0.35, 0.8) * (0.3 + 0.7 * along) * eyes.lashLength / 6);
    }
}

/// How thickly a beard grows at a place on the image's right, from 0 to 1.
double beardAt(Vec at, const Lips& lips) {
    static const Curve kCheekLine = {{0, 51}, {12, 50.5}, {22, 55}, {33, 61}, {46, 56}, {56, 39}, {62, 16}, {68, 4}};
    // The largest of three signed distances is negative only between the lips and short of their
    // corner, so the ramp on it keeps the mouth bare.
    const double offLips =
        std::max({lips.top.yAt(at.x) - at.y, at.y - lips.bottom.yAt(at.x), at.x - lips.seam.back().x});
    const double bare = bell(at.x - 17, 9) * bell(at.y - lips.bottom.front().y - 2, 8);
    return ramp(at.y - kCheekLine.yAt(at.x), -4, 4 + at.x / 3) * ramp(offLips, -1, 2) * (1 - 0.8 * bare);
}

void addStubble(Surface& head, const Person& person, Dice& dice) {
    head.area.each([&](int x, int y) {
        const Vec at = placeOf(x, y);
        const double beard = beardAt({std::abs(at.x), at.y}, person.lips);
        head.albedo(x, y) *= mix(kWhite, {0.68, 0.71, 0.75}, beard);
        head.gloss(x, y) *= 1 - 0.6 * beard;
    });
    for (int i = 0; i < person.stubble; ++i) {
        const Vec root = {dice.uniform(0, 70), dice.uniform(10, 122)};
        // person.stubble counts tries, not hairs: a root survives with the chance that beardAt
        // gives, so the density follows the beard.
        if (dice.uniform() > beardAt(root, person.lips)) continue;
        const double lie = mix(72.0, 108.0, ramp(root.x, 20, 55)) + dice.bell(20);
        const Curve hair = bentHair(root, kSides[i % 2], dice.uniform(0.6, 2.2), lie, lie);
        head.drawHair(hair, person.brows.colour, dice.uniform(0.1, 0.45));
    }
}

}  // namespace

void addFacialHair(Surface& head, const Person& person) {
    shadeUnderBrows(head, person.brows);
    Dice dice(2);
    for (const double side : kSides) {
        addBrow(head, person.brows, side, dice);
        addLashes(head, person.eyes, side, dice);
    }
    // addStubble darkens the skin by beardAt whatever the count is, so without this test a person
    // with no stubble would still get the beard's shade.
    if (person.stubble > 0) addStubble(head, person, dice);
}

}  // namespace vizlume
