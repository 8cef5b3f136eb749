#pragma once

#include "intake/PictureIntake.h"

namespace vizlume {

/// Brings a picture in from the photo library.
class PSelectModelAlbum : public PictureIntake {
public:
    explicit PSelectModelAlbum(ED& ed) : PictureIntake(ed, ed.host().photoLibrary().picker(), "@PSelectModelAlbum") {}

    /// Opens the picker, unless it is open.
    void browse();

private:
    void openPicker();
    void onMediaSelect();
    void onMediaError(const Failure& failure);
    void onComp_rTimer();

    bool _flg_browsing = false;
    Subscription _picker;
    Subscription _rTimer;
};

}  // namespace vizlume
