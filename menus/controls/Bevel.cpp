/*
 * Draws a two-frame edge and computes a shaded fill for square buttons. Each frame is two L-shaped
 * strokes that meet at its bottom-left and top-right corners.
 */
#include "menus/controls/Bevel.h"

#include "platform/Numbers.h"

namespace vizlume {

void Bevel::draw(Drawing& drawing, const Rect& box) const {
    const auto frame = [&](const Rect& edge, Rgb topLeft, Rgb bottomRight) {
        const auto corner = [&](Point at, Rgb color) {
            drawing.stroke(Path().moveTo({edge.x, edge.bottom()}).lineTo(at).lineTo({edge.right(), edge.y}),
                           {.width = lineWidth, .color = {color}, .hinted = true});
        };
        corner({edge.x, edge.y}, topLeft);
        corner({edge.right(), edge.bottom()}, bottomRight);
    };
    frame(box, dc, wc);
    frame(box.expanded(-inset, -inset), wc, dc);
}

void Bevel::drawInside(Drawing& drawing, const Rect& box) const {
    // Moves the box in by half a line: with a width of 1, edges at 0 and 40 become 0.5 and 39.5,
    // so the strokes fill whole pixels.
    draw(drawing, box.expanded(-lineWidth / 2, -lineWidth / 2));
}

Gradient swatchPaint(Rgb color, double width, double height) {
    // The swatch shows only the first fifth of a ramp to black.
    constexpr double kSpan = 3.5;
    // For a swatch of 40 by 40 the ramp is 140 by 140, centred on (70, 70), beyond the swatch's
    // corner.
    const Rect ramp{0, 0, kSpan * width, kSpan * height};
    return {.centre = ramp.centre(),
            .width = ramp.width,
            .height = ramp.height,
            .angle = toRadians(45),
            .stops = {{0, {color}}, {254, {0x111111}}, {255, {0x000000}}}};
}

}  // namespace vizlume
