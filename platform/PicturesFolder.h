#pragma once

#include "platform/Clock.h"
#include "platform/Services.h"

namespace vizlume {

/// A photo library that is a directory: each added picture becomes a JPEG file named by the time.
class PicturesFolder : public PhotoLibrary {
public:
    PicturesFolder(std::string directory, const Clock& clock, PictureSource& picker)
        : _directory(std::move(directory)), _clock(clock), _picker(picker) {}

    PictureSource& picker() override { return _picker; }
    Result<> add(const Bitmap& picture) override;

private:
    std::string _directory;
    const Clock& _clock;
    PictureSource& _picker;
};

}  // namespace vizlume
