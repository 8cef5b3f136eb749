/*
 * Builds the full list of event names the hub accepts, from fixed names, the icon buttons and the
 * announced sliders. Button names contain labels in the current language, so `Lang` must be filled
 * before the list is built, and a sender must make its name with `buttonEvent` from the same
 * label. `ED` turns the list into signals once, in its constructor; a name missing here is dropped
 * when sent.
 */
#include "app/common/HubList.h"

#include "app/common/Gages.h"
#include "app/common/Lang.h"
#include "platform/Strings.h"

namespace vizlume {
namespace {

// The category keeps equal labels in different menus apart: a "Camera" label under Model and one
// under Top give different names.
struct ButtonCategory {
    std::string_view name;
    // Views into `Lang`, valid only while its texts stay unchanged; `hubList` copies them into
    // strings before it returns.
    std::vector<std::string_view> labels;
};

// A function, not a constant, because the labels are known only after the language has been
// loaded.
std::vector<ButtonCategory> buttonCategories() {
    return {
        {"Base",
         {Lang.strIconMenuModel, Lang.strIconMenuSimulation, Lang.strIconMenuMakeup, Lang.strIconMenuExpressions,
          Lang.strIconMenuAccessories}},
        {"Model", {Lang.strIconMenuModelPhoto, Lang.strIconMenuModelCamera, Lang.strIconMenuModelHistory}},
        {"Simulation",
         {Lang.strIconMenuSimulationRace, Lang.strIconMenuSimulationGoldenRatio, Lang.strIconMenuSimulationAging,
          Lang.strIconMenuSimulationFaceChange, Lang.strIconMenuSimulationFaceChangeExchangeFace,
          Lang.strIconMenuSimulationFaceChangeModelPhoto, Lang.strIconMenuSimulationFaceChangeModelCamera,
          Lang.strIconMenuSimulationFaceChangeModelHistory, Lang.strIconMenuSimulationSurgeryEyes,
          Lang.strIconMenuSimulationSurgeryLips, Lang.strIconMenuSimulationSurgeryNose,
          Lang.strIconMenuSimulationSurgeryFace, Lang.strIconMenuSimulationSurgeryEyebrow}},
        {"Makeup",
         {Lang.strIconMenuMakeupSampleMakeup, Lang.strIconMenuMakeupFaceMakeup, Lang.strIconMenuMakeupEyesMakeup,
          Lang.strIconMenuMakeupLipsMakeup, Lang.strMakeupSamplesNone, Lang.strMakeupSamplesCool,
          Lang.strMakeupSamplesBusiness, Lang.strMakeupSamplesDate, Lang.strMakeupSamplesParty,
          Lang.strMakeupSamplesOld, Lang.strMakeupSamplesPop, Lang.strMakeupSamplesRock, Lang.strMakeupSamplesGal}},
        {"Expressions", {Lang.strIconMenuExpressionsJoy,        Lang.strIconMenuExpressionsJoy2,
                         Lang.strIconMenuExpressionsAngry,      Lang.strIconMenuExpressionsAngry2,
                         Lang.strIconMenuExpressionsCrying,     Lang.strIconMenuExpressionsCrying2,
                         Lang.strIconMenuExpressionsDisgust,    Lang.strIconMenuExpressionsDisgust2,
                         Lang.strIconMenuExpressionsDrowsiness, Lang.strIconMenuExpressionsDrowsiness2,
                         Lang.strIconMenuExpressionsFear,       Lang.strIconMenuExpressionsFear2,
                         Lang.strIconMenuExpressionsLaugh,      Lang.strIconMenuExpressionsPain,
                         Lang.strIconMenuExpressionsPain2,      Lang.strIconMenuExpressionsSurprise,
                         Lang.strIconMenuExpressionsSurprise2,  Lang.strIconMenuExpressionsSmile,
                         Lang.strIconMenuExpressionsSmileOpen,  Lang.strIconMenuExpressionsShy,
                         Lang.strIconMenuExpressionsWink,       Lang.strIconMenuExpressionsSpeak,
                         Lang.strIconMenuExpressionsKiss,       Lang.strIconMenuExpressionsSadness,
                         Lang.strIconMenuExpressionsScream,     Lang.strIconMenuExpressionsYes,
                         Lang.strIconMenuExpressionsNo}},
        {"Accessories",
         {Lang.strIconMenuAccessoriesGlasses, Lang.strIconMenuAccessoriesBeard, Lang.strIconMenuAccessoriesVariety}},
        {"Top", {Lang.strIconMenuTopMotion, Lang.strIconMenuTopCamera, Lang.strIconMenuTopReset}},
        {"Share",
         {Lang.strIconMenuShareSave, Lang.strIconMenuShareFacebook, Lang.strIconMenuShareTwitter,
          Lang.strIconMenuShareWeibo, Lang.strIconMenuShareEmail, Lang.strIconMenuShareOthers}},
    };
}

}  // namespace

std::vector<std::string> hubList() {
    // The two Compare names hold a translated label but no category, as they report press and
    // release rather than a tap.
    std::vector<std::string> names{
        "Error_InternalError",
        "Error_NetworkError",
        "Error_CameraNotAvailable",
        "MouseDown_ButtonIcon_" + Lang.strIconMenuTopCompare,
        "MouseUp_ButtonIcon_" + Lang.strIconMenuTopCompare,
        "Clicked_RecentHistoryModel",
        "Clicked_ColorList",
        "Clicked_ShapeList",
        "Deactivate_ListPanel_EyeLashes",
        "Deactivate_ListPanel_EyeBrows",
        "Finished_Load_Model",
        "Finished_Load_ModelFaceChange",
        "Exe_LoadAccessories",
        "Exe_HideMessageAnalysing",
        "Exe_HideAdMob",
    };
    for (const ButtonCategory& category : buttonCategories()) {
        // Equal labels within one category would give equal names, which share one signal in the
        // hub's map.
        for (const std::string_view label : category.labels) names.push_back(buttonEvent(category.name, label));
    }

    // The other sliders need no event: the stage reads their fields on every frame.
    std::vector<const Gage*> announced{&gageBarNameSimulationAging, &gageBarNameSimulationChangeFace};
    // Makes eighteen gages in all: the two above, fourteen makeup items and two painted ones.
    announced.insert(announced.end(), kMakeupGages.begin(), kMakeupGages.end());
    announced.insert(announced.end(), kPaintedGages.begin(), kPaintedGages.end());
    for (const Gage* gage : announced) {
        names.push_back(concat("Changed_Gage_", gage->name));
        // Lip gloss has a colour button event but no colour field, so it is let in by address.
        // Thirteen gages pass; skin beauty and the four simulation sliders do not.
        if (gage->color || gage == &gageBarNameMakeupLipGloss)
            names.push_back(concat("Clicked_ColorButton_", gage->name));
        // Only lashes and brows pass, which brings the slider names to 18 + 13 + 2 = 33.
        if (gage->shape) names.push_back(concat("Clicked_ShapeButton_", gage->name));
    }
    return names;
}

std::string buttonEvent(std::string_view category, std::string_view label) {
    // Category "Model" with a label "Photo" gives "Clicked_ButtonIcon_ModelPhoto"; nothing is put
    // between the two.
    return concat("Clicked_ButtonIcon_", category, label);
}

}  // namespace vizlume
