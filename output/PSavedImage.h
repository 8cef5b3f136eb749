#pragma once

#include "app/common/ED.h"
#include "menus/DimmedScreen.h"

namespace vizlume {

/// The preview of the finished face with its logo, and the share row at its foot.
class PSavedImage : public DimmedScreen {
public:
    explicit PSavedImage(ED& ed);

    /// Builds the saved image from the stage's picture, which is not empty. The caller makes the preview visible.
    void showSavedImage(const Bitmap& picture);
    /// Adds the saved image to the photo library, unless a save is under way.
    void saveToCameraRoll();
    /// Empty once the preview has been closed.
    const Bitmap& getBitmapDataWithLogo() const { return _bmdSavedImage; }

private:
    void addToLibrary();
    void fadeSavedBadge(double from, double to, double duration, std::function<void()> done);

    ED& _ed;
    Layer& _preview;
    Layer& _shareRow;
    Layer& _savedBadge;
    Layer& _savingBadge;
    Bitmap _bmdSavedImage;
    bool _isStatusSaving = false;
    Subscription _step;  ///< the save's pause, then the badge's fades
};

}  // namespace vizlume
