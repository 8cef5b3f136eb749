/*
 * Fills a layer with one picture, as a bitmap or as SVG artwork.
 */
#include "platform/Image.h"

#include "platform/Assets.h"

namespace vizlume {

Image::Image(Bitmap bitmap) {
    setCached(true);
    drawing().drawBitmap(std::move(bitmap));
}

Image::Image(std::string_view assetName) : Image(assetName.ends_with(".svg") ? Bitmap() : loadBitmap(assetName)) {
    if (assetName.ends_with(".svg")) drawing().drawArtwork(loadPicture(assetName));
}

// `localBounds` leaves out the layer's own scale, so repeated calls do not compound.
void Image::setSize(double width, double height) {
    const Rect natural = localBounds();
    if (!natural.empty()) setScale(width / natural.width, height / natural.height);
}

}  // namespace vizlume
