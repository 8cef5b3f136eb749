#pragma once

namespace vizlume {

class AdMobExe;
class PHistoryModel;
class PMenuBottomContena;
class PMenuTop;
class PSavedImage;
class PSim;
class PWaitingAnalysing;

/// The screens, which the root panel owns. The routes are registered before the screens exist; no hub event is sent
/// until the start-up has filled in every pointer.
struct Screens {
    PSim* spSim = nullptr;
    PMenuTop* spMenuTop = nullptr;
    PMenuBottomContena* spMenuBottomContena = nullptr;
    PHistoryModel* spSelectModelHistory = nullptr;
    PSavedImage* spSavedImage = nullptr;
    PWaitingAnalysing* spWaitingAnalysing = nullptr;
    AdMobExe* spAdMobExe = nullptr;  ///< draws nothing itself, and belongs to `Main`
};

}  // namespace vizlume
