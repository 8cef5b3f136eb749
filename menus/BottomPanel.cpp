/*
 * Builds the shared frame of the panels and offers helpers to fill it. The order of the children
 * decides what covers what: background, strip layer, then the two fades. Strips go into their own
 * layer, while stack() and spreadButtons() serve what lies outside the strips.
 */
#include "menus/BottomPanel.h"

namespace vizlume {
namespace {

constexpr double kFadeShare = 0.075;  // of the visible width
constexpr double kButtonTop = 30;
/// The frame goes on behind what lies below it, or the photo would show through the joint on a scaled screen.
constexpr double kSkirt = 5;

/// `inwards` is 1 at the left edge and -1 at the right one.
void addEdgeFade(Layer& panel, const Rect& band, double inwards) {
    const Rgb color = Global.bottomMenuStartColor;
    Layer& fade = panel.add();
    fade.setCached(true);
    // A negative width mirrors the gradient, so the opaque end lies at the panel's outer edge on
    // both sides.
    fade.drawing().fill(Path::rect(band), Gradient{.centre = band.centre(),
                                                   .width = inwards * band.width,
                                                   .height = band.height,
                                                   .stops = {{0, {color, 1}}, {128, {color, 0.5}}, {255, {color, 0}}}});
}

}  // namespace

BottomPanel::BottomPanel(ED& ed, int frameHeight, Rgb topColor) : _ed(ed), _frameHeight(frameHeight) {
    // The skirt counts for the clip, the background and the fades, but not for frameHeight(): a
    // frame of 200 is drawn 205 high.
    const Rect whole{0, 0, frame().width, frameHeight + kSkirt};
    setClip(whole);
    add<PMenuBackground>(whole.height, topColor);
    // Created before the fades, so that strips added at any later time still lie beneath them.
    _strips = &add();
    const double fadeWidth = kFadeShare * whole.width;
    addEdgeFade(*this, {0, 0, fadeWidth, whole.height}, 1);
    addEdgeFade(*this, {whole.width - fadeWidth, 0, fadeWidth, whole.height}, -1);
}

PMenuSlider& BottomPanel::addStrip(const PMenuSlider::Settings& settings) {
    return _strips->add<PMenuSlider>(_ed.host(), settings);
}

std::vector<ButtonIcon*> BottomPanel::putButtons(PMenuSlider& strip, std::span<const Icon> icons,
                                                 std::string_view cat) {
    std::vector<ButtonIcon*> buttons;
    // The strip takes over the button, and the returned pointers do not own it.
    for (const Icon& icon : icons) buttons.push_back(&strip.putIconMenu(std::make_unique<ButtonIcon>(_ed, icon, cat)));
    return buttons;
}

void BottomPanel::stack(Layer& bar, double gap) {
    bar.setY(_nextBarY);
    // The first bar goes to 20; with a height of 60 and a gap of 10 the next one goes to 90.
    _nextBarY += bar.height() + gap;
}

void BottomPanel::spreadButtons(std::span<const Icon> icons, std::string_view cat, double left) {
    // One more gap than icons: 4 icons on a width of 640 have their centres at 128, 256, 384 and
    // 512. It also keeps the divisor above zero for an empty list.
    const double pitch = (Global.stageWidth - left) / (icons.size() + 1);
    double centre = left;
    for (const Icon& icon : icons) {
        centre += pitch;
        add<ButtonIcon>(_ed, icon, cat).centreOn(centre, kButtonTop);
    }
}

}  // namespace vizlume
