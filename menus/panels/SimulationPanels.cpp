/*
 * Builds the simulation panels from tables. A panel name picks a row of kColumns, which gives the
 * panel's height and its span of bar settings, and SimulationColumn turns each setting into a bar
 * in table order. The bars all go through addBar(), which records them in the base class, so that
 * resetParameters() reaches them without knowing the concrete panel. The gender panel has no row
 * in the table: it places two captioned pictures and a single bar by hand.
 */
#include "menus/panels/SimulationPanels.h"

#include <algorithm>

#include "menus/controls/Labels.h"

namespace vizlume {
namespace {

// clang-format off
constexpr GageBar::Settings kRaceBars[]{
    {&gageBarNameSimulationRaceAfrican,
     &LangTexts::strGageTitleSimulationRaceAfrican, "low", "high"},
    {&gageBarNameSimulationRaceAsian,
     &LangTexts::strGageTitleSimulationRaceAsian, "low", "high"},
    {&gageBarNameSimulationRaceCaucasian,
     &LangTexts::strGageTitleSimulationRaceCaucasian, "low", "high"},
};
constexpr GageBar::Settings kAgingBars[]{
    {&gageBarNameSimulationAging,
     &LangTexts::strGageTitleSimulationAging, "young", "old"},
};
// The order here is both the order of stacking and the order of reset. The nose ridge bar stands
// among the eye bars, so it is shown and reset with the eyes panel and not with the nose panel.
constexpr GageBar::Settings kEyesBars[]{
    {&gageBarNameSimulationSurgeryEyesHeightOuter,
     &LangTexts::strGageTitleSimulationSurgeryEyesHeightOuter, "slanted", "droopy"},
    {&gageBarNameSimulationSurgeryEyesSize,
     &LangTexts::strGageTitleSimulationSurgeryEyesSize, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseRidgeWidth,
     &LangTexts::strGageTitleSimulationSurgeryNoseRidgeWidth, "low", "high"},
    {&gageBarNameSimulationSurgeryEyesWidth,
     &LangTexts::strGageTitleSimulationSurgeryEyesWidth, "close", "wide"},
    {&gageBarNameSimulationSurgeryEyesHeight,
     &LangTexts::strGageTitleSimulationSurgeryEyesHeight, "down", "up"},
    {&gageBarNameSimulationSurgeryEyesAsian,
     &LangTexts::strGageTitleSimulationSurgeryEyesAsian, "low", "high"},
    {&gageBarNameSimulationSurgeryEyesFutae,
     &LangTexts::strGageTitleSimulationSurgeryEyesFutae, "weak", "strong"},
    {&gageBarNameSimulationSurgeryEyesEyeBags,
     &LangTexts::strGageTitleSimulationSurgeryEyesEyeBags, "weak", "strong"},
};
constexpr GageBar::Settings kLipsBars[]{
    {&gageBarNameSimulationSurgeryMouthSmile,
     &LangTexts::strGageTitleSimulationSurgeryMouthSmile, "down", "up"},
    {&gageBarNameSimulationSurgeryMouthSize,
     &LangTexts::strGageTitleSimulationSurgeryMouthSize, "thin", "thick"},
    {&gageBarNameSimulationSurgeryMouthWidth,
     &LangTexts::strGageTitleSimulationSurgeryMouthWidth, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryMouthHeight,
     &LangTexts::strGageTitleSimulationSurgeryMouthHeight, "down", "up"},
};
constexpr GageBar::Settings kNoseBars[]{
    {&gageBarNameSimulationSurgeryNoseTipHeight,
     &LangTexts::strGageTitleSimulationSurgeryNoseTipHeight, "down", "up"},
    {&gageBarNameSimulationSurgeryNoseWidth,
     &LangTexts::strGageTitleSimulationSurgeryNoseWidth, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryNoseBridgeThickness,
     &LangTexts::strGageTitleSimulationSurgeryNoseBridgeThickness, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryNoseFleshFull,
     &LangTexts::strGageTitleSimulationSurgeryNoseFleshFull, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseSize,
     &LangTexts::strGageTitleSimulationSurgeryNoseSize, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseHeight,
     &LangTexts::strGageTitleSimulationSurgeryNoseHeight, "down", "up"},
};
constexpr GageBar::Settings kContourBars[]{
    {&gageBarNameSimulationSurgeryFaceFull,
     &LangTexts::strGageTitleSimulationSurgeryFaceFull, "slim", "fat"},
    {&gageBarNameSimulationSurgeryFaceLong,
     &LangTexts::strGageTitleSimulationSurgeryFaceLong, "short", "long"},
    {&gageBarNameSimulationSurgeryFaceRound,
     &LangTexts::strGageTitleSimulationSurgeryFaceRound, "thin", "round"},
    {&gageBarNameSimulationSurgeryFaceSquare,
     &LangTexts::strGageTitleSimulationSurgeryFaceSquare, "sharp", "square"},
};
constexpr GageBar::Settings kEyebrowBars[]{
    {&gageBarNameSimulationSurgeryBrow,
     &LangTexts::strGageTitleSimulationSurgeryBrow, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowInner,
     &LangTexts::strGageTitleSimulationSurgeryBrowInner, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowOuter,
     &LangTexts::strGageTitleSimulationSurgeryBrowOuter, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowArch,
     &LangTexts::strGageTitleSimulationSurgeryBrowArch, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowWidth,
     &LangTexts::strGageTitleSimulationSurgeryBrowWidth, "short", "long"},
    {&gageBarNameSimulationSurgeryBrowSqueeze,
     &LangTexts::strGageTitleSimulationSurgeryBrowSqueeze, "short", "long"},
};
// clang-format on

/// Its bar is built and reset with the others, but never shown.
constexpr const Gage* kHiddenGage = &gageBarNameSimulationSurgeryEyesAsian;

// `bars` only views one of the tables above, which is possible because they are constants that
// live as long as the program.
struct Column {
    PanelName name;
    int height;
    std::span<const GageBar::Settings> bars;
};

// The heights are plain numbers and do not follow the tables, so a new bar needs a new height
// here. Three, four and six bars take 260, 350 and 530, which is 90 more for each bar, and the 710
// of the eyes fits that step for eight bars, the hidden one included. The aging and brow rows
// depart from it. Note that kLipsBars belongs to the panel named Mouth, and kContourBars to the
// one named Face.
constexpr Column kColumns[]{
    {PanelName::PMenuBottomSimulationRace, 260, kRaceBars},
    {PanelName::PMenuBottomSimulationAging, 190, kAgingBars},
    {PanelName::PMenuBottomSimulationSurgeryEyes, 710, kEyesBars},
    {PanelName::PMenuBottomSimulationSurgeryMouth, 350, kLipsBars},
    {PanelName::PMenuBottomSimulationSurgeryNose, 530, kNoseBars},
    {PanelName::PMenuBottomSimulationSurgeryFace, 350, kContourBars},
    {PanelName::PMenuBottomSimulationSurgeryBrow, 540, kEyebrowBars},
};

// The name must have a row in kColumns, because the search result is dereferenced as it is. The
// reference points into the constant table and never expires.
const Column& columnOf(PanelName name) {
    return *std::ranges::find(kColumns, name, &Column::name);
}

}  // namespace

// Includes the bar that is not shown, since the list is filled by addBar() and does not depend on
// visibility.
void SimulationPanel::resetParameters() {
    for (GageBar* bar : _bars) bar->reset();
}

// emplace_back() gives the stored pointer, and the dereference leads to the bar itself, so the
// reference outlives a reallocation of `_bars`.
GageBar& SimulationPanel::addBar(const GageBar::Settings& settings) {
    return *_bars.emplace_back(&add<GageBar>(_ed, settings));
}

void SimulationPanel::placeCaptioned(Layer& picture, double x, std::string_view caption) {
    TextField& label = add<TextField>(caption, menuTextStyle());
    // With a frame 200 high, a picture of 100 and a label of 20, the picture starts at (200 - 100
    // - 20) / 2 = 40. The caption then starts half its height below the picture's bottom edge, at
    // 150; that gap is not part of the centring.
    picture.setPosition(x, (frameHeight() - picture.height() - label.height()) / 2);
    // Must be read after the picture has been moved, as the caption takes its place from these
    // bounds.
    const Rect box = picture.bounds();
    label.setPosition(box.centre().x - label.width() / 2, box.bottom() + label.height() / 2);
}

SimulationColumn::SimulationColumn(ED& ed, PanelName column) : SimulationPanel(ed, columnOf(column).height) {
    for (const GageBar::Settings& settings : columnOf(column).bars) {
        GageBar& bar = addBar(settings);
        // Gages are compared by address. The hidden bar has already been recorded for the reset,
        // but it is not stacked and so gets no place in the column.
        settings.gage == kHiddenGage ? bar.setVisible(false) : stack(bar, 20);
    }
}

PMenuBottomSimulationGender::PMenuBottomSimulationGender(ED& ed) : SimulationPanel(ed, kRowHeight) {
    placeCaptioned(add<Image>(iconAsset("icon_genderTransferMale")), 130, Lang.strIconMenuSimulationGoldenRatioMale);
    // Created before the call that places it, because its width is needed to put its right edge
    // 220 from the stage's right edge.
    Image& female = add<Image>(iconAsset("icon_genderTransferFemale"));
    placeCaptioned(female, Global.stageWidth - female.width() - 220, Lang.strIconMenuSimulationGoldenRatioFemale);

    GageBar& bar = addBar({.gage = &gageBarNameSimulationGender, .resetPosXIntent = 150});
    centreIn(bar, frame());
    // The shift to the left has to follow centreIn(), which sets the position that it starts from.
    bar.setX(bar.x() - 60);
}

}  // namespace vizlume
