/*
 * Registers a handler on the hub for each menu event and turns it into calls on the stage, the
 * menus and the overlay. Event names are built from the label texts at construction, so `Lang`
 * must be filled before, and sender and receiver must use the same text. The screens are looked up
 * through `_screens` only when an event arrives, which is why they may still be missing when the
 * routes are made. The handlers capture `this`, so the object must live as long as events can
 * come.
 */
#include "app/frame/HubRoutes.h"

#include "app/common/HubList.h"
#include "geometry/GetBaseModel.h"
#include "menus/PMenuBottomContena.h"
#include "menus/PMenuTop.h"
#include "menus/controls/MakeupShapes.h"
#include "menus/panels/ExpressionIcons.h"
#include "menus/panels/MakeupSamples.h"
#include "platform/Strings.h"
#include "stage/PSim.h"

namespace vizlume {
namespace {

using Menus = PMenuBottomContena;

// The label is a member pointer and not a text, because the table is a compile-time constant while
// `Lang` is filled at run time.
struct Navigation {
    std::string_view category;
    LangId label;
    void (Menus::*open)();
};

// Each row opens one menu and does nothing else; a button that needs more gets a route of its own.
// The handlers keep references to these rows, so the table must stay in static storage.
constexpr Navigation kNavigation[]{
    {"Base", &LangTexts::strIconMenuModel, &Menus::showMenuModel},
    {"Base", &LangTexts::strIconMenuSimulation, &Menus::showMenuSimulation},
    {"Base", &LangTexts::strIconMenuMakeup, &Menus::showMenuMakeup},
    {"Base", &LangTexts::strIconMenuExpressions, &Menus::showMenuExpressions},
    {"Base", &LangTexts::strIconMenuAccessories, &Menus::showMenuAccessories},
    {"Simulation", &LangTexts::strIconMenuSimulationRace, &Menus::showMenuSimulationRace},
    {"Simulation", &LangTexts::strIconMenuSimulationGoldenRatio, &Menus::showMenuSimulationGoldenRatio},
    {"Simulation", &LangTexts::strIconMenuSimulationAging, &Menus::showMenuSimulationAging},
    {"Simulation", &LangTexts::strIconMenuSimulationSurgeryEyes, &Menus::showMenuSimulationSurgeryEyes},
    {"Simulation", &LangTexts::strIconMenuSimulationSurgeryLips, &Menus::showMenuSimulationSurgeryMouth},
    {"Simulation", &LangTexts::strIconMenuSimulationSurgeryNose, &Menus::showMenuSimulationSurgeryNose},
    {"Simulation", &LangTexts::strIconMenuSimulationSurgeryFace, &Menus::showMenuSimulationSurgeryFace},
    {"Simulation", &LangTexts::strIconMenuSimulationSurgeryEyebrow, &Menus::showMenuSimulationSurgeryBrow},
    {"Simulation", &LangTexts::strIconMenuSimulationFaceChangeExchangeFace,
     &Menus::showMenuSimulationFaceChangeSelectModel},
    {"Makeup", &LangTexts::strIconMenuMakeupSampleMakeup, &Menus::showMenuMakeupSamples},
    {"Makeup", &LangTexts::strIconMenuMakeupFaceMakeup, &Menus::showMenuMakeupFace},
    {"Makeup", &LangTexts::strIconMenuMakeupEyesMakeup, &Menus::showMenuMakeupEyes},
    {"Makeup", &LangTexts::strIconMenuMakeupLipsMakeup, &Menus::showMenuMakeupLips},
    {"Accessories", &LangTexts::strIconMenuAccessoriesGlasses, &Menus::showMenuAccessoriesGlasses},
    {"Accessories", &LangTexts::strIconMenuAccessoriesBeard, &Menus::showMenuAccessoriesBeard},
    {"Accessories", &LangTexts::strIconMenuAccessoriesVariety, &Menus::showMenuAccessoriesVariety},
};

std::string changeEvent(const Gage& gage) {
    return concat("Changed_Gage_", gage.name);
}

}  // namespace

HubRoutes::HubRoutes(ED& ed, const Screens& screens) : _ed(ed), _screens(screens) {
    routeNavigation();
    routeSimulation();
    routeMakeup();
    routeExpressions();
    routeAccessories();
    routeTopMenu();
    on("Finished_Load_Model", [this] { func_Finished_Load_Model(); });
    on("Finished_Load_ModelFaceChange", [this] { func_Finished_Load_ModelFaceChange(); });
}

// Adds the leading underscore of the hub's names, so callers pass the name without it:
// "Clicked_ColorList" listens for "_Clicked_ColorList".
void HubRoutes::on(std::string_view event, std::function<void()> handler) {
    _ed.addEventListener(concat("_", event), std::move(handler));
}

void HubRoutes::routeNavigation() {
    for (const Navigation& route : kNavigation) {
        on(buttonEvent(route.category, Lang.*route.label), [this, &route] { (menus().*route.open)(); });
    }
    // This button is not in the table because its first click must also load a partner face.
    on(buttonEvent("Simulation", Lang.strIconMenuSimulationFaceChange), [this] { openFaceSwap(); });
}

void HubRoutes::routeSimulation() {
    on(changeEvent(gageBarNameSimulationAging), [this] { stage().changeAgingOldMaskTransparent(); });
    on(changeEvent(gageBarNameSimulationChangeFace), [this] {
        menus().resetParameters4MakeupFaceSkinBeauty();
        stage().changeFaceChangeTransparent();
    });
    // The gage pointer is captured by value, since the loop variable is gone when the event comes.
    for (const Gage* gage : kPaintedGages) on(changeEvent(*gage), [this, gage] { stage().changeMakeup(gage->name); });
}

void HubRoutes::routeMakeup() {
    // The handler refers to the sample itself, so the samples must stay in place for the rest of
    // the run. The label is looked up again on each click.
    for (const MakeupSample& sample : makeupSamples()) {
        on(buttonEvent("Makeup", Lang.*sample.label), [this, &sample] { menus().updateMakeupBar(Lang.*sample.label); });
    }
    for (const MakeupItem& item : kMakeupItems) {
        const std::string_view gageName = item.gage->name;
        on(changeEvent(*item.gage), [=, this] { stage().changeMakeup(gageName); });
        // Only gages that have a colour or a shape get the matching button route; the slider route
        // above is made for every item.
        if (item.gage->color) {
            on(concat("Clicked_ColorButton_", gageName), [=, this] { menus().showMenuMakeupColorPanel(gageName); });
        }
        if (item.gage->shape) {
            on(concat("Clicked_ShapeButton_", gageName), [=, this] { menus().showMenuMakeupShapePanel(gageName); });
            on(makeupShapes(*item.gage).deactivateEvent,
               [this, &item] { menus().resetClickedActivate(Lang.*item.title); });
        }
    }
    // One event serves every colour list, so it does not say which gage was meant. That name is
    // read from `Global` when the event comes, and the menus are updated before the stage
    // repaints. The shape list below works the same way.
    on("Clicked_ColorList", [this] {
        menus().updateColors();
        stage().changeMakeup(Global.lastPickedColorListName);
    });
    on("Clicked_ShapeList", [this] {
        menus().updateShapes();
        stage().changeMakeup(Global.lastPickedShapeListName);
    });
}

void HubRoutes::routeExpressions() {
    for (const Icon& icon : kExpressionIcons) {
        on(buttonEvent("Expressions", Lang.*icon.label), [this, &icon] { playExpression(Lang.*icon.label); });
    }
}

void HubRoutes::routeAccessories() {
    // The overlay is made visible separately, because choosing a message does not show it. This
    // handler does not hide it again either; that is left to `Exe_HideMessageAnalysing`.
    on("Exe_LoadAccessories", [this] {
        overlay().setVisible(true);
        overlay().messageDownloading();
        stage().loadAccessories(_ed.curAccessoriesFilename);
    });
    on("Exe_HideMessageAnalysing", [this] { overlay().hideImage(); });
}

void HubRoutes::routeTopMenu() {
    on(buttonEvent("Top", Lang.strIconMenuTopMotion), [this] { switchMotion(); });
    on(buttonEvent("Top", Lang.strIconMenuTopReset), [this] { resetEverything(); });
    // Press and release run the same call, so the handler does not tell them apart. These names
    // carry no category and are therefore not built with `buttonEvent`.
    for (const std::string_view edge : {"MouseDown_ButtonIcon_", "MouseUp_ButtonIcon_"}) {
        on(concat(edge, Lang.strIconMenuTopCompare), [this] { stage().changeMakeup(""); });
    }
}

void HubRoutes::openFaceSwap() {
    menus().showMenuSimulationFaceChange();
    // The flag turns false before the load starts, so a second opening, even one caused during the
    // load, cannot load "model02" again. It never turns true again, and a partner chosen later is
    // thus not overwritten by the default.
    if (std::exchange(_isInitialClicked_ButtonIcon_SimulationFaceChange, false)) {
        stage().setSimulationFaceChange(*GetBaseModel::getIMG("model02"), 1, *GetBaseModel::getXML("model02"));
    }
}

// The label is both the stored name and the key, so two expressions must not share a text in any
// language. Speaking returns early and sets no frames; the wink sets its frames like the others
// and then switches on its extra mode.
void HubRoutes::playExpression(const std::string& label) {
    Global.lastPickedExpressionsName = label;
    if (label == Lang.strIconMenuExpressionsSpeak) return stage().setSpeakMode();
    stage().setIteratorExpressions(framesOf(label));
    if (label == Lang.strIconMenuExpressionsWink) stage().setWink();
}

void HubRoutes::switchMotion() {
    PMenuTop& top = *_screens.spMenuTop;
    // The status is read before the icon handles the click, so the stage acts on the state from
    // before the click.
    top.getStatusIconMotion() ? stage().startFaceMotion() : stage().stopFaceMotion();
    top.clicedIconMotion();
}

// The overlay takes every touch while it is visible, so each way out of this method must reach
// `hideImage`.
void HubRoutes::resetEverything() {
    overlay().setVisible(true);
    overlay().messagePleaseWait();
    menus().resetParameters4Simulation();
    menus().resetParameters4Makeup();
    menus().resetParameters4Accessories();
    menus().resetParameters4Expressions();
    overlay().hideImage();
}

// Runs after a new model face is in the stage. The swap mask is remade first, then the controls
// are reset, and the overlay goes last, so that touches stay blocked until the controls match the
// new face.
void HubRoutes::func_Finished_Load_Model() {
    stage().makeSimulationFaceChangeMask();
    menus().updateIconMenuSimulationFaceChange(true);
    menus().resetParameters4Simulation();
    menus().resetParameters4Makeup();
    menus().resetParameters4Expressions();
    menus().resetParameters4Accessories();
    overlay().hideImage();
}

void HubRoutes::func_Finished_Load_ModelFaceChange() {
    // The gage value is set before the reset, so whatever the reset sets off already sees it.
    _ed.valGageSimulationFaceChange = Global.valGageSimulationFaceChangeDone;
    menus().resetParameters4FaceChange();
    // Letting go of the photo too keeps it from showing behind a later message.
    overlay().hideImage();
    menus().updateIconMenuSimulationFaceChange(false);
    menus().showMenuSimulationFaceChangeAndHideSelectModel();
}

}  // namespace vizlume
