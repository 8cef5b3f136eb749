/*
 * Builds the bottom panels from one table, hands them to a `PanelDeck` that owns and moves them,
 * and passes calls on to the right panel. The same table says where the back bar leads and which
 * panels a group reset covers. Showing a panel mostly goes through the deck's `open`, which does
 * nothing while the back bar holds its lock, whereas the return from a picker uses `slideTo`,
 * which ignores that lock. A makeup sample is written to the edit state and to the bars first, and
 * the pickers and the samples panel are refreshed after that.
 */
#include "menus/PMenuBottomContena.h"

#include <algorithm>

#include "menus/panels/ButtonPanels.h"
#include "menus/panels/MakeupPanels.h"
#include "menus/panels/MakeupSamples.h"
#include "menus/panels/PMenuBottomAccessoriesRow.h"
#include "menus/panels/PMenuBottomSimulationFaceChange.h"
#include "menus/panels/Pickers.h"
#include "menus/panels/SimulationPanels.h"

namespace vizlume {
namespace {

using Name = PanelName;

// One line of the table that drives construction, the way back and the group resets. Where
// `parent` is empty, `parentOf` casts the panel to `TilePicker`, so only a picker or the base menu
// may leave it out.
struct PanelRow {
    Name name;
    std::unique_ptr<BottomPanel> (*build)(ED&, Name);
    int overlap;
    std::optional<Name> parent;  ///< where the back bar leads; a picker knows that itself
};

/// A class that serves several panels is told which one to be.
template <class Panel>
std::unique_ptr<BottomPanel> build(ED& ed, Name name) {
    // The choice is made at compile time and the other branch is not instantiated, so a panel
    // class needs only one of the two constructors.
    if constexpr (std::is_constructible_v<Panel, ED&, Name>) {
        return std::make_unique<Panel>(ed, name);
    } else {
        return std::make_unique<Panel>(ed);
    }
}

// clang-format off
constexpr PanelRow kPanels[]{
    {Name::PMenuBottom,                       build<PMenuBottom>,                     5, {}},
    {Name::PMenuBottomModel,                  build<PMenuBottomModel>,                0, Name::PMenuBottom},
    {Name::PMenuBottomSimulation,             build<PMenuBottomSimulation>,           5, Name::PMenuBottom},
    {Name::PMenuBottomSimulationRace,         build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationGender,       build<PMenuBottomSimulationGender>,     5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationAging,        build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationFaceChange,   build<PMenuBottomSimulationFaceChange>, 5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationFaceChangeSelectModel,
     build<PMenuBottomSimulationFaceChangeSelectModel>, 5, Name::PMenuBottomSimulationFaceChange},
    {Name::PMenuBottomSimulationSurgeryEyes,  build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationSurgeryMouth, build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationSurgeryNose,  build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationSurgeryFace,  build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomSimulationSurgeryBrow,  build<SimulationColumn>,                5, Name::PMenuBottomSimulation},
    {Name::PMenuBottomMakeup,                 build<PMenuBottomMakeup>,               5, Name::PMenuBottom},
    {Name::PMenuBottomMakeupSamples,          build<PMenuBottomMakeupSamples>,        0, Name::PMenuBottomMakeup},
    {Name::PMenuBottomMakeupFace,             build<PMenuBottomMakeupFace>,           0, Name::PMenuBottomMakeup},
    {Name::PMenuBottomMakeupEyes,             build<PMenuBottomMakeupEyes>,           0, Name::PMenuBottomMakeup},
    {Name::PMenuBottomMakeupLips,             build<PMenuBottomMakeupLips>,           0, Name::PMenuBottomMakeup},
    {Name::PMenuBottomMakeupColorPanel,       build<PMenuBottomMakeupColorPanel>,     0, {}},
    {Name::PMenuBottomMakeupShapePanel,       build<PMenuBottomMakeupShapePanel>,     0, {}},
    {Name::PMenuBottomExpressions,            build<PMenuBottomExpressions>,          0, Name::PMenuBottom},
    {Name::PMenuBottomAccessories,            build<PMenuBottomAccessories>,          0, Name::PMenuBottom},
    {Name::PMenuBottomAccessoriesGlasses,     build<PMenuBottomAccessoriesRow>,       0, Name::PMenuBottomAccessories},
    {Name::PMenuBottomAccessoriesBeard,       build<PMenuBottomAccessoriesRow>,       0, Name::PMenuBottomAccessories},
    {Name::PMenuBottomAccessoriesVariety,     build<PMenuBottomAccessoriesRow>,       0, Name::PMenuBottomAccessories},
};
// clang-format on

constexpr Name kMakeupColumns[]{Name::PMenuBottomMakeupFace, Name::PMenuBottomMakeupEyes, Name::PMenuBottomMakeupLips};

// Each row must end up in the deck, because the constructor below looks panels up by name at once
// and `PanelDeck::panel` throws `std::out_of_range` for a name that was never put.
std::unique_ptr<PanelDeck> buildDeck(ED& ed, PanelDeck::ParentOf parentOf) {
    auto deck = std::make_unique<PanelDeck>(ed, std::move(parentOf));
    for (const PanelRow& row : kPanels) deck->put(row.name, row.build(ed, row.name), row.overlap);
    return deck;
}

}  // namespace

// `_deck` is declared before the panel references and so is ready when `panel` reads it; moving it
// below them would break that. The callback captures `this` before construction is complete, but
// the deck calls it only after a tap on the back bar. Each reference must name the class that the
// table builds for that panel, or the cast throws `std::bad_cast`.
PMenuBottomContena::PMenuBottomContena(ED& ed)
    : _ed(ed),
      _deck(addChild(buildDeck(ed, [this](Name child) { return parentOf(child); }))),
      _spMenuBottomSimulationFaceChange(panel<PMenuBottomSimulationFaceChange>(Name::PMenuBottomSimulationFaceChange)),
      _spMenuBottomMakeupSamples(panel<PMenuBottomMakeupSamples>(Name::PMenuBottomMakeupSamples)),
      _spMenuBottomMakeupFace(panel<PMenuBottomMakeupFace>(Name::PMenuBottomMakeupFace)),
      _spMenuBottomMakeupEyes(panel<PMenuBottomMakeupEyes>(Name::PMenuBottomMakeupEyes)),
      _spMenuBottomMakeupColorPanel(panel<PMenuBottomMakeupColorPanel>(Name::PMenuBottomMakeupColorPanel)),
      _spMenuBottomMakeupShapePanel(panel<PMenuBottomMakeupShapePanel>(Name::PMenuBottomMakeupShapePanel)) {}

// The result of `find` is used without a check, so `child` must have a row. PMenuBottomMakeupEyes
// gives PMenuBottomMakeup straight from the table, while PMenuBottomMakeupColorPanel has an empty
// parent and is asked itself. The deck does not ask for the base menu, whose row is empty too.
Name PMenuBottomContena::parentOf(Name child) const {
    const auto parent = std::ranges::find(kPanels, child, &PanelRow::name)->parent;
    return parent ? *parent : panel<TilePicker>(child).backMenuPanelName();
}

// The callback runs once the old panel is down and before this one rises, or at once if this one
// is already shown. If the deck is locked, the callback is dropped along with the transition.
void PMenuBottomContena::showMenuMakeupFace() {
    _deck.open(Name::PMenuBottomMakeupFace, [this] { _spMenuBottomMakeupFace.set_spBar_SkinBeautyVisible(); });
}

// The list is chosen before the picker rises, so it comes up with its tiles in place. The choice
// is made even if `openPicker` then does nothing.
void PMenuBottomContena::showMenuMakeupColorPanel(std::string_view cat) {
    _spMenuBottomMakeupColorPanel.showColorList(cat);
    openPicker(Name::PMenuBottomMakeupColorPanel);
}

void PMenuBottomContena::showMenuMakeupShapePanel(std::string_view cat) {
    _spMenuBottomMakeupShapePanel.showShapeList(cat);
    openPicker(Name::PMenuBottomMakeupShapePanel);
}

// An empty `shownPanel` equals none of the columns, so nothing opens while the menus are folded
// away. With PMenuBottomMakeupEyes shown the count is 1 and the picker opens; with a picker
// already shown it is 0.
void PMenuBottomContena::openPicker(Name picker) {
    if (std::ranges::count(kMakeupColumns, shownPanel())) _deck.open(picker);
}

// All three columns are repainted, whichever of them the picker came from. `slideTo` is used
// because `open` would ignore the return if the back bar had just been tapped.
void PMenuBottomContena::updateColors() {
    for (const Name column : kMakeupColumns) panel<MakeupColumn>(column).updateColors();
    _deck.slideTo(parentOf(Name::PMenuBottomMakeupColorPanel));
}

void PMenuBottomContena::updateShapes() {
    _spMenuBottomMakeupEyes.updateShapes();
    _deck.slideTo(parentOf(Name::PMenuBottomMakeupShapePanel));
}

void PMenuBottomContena::updateIconMenuSimulationFaceChange(bool isUpdateYourFace) {
    isUpdateYourFace ? _spMenuBottomSimulationFaceChange.updateYourFace()
                     : _spMenuBottomSimulationFaceChange.updateExchangeFace();
}

// With an unknown name the edit state and the bars keep their values, but the pickers and the
// samples panel are still updated.
void PMenuBottomContena::updateMakeupBar(std::string_view makeupSampleName) {
    if (const MakeupSample* sample = findMakeupSample(makeupSampleName)) {
        // Sample values and `kMakeupItems` are paired by index, so both must keep the same order,
        // and a sample needs a value for each item. Value i goes to the edit state first and then
        // to the bar of the same gage, in the column that `item.panel` names.
        for (size_t i = 0; i < kMakeupItems.size(); ++i) {
            const MakeupItem& item = kMakeupItems[i];
            sample->items[i].writeTo(_ed, *item.gage);
            panel<MakeupColumn>(item.panel).set_spBar(*item.gage, sample->items[i]);
        }
    }
    _spMenuBottomMakeupColorPanel.updateColorListActivate();
    _spMenuBottomMakeupShapePanel.updateShapeListActivate();
    // The reset comes before the mark, so that marking the sample is the last thing done to this
    // panel.
    _spMenuBottomMakeupSamples.resetParameters();
    _spMenuBottomMakeupSamples.activate(makeupSampleName);
}

// The table picks the panels: the nine rows directly under PMenuBottomSimulation match, while
// PMenuBottomSimulationFaceChangeSelectModel, one level deeper, does not. A new row with this
// parent joins the reset by itself, but its class must derive from `SimulationPanel` or the cast
// throws.
void PMenuBottomContena::resetParameters4Simulation() {
    for (const PanelRow& row : kPanels) {
        if (row.parent == Name::PMenuBottomSimulation) panel<SimulationPanel>(row.name).resetParameters();
    }
    panel<ButtonRow>(Name::PMenuBottomSimulation).resetPositions();
}

// Covers the samples, the three columns of bars and both pickers. The button row PMenuBottomMakeup
// is left alone, unlike the button row in the simulation reset.
void PMenuBottomContena::resetParameters4Makeup() {
    _spMenuBottomMakeupSamples.resetParameters();
    for (const Name column : kMakeupColumns) panel<MakeupColumn>(column).resetParameters();
    resetClickedActivate({});
    _spMenuBottomMakeupColorPanel.resetPositions();
    _spMenuBottomMakeupShapePanel.resetPositions();
}

void PMenuBottomContena::resetParameters4Expressions() {
    panel<ButtonRow>(Name::PMenuBottomExpressions).resetPositions();
}

// Glasses, Beard and Variety match by their parent. Another row under PMenuBottomAccessories would
// have to be a `PMenuBottomAccessoriesRow` too.
void PMenuBottomContena::resetParameters4Accessories() {
    for (const PanelRow& row : kPanels) {
        if (row.parent == Name::PMenuBottomAccessories) panel<PMenuBottomAccessoriesRow>(row.name).reset();
    }
}

void PMenuBottomContena::resetParameters4FaceChange() {
    _spMenuBottomSimulationFaceChange.setParametersDefault();
}

void PMenuBottomContena::resetParameters4MakeupFaceSkinBeauty() {
    _spMenuBottomMakeupFace.resetParameters4SkinBeauty();
}

void PMenuBottomContena::resetClickedActivate(std::string_view cat) {
    _spMenuBottomMakeupColorPanel.resetClickedActivate(cat);
    _spMenuBottomMakeupShapePanel.resetClickedActivate(cat);
}

}  // namespace vizlume
