/*
 * Connects the output buttons and the error events to the preview, the share targets and the
 * alerts. Event names are built from `Lang` here, while the screens are looked up at each event.
 */
#include "app/frame/OutputRoutes.h"

#include "app/common/Alert.h"
#include "app/common/HubList.h"
#include "output/AdMobExe.h"
#include "output/PSavedImage.h"
#include "output/ShareTargets.h"
#include "stage/PSim.h"

namespace vizlume {

void routeOutput(ED& ed, const Screens& screens) {
    ed.addEventListener("_" + buttonEvent("Top", Lang.strIconMenuTopCamera), [&screens] {
        const Bitmap picture = screens.spSim->getImage();
        // Without a picture the preview stays closed.
        if (picture.empty()) return;
        screens.spSavedImage->setVisible(true);
        screens.spSavedImage->showSavedImage(picture);
    });

    ed.addEventListener("_" + buttonEvent("Share", Lang.strIconMenuShareSave),
                        [&screens] { screens.spSavedImage->saveToCameraRoll(); });
    // The handler refers to the table entry, not to the loop variable, so it stays valid after the
    // loop. The picture with the logo is fetched at each click, so it matches the current preview.
    for (const ShareTarget& target : kShareTargets) {
        ed.addEventListener("_" + buttonEvent("Share", Lang.*target.icon.label),
                            [&] { shareTo(target, ed.host(), screens.spSavedImage->getBitmapDataWithLogo()); });
    }

    ed.addEventListener("_Error_InternalError",
                        [&ed] { showAlert(ed.host(), Lang.titleInternalError, Lang.txtInternalError); });
    ed.addEventListener("_Error_NetworkError",
                        [&ed] { showAlert(ed.host(), Lang.titleNetworkError, Lang.txtNetworkError); });

    // Takes down the banner and also clears its flag, so later readers of the flag find it off.
    ed.addEventListener("_Exe_HideAdMob", [&screens] {
        screens.spAdMobExe->destroyAd();
        screens.spAdMobExe->_flg_show_ad = false;
    });
}

}  // namespace vizlume
