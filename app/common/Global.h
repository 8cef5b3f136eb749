#pragma once

#include <string>
#include <string_view>

#include "platform/Artwork.h"
#include "platform/Bitmap.h"

namespace vizlume {

/// The state that the whole app shares, and its constants. The start-up writes the facts before any screen is built.
struct GlobalState {
    // The visible area: the whole screen, in stage units.
    double scaleApplicationDisplay = 1;  ///< stage units per device pixel
    int stageWidth = 0;
    int stageHeight = 0;
    int stageStartX = 0;  ///< never positive
    int stageStartY = 0;  ///< never positive
    int statusBarHeight = 0;

    // Device and language.
    std::string manufacturer;
    std::string os;
    std::string appVersion;
    std::string deviceLanguage;
    std::string lang;  ///< the code of the chosen language table
    std::string_view font = fontDefault;
    /// The documents directory on iOS, the application's storage elsewhere.
    std::string dirSharedObject;
    std::string dirModels;
    std::string myDomain;  ///< the root address of the services, ending in "/"

    // These change during the run.
    bool flg_analytics = false;             ///< the analytics tracker exists
    std::string selectedRecentHistoryPath;  ///< the picked set's photo file, without ".png"
    std::string imgCache;                   ///< the cache token of the latest accessory list
    Bitmap bmdIconYourFace;
    Bitmap bmdIconFaceChange;
    std::string lastPickedColorListName;    ///< a gage name
    std::string lastPickedShapeListName;    ///< a gage name
    std::string lastPickedExpressionsName;  ///< a label in the current language
    std::string lastPickedMouthVowelName;
    bool isFixMode = false;        ///< the head turns toward the look-at point
    bool isFixAbsolutely = false;  ///< face motion is stopped
    bool isCompareFlag = false;    ///< Compare is held

    static constexpr std::string_view myDir = "ap4vizlume/";
    static constexpr std::string_view fontDefault = kFontSans;
    static constexpr int adHeight = 160;
    static constexpr int normalFlameRate = 24;
    static constexpr int faceMotionFlameRate = normalFlameRate;
    static constexpr int IMGLENMAX = 800;      ///< the longer side of the mini image
    static constexpr int IMGORGLENMAX = 1600;  ///< the longer side of the prepared photo
    static constexpr int valGageSimulationFaceChangeDone = 50;

    static constexpr Rgb valPickedColorFoundationInit = 0xFDD9C9;
    static constexpr Rgb valPickedColorBlushInit = 0xDB3D7A;
    static constexpr Rgb valPickedColorHighlightInit = 0xF6EFE9;
    static constexpr Rgb valPickedColorContourInit = 0xDA9574;
    static constexpr Rgb valPickedColorEyeShadowBaseInit = 0x7BE0DC;
    static constexpr Rgb valPickedColorEyeShadowPointInit = 0xB23962;
    static constexpr Rgb valPickedColorEyeShadowUnderInit = 0x6C4852;
    static constexpr Rgb valPickedColorEyeLinerInit = 0x363531;
    static constexpr Rgb valPickedColorEyeLashesInit = 0x000000;
    static constexpr Rgb valPickedColorEyeBrowsInit = 0x552620;
    static constexpr Rgb valPickedColorLipstickInit = 0xCC0001;
    static constexpr Rgb valPickedColorLiplinerInit = 0xCC0001;
    static constexpr int valPickedShapeIdxEyeLashesInit = 0;
    static constexpr int valPickedShapeIdxEyeBrowsInit = 0;

    static constexpr Rgb bottomMenuStartColor = 0xF3EAE9;
    static constexpr Rgb bottomMenuEndColor = 0xD0C8C8;
    static constexpr Rgb bottomMenuFontColor = 0x000000;
    static constexpr Rgb bottomMenuLabelFontColor = 0x666666;
    static constexpr double iconAlphaNormal = 0.8;
    static constexpr double iconAlphaActive = 0.8;

    /// From the top-left corner of the root panel.
    Rect visibleArea() const { return {0, 0, double(stageWidth), double(stageHeight)}; }
    /// The address of one of the services' scripts.
    std::string scriptUrl(std::string_view script) const { return myDomain + std::string(myDir) + std::string(script); }
};

inline GlobalState Global;

}  // namespace vizlume
