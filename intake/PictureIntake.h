#pragma once

#include "app/common/ED.h"
#include "intake/PSelectModelCommon.h"

namespace vizlume {

/// What the photo library and the camera share: the way to a permitted source, and from its bytes to a prepared photo.
class PictureIntake {
public:
    /// A picture is ready. Whoever needs it later keeps a copy.
    Signal<const PSelectModelCommon&> complete;

protected:
    /// `reporter` is the source name in the reports to analytics.
    PictureIntake(ED& ed, PictureSource& source, std::string_view reporter)
        : _ed(ed), _source(source), _reporter(reporter) {}

    /// Reports a source that the device lacks.
    bool checkSupport();
    /// Calls `open` at once or when the user has given the permission; never if the user refuses.
    void whenPermitted(std::function<void()> open);
    void readExif(const std::string& bytes);

    ED& _ed;
    PictureSource& _source;
    const std::string_view _reporter;

private:
    void reportUnavailable(std::string_view details);

    Subscription _question;
};

}  // namespace vizlume
