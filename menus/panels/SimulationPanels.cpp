#include "menus/panels/SimulationPanels.h"

#include <algorithm>

#include "menus/controls/Labels.h"

namespace vizlume {
namespace {

constexpr GageBar::Range kUpTo100{0, 100};
constexpr GageBar::Range kAround50{-50, 50};
constexpr GageBar::Range kAround100{-100, 100};

// clang-format off
constexpr GageBar::Settings kRaceBars[]{
    {&gageBarNameSimulationRaceAfrican, kUpTo100,
     &LangTexts::strGageTitleSimulationRaceAfrican, "low", "high"},
    {&gageBarNameSimulationRaceAsian, kUpTo100,
     &LangTexts::strGageTitleSimulationRaceAsian, "low", "high"},
    {&gageBarNameSimulationRaceCaucasian, kUpTo100,
     &LangTexts::strGageTitleSimulationRaceCaucasian, "low", "high"},
};
constexpr GageBar::Settings kAgingBars[]{
    {&gageBarNameSimulationAging, kAround100,
     &LangTexts::strGageTitleSimulationAging, "young", "old"},
};
constexpr GageBar::Settings kEyesBars[]{
    {&gageBarNameSimulationSurgeryEyesHeightOuter, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryEyesHeightOuter, "slanted", "droopy"},
    {&gageBarNameSimulationSurgeryEyesSize, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryEyesSize, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseRidgeWidth, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseRidgeWidth, "low", "high"},
    {&gageBarNameSimulationSurgeryEyesWidth, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryEyesWidth, "close", "wide"},
    {&gageBarNameSimulationSurgeryEyesHeight, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryEyesHeight, "down", "up"},
    {&gageBarNameSimulationSurgeryEyesAsian, kUpTo100,
     &LangTexts::strGageTitleSimulationSurgeryEyesAsian, "low", "high"},
    {&gageBarNameSimulationSurgeryEyesFutae, kUpTo100,
     &LangTexts::strGageTitleSimulationSurgeryEyesFutae, "weak", "strong"},
    {&gageBarNameSimulationSurgeryEyesEyeBags, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryEyesEyeBags, "weak", "strong"},
};
constexpr GageBar::Settings kLipsBars[]{
    {&gageBarNameSimulationSurgeryMouthSmile, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryMouthSmile, "down", "up"},
    {&gageBarNameSimulationSurgeryMouthSize, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryMouthSize, "thin", "thick"},
    {&gageBarNameSimulationSurgeryMouthWidth, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryMouthWidth, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryMouthHeight, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryMouthHeight, "down", "up"},
};
constexpr GageBar::Settings kNoseBars[]{
    {&gageBarNameSimulationSurgeryNoseTipHeight, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseTipHeight, "down", "up"},
    {&gageBarNameSimulationSurgeryNoseWidth, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseWidth, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryNoseBridgeThickness, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseBridgeThickness, "narrow", "wide"},
    {&gageBarNameSimulationSurgeryNoseFleshFull, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseFleshFull, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseSize, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseSize, "small", "large"},
    {&gageBarNameSimulationSurgeryNoseHeight, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryNoseHeight, "down", "up"},
};
constexpr GageBar::Settings kContourBars[]{
    {&gageBarNameSimulationSurgeryFaceFull, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryFaceFull, "slim", "fat"},
    {&gageBarNameSimulationSurgeryFaceLong, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryFaceLong, "short", "long"},
    {&gageBarNameSimulationSurgeryFaceRound, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryFaceRound, "thin", "round"},
    {&gageBarNameSimulationSurgeryFaceSquare, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryFaceSquare, "sharp", "square"},
};
constexpr GageBar::Settings kEyebrowBars[]{
    {&gageBarNameSimulationSurgeryBrow, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrow, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowInner, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrowInner, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowOuter, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrowOuter, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowArch, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrowArch, "down", "up"},
    {&gageBarNameSimulationSurgeryBrowWidth, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrowWidth, "short", "long"},
    {&gageBarNameSimulationSurgeryBrowSqueeze, kAround50,
     &LangTexts::strGageTitleSimulationSurgeryBrowSqueeze, "short", "long"},
};
// clang-format on

/// Its bar is built and reset with the others, but never shown.
constexpr const Gage* kHiddenGage = &gageBarNameSimulationSurgeryEyesAsian;

struct Column {
    PanelName name;
    int height;
    std::span<const GageBar::Settings> bars;
};

constexpr Column kColumns[]{
    {PanelName::PMenuBottomSimulationRace, 260, kRaceBars},
    {PanelName::PMenuBottomSimulationAging, 190, kAgingBars},
    {PanelName::PMenuBottomSimulationSurgeryEyes, 710, kEyesBars},
    {PanelName::PMenuBottomSimulationSurgeryMouth, 350, kLipsBars},
    {PanelName::PMenuBottomSimulationSurgeryNose, 530, kNoseBars},
    {PanelName::PMenuBottomSimulationSurgeryFace, 350, kContourBars},
    {PanelName::PMenuBottomSimulationSurgeryBrow, 540, kEyebrowBars},
};

const Column& columnOf(PanelName name) {
    return *std::ranges::find(kColumns, name, &Column::name);
}

}  // namespace

void SimulationPanel::resetParameters() {
    for (GageBar* bar : _bars) bar->reset();
}

GageBar& SimulationPanel::addBar(const GageBar::Settings& settings) {
    return *_bars.emplace_back(&add<GageBar>(_ed, settings));
}

void SimulationPanel::placeCaptioned(Layer& picture, double x, std::string_view caption) {
    TextField& label = add<TextField>(caption, menuTextStyle());
    picture.setPosition(x, (frameHeight() - picture.height() - label.height()) / 2);
    const Rect box = picture.bounds();
    label.setPosition(box.centre().x - label.width() / 2, box.bottom() + label.height() / 2);
}

SimulationColumn::SimulationColumn(ED& ed, PanelName column) : SimulationPanel(ed, columnOf(column).height) {
    for (const GageBar::Settings& settings : columnOf(column).bars) {
        GageBar& bar = addBar(settings);
        settings.gage == kHiddenGage ? bar.setVisible(false) : stack(bar, 20);
    }
}

PMenuBottomSimulationGender::PMenuBottomSimulationGender(ED& ed) : SimulationPanel(ed, kRowHeight) {
    placeCaptioned(add<Image>(iconAsset("icon_genderTransferMale")), 130, Lang.strIconMenuSimulationGoldenRatioMale);
    Image& female = add<Image>(iconAsset("icon_genderTransferFemale"));
    placeCaptioned(female, Global.stageWidth - female.width() - 220, Lang.strIconMenuSimulationGoldenRatioFemale);

    GageBar& bar = addBar({.gage = &gageBarNameSimulationGender, .range = kAround100, .resetPosXIntent = 150});
    centreIn(bar, frame());
    bar.setX(bar.x() - 60);
}

}  // namespace vizlume
