/*
 * Fills the bottom panels with buttons from tables of icons. The panels built on ButtonRow put
 * them in a sliding strip and may then shrink, spread or frame them; the others hand their table
 * to spreadButtons(). A button's place in _buttons is its place in the table, and the index
 * constants and activate() rely on that.
 */
#include "menus/panels/ButtonPanels.h"

#include "menus/controls/Labels.h"
#include "menus/panels/ExpressionIcons.h"
#include "menus/panels/MakeupSamples.h"

namespace vizlume {
namespace {

// Five more than a strip's default. surroundMenu() takes the frame's size from it: with the
// default `sh` of 30 the frame starts at 15 and is 165 high.
constexpr int kCaptionedRowHeight = 195;

constexpr Icon kBaseIcons[]{
    {&LangTexts::strIconMenuModel, "icon_model"},           {&LangTexts::strIconMenuSimulation, "icon_sim"},
    {&LangTexts::strIconMenuExpressions, "icon_emotions"},  {&LangTexts::strIconMenuMakeup, "icon_makeup"},
    {&LangTexts::strIconMenuAccessories, "icon_accessory"},
};

constexpr Icon kSimulationIcons[]{
    {&LangTexts::strIconMenuSimulationRace, "icon_race"},
    {&LangTexts::strIconMenuSimulationGoldenRatio, "icon_genderTransfer"},
    {&LangTexts::strIconMenuSimulationAging, "icon_aging"},
    {&LangTexts::strIconMenuSimulationFaceChange, "icon_faceChange"},
    {&LangTexts::strIconMenuSimulationSurgeryEyes, "icon_eye"},
    {&LangTexts::strIconMenuSimulationSurgeryNose, "icon_nose"},
    {&LangTexts::strIconMenuSimulationSurgeryLips, "icon_lips"},
    {&LangTexts::strIconMenuSimulationSurgeryFace, "icon_faceline"},
    {&LangTexts::strIconMenuSimulationSurgeryEyebrow, "icon_eyebrow"},
};
// The index of the first icon that is shrunk and framed, here the eyes. An icon inserted before it
// must raise this number.
constexpr size_t kFirstSurgery = 4;

constexpr Icon kMakeupIcons[]{
    {&LangTexts::strIconMenuMakeupSampleMakeup, "icon_sampleMakeup"},
    {&LangTexts::strIconMenuMakeupFaceMakeup, "icon_powder"},
    {&LangTexts::strIconMenuMakeupEyesMakeup, "icon_eyemake"},
    {&LangTexts::strIconMenuMakeupLipsMakeup, "icon_lipstick"},
};
// Leaves the sample makeup, at index 0, outside the frame.
constexpr size_t kFirstMakeupDetail = 1;

constexpr Icon kModelIcons[]{
    {&LangTexts::strIconMenuModelPhoto, "icon_photos"},
    {&LangTexts::strIconMenuModelCamera, "icon_camera"},
    {&LangTexts::strIconMenuModelHistory, "icon_history"},
};

constexpr Icon kPartnerIcons[]{
    {&LangTexts::strIconMenuSimulationFaceChangeModelPhoto, "icon_photos"},
    {&LangTexts::strIconMenuSimulationFaceChangeModelCamera, "icon_camera"},
    {&LangTexts::strIconMenuSimulationFaceChangeModelHistory, "icon_history"},
};

constexpr Icon kAccessoryIcons[]{
    {&LangTexts::strIconMenuAccessoriesGlasses, "icon_glasses"},
    {&LangTexts::strIconMenuAccessoriesBeard, "icon_beard"},
    {&LangTexts::strIconMenuAccessoriesVariety, "icon_variety"},
};

// One icon for each sample in the same order, with none left out, because activate() uses a
// sample's index for its button.
std::vector<Icon> sampleIcons() {
    std::vector<Icon> icons;
    for (const MakeupSample& sample : makeupSamples()) icons.push_back({sample.label, sample.picture});
    return icons;
}

}  // namespace

// The strip must be declared before the buttons in the class: members are initialised in that
// order, and putButtons() needs the strip.
ButtonRow::ButtonRow(ED& ed, const PMenuSlider::Settings& settings, std::span<const Icon> icons, std::string_view cat)
    : BottomPanel(ed, settings.h),
      _spMenuBaseSlider(addStrip(settings)),
      _buttons(putButtons(_spMenuBaseSlider, icons, cat)) {}

// The buttons keep the x they were given at full size, so the gaps after the shrunk ones grow.
void ButtonRow::shrinkFrom(size_t first) {
    for (size_t i = first; i < _buttons.size(); ++i) _buttons[i]->setScale(0.9);
}

PMenuBottom::PMenuBottom(ED& ed) : ButtonRow(ed, {.sw = 80, .si = 80}, kBaseIcons, "Base") {
    _spMenuBaseSlider.sortIconMenu();
}

PMenuBottomSimulation::PMenuBottomSimulation(ED& ed)
    : ButtonRow(ed, {.h = kCaptionedRowHeight}, kSimulationIcons, "Simulation") {
    // Must come before the frame, which is measured from the buttons' current widths. It encloses
    // indices 4 to 8.
    shrinkFrom(kFirstSurgery);
    _spMenuBaseSlider.surroundMenu(kFirstSurgery, _buttons.size() - 1, Lang.strIconMenuSimulationModifyParts);
}

PMenuBottomMakeup::PMenuBottomMakeup(ED& ed)
    : ButtonRow(ed, {.h = kCaptionedRowHeight, .sw = 100, .isSlide = false}, kMakeupIcons, "Makeup") {
    // The order matters: shrinking changes the widths that the frame is measured by, and sorting
    // sets every x anew. Sorting after the frame would undo its indent and move the frame as if it
    // were an item.
    shrinkFrom(kFirstMakeupDetail);
    _spMenuBaseSlider.sortIconMenu();
    _spMenuBaseSlider.surroundMenu(kFirstMakeupDetail, _buttons.size() - 1, Lang.strIconMenuMakeupModifyParts);
}

PMenuBottomExpressions::PMenuBottomExpressions(ED& ed) : ButtonRow(ed, {}, kExpressionIcons, "Expressions") {}

// The temporary vector lives only until the base constructor returns, so nothing may keep the span
// for longer.
PMenuBottomMakeupSamples::PMenuBottomMakeupSamples(ED& ed) : ButtonRow(ed, {}, sampleIcons(), "Makeup") {}

void PMenuBottomMakeupSamples::resetParameters() {
    for (ButtonIcon* button : _buttons) button->deactive();
    resetPositions();
}

void PMenuBottomMakeupSamples::activate(std::string_view trg) {
    // The distance from the start of the samples is the button's index: the third sample gives 2.
    // A name that is not found changes nothing.
    if (const MakeupSample* sample = findMakeupSample(trg)) _buttons[sample - makeupSamples().data()]->active();
}

PMenuBottomModel::PMenuBottomModel(ED& ed) : BottomPanel(ed, kRowHeight) {
    spreadButtons(kModelIcons, "Model");
}

PMenuBottomSimulationFaceChangeSelectModel::PMenuBottomSimulationFaceChangeSelectModel(ED& ed)
    : BottomPanel(ed, kRowHeight) {
    constexpr double kHintLeft = 60;
    // On a stage 900 wide the hint may reach to 300, so its lines wrap at 240.
    const double hintRight = Global.stageWidth / 3.0;
    Layer& hint = add();
    const TextStyle style = menuTextStyle();
    for (const std::string& line : wrapText(Lang.strIconMenuSimulationFaceChangeTxt, style, hintRight - kHintLeft)) {
        // Read before the line is added, so that it is the height of the earlier lines alone. The
        // first line gets the height of the empty layer.
        const double top = hint.height();
        hint.add<TextField>(line, style).setY(top);
    }
    // Only now is the height final, which centring needs.
    hint.setPosition(kHintLeft, (kRowHeight - hint.height()) / 2);
    spreadButtons(kPartnerIcons, "Simulation", hintRight);
}

PMenuBottomAccessories::PMenuBottomAccessories(ED& ed) : BottomPanel(ed, kRowHeight) {
    spreadButtons(kAccessoryIcons, "Accessories");
}

}  // namespace vizlume
