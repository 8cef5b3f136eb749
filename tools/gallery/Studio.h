#pragma once

#include <string>

#include "stage/PSim.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/ContactSheet.h"

namespace vizlume {

/// The part of the face that a sheet's pictures show.
struct Framing {
    int vertex;       ///< in the middle, where it is at rest
    Point size;       ///< in face lengths
    int pixelWidth;   ///< of a picture
    double zoom = 0;  ///< when above 0, picture pixels per photo pixel, in place of `pixelWidth`
};

constexpr Framing kWholeHead{kUpperNose, {1.5, 2}, 490};
constexpr Framing kFaceOnly{kLowerNose, {1.15, 1.55}, 490};
constexpr Framing kEyes{kNoseBridge, {1.05, 0.5}, 990};
constexpr Framing kNose{kLowerNose, {0.7, 0.7}, 460};
constexpr Framing kMouth{kLowerLipSeam, {0.7, 0.65}, 490};
constexpr Framing kCloseEyes{kNoseBridge, {0.95, 0.26}, 0, 4};
constexpr Framing kCloseMouth{kLowerLipSeam, {0.46, 0.3}, 0, 4};

/// Poses the app's real stage and takes pictures of it for one sheet. The sitting begins with the head held still.
class Studio {
public:
    /// The driver must outlive it.
    Studio(Driver& driver, Framing framing);

    Driver& driver() { return _driver; }
    ED& ed() { return _driver.ed(); }
    PSim& stage() { return _stage; }

    /// Lets time pass until the stage has drawn this many frames.
    void drawFrames(int count = 1) { _driver.drawFrames(count); }
    /// Moves a finger to this fraction of the visible area, and goes on by one frame.
    void pointAt(Point fraction);

    /// Adds the frame that the stage drew last to the sheet.
    void shoot(std::string label);
    /// Draws one frame first.
    void shootNext(std::string label);

    const ContactSheet& sheet() const { return _sheet; }

private:
    Driver& _driver;
    PSim& _stage;
    Framing _framing;
    ContactSheet _sheet;
};

}  // namespace vizlume
