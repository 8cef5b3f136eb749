/*
 * Measures a photo once, so that each pose can be drawn from the results. The constructor runs the
 * borrowed builder over the landmarks and takes over its vertices, angles and texture coordinates.
 * The eye parts, face length, depth, skin luminance and held brows are then worked out from the
 * shape at rest, so that has to be filled in first.
 */
#include "stage/FaceModel.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "stage/TrimImage.h"

namespace vizlume {
namespace {

/// The luminance of the cheeks' mean colour, from 0 to 255.
int getAverageBrightnessAtSkin(const Bitmap& photo, const FacePose& rest) {
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const Side side : kSides) {
        for (const int vertex : kCheek) {
            const Point at = rest.point(onSide(side, vertex));
            const int x = toInt(at.x);
            const int y = toInt(at.y);
            if (x >= photo.width() || y >= photo.height()) continue;  // counts as black
            const Pixel pixel = photo.pixel(x, y);
            // The colours are taken as premultiplied by alpha, so adding the missing share of
            // white lays the pixel over white; a fully transparent one counts as white.
            const Pixel overWhite = pixel + scalePixel(kWhite, 255 - alphaOf(pixel));
            red += redOf(overWhite);
            green += greenOf(overWhite);
            blue += blueOf(overWhite);
        }
    }
    constexpr int kSamples = 2 * kCheek.size();
    return toInt(0.298912 * (red / kSamples) + 0.586611 * (green / kSamples) + 0.114478 * (blue / kSamples));
}

/// A figure that is cut out has no straight edges to keep, and may move over the whole bitmap.
PixelRect frameOf(const Bitmap& photo) {
    const PixelRect content = TrimImage::contentOf(photo);
    // The top-left pixel of the content decides: where it is transparent, the content does not
    // fill its own rectangle.
    return photo.pixel(content.x, content.y) == kTransparent ? photo.rect() : content;
}

// y grows downwards, so an upright nose has its base at the larger y. A bridge 10 pixels to the
// right of the base and 100 above it gives atan(0.1), about 0.1 radians. Coinciding points would
// give 0 / 0.
double noseTilt(const LandmarkRecord& record) {
    const Point bridge = record.photoPoint(kLandmarkNoseBridge, 1);
    const Point base = record.photoPoint(kLandmarkNoseBase, 1);
    return bridge == base ? 0 : std::atan((bridge.x - base.x) / (base.y - bridge.y));
}

}  // namespace

// frameOf reads the member photo, not the argument, which has been moved from; this relies on
// photo being declared before frame.
FaceModel::FaceModel(Bitmap modelPhoto, double bmScale, const LandmarkRecord& record, CreateVertices& builder)
    : photo(std::move(modelPhoto)), frame(frameOf(photo)), angles(record.angles), tilt(noseTilt(record)) {
    builder.calcVertices(photo.width(), photo.height(), record, bmScale);
    rest = {builder.getVertices(), builder.getAngData()};
    uvtData = builder.getUvtData();
    browFree2d = builder.getVertices2d4EyeBrows();

    eyeShadow.calcVertices(rest.positions);
    eyeLashes.calcVertices(rest.positions);
    eyeBrows.calcVertices(rest.positions);
    eyeballs.calcVertices(rest.positions, photo.width(), photo.height());

    faceLength = std::max(1, toInt(rest.faceLength()));
    for (const int vertex : kAllVertices) zPosMax = std::max(zPosMax, rest.positions[3 * vertex + 2]);
    skinLuminance = getAverageBrightnessAtSkin(photo, rest);
    heldBrows = HeldBrows(photo, rest);
}

// The goal is read from uvtData, not from uvs, so earlier moves of `towards` do not matter. A u of
// 0.40 moved by a share of 0.25 towards 0.50 becomes 0.425.
void FaceModel::moveUvTowards(std::vector<double>& uvs, int vertex, int towards, double share) const {
    for (const int axis : {0, 1})
        uvs[2 * vertex + axis] = std::lerp(uvs[2 * vertex + axis], uvtData[2 * towards + axis], share);
}

}  // namespace vizlume
