#include "output/Logo.h"

#include <cstdint>

#include "platform/Canvas.h"

namespace vizlume {
namespace {

constexpr int kInset = 30;
constexpr double kOpacity = 0.3;
/// Compared with the mean colour as one packed number, so it is the red that decides.
constexpr Rgb kLightAbove = 0x888888;

Rgb meanColor(const Bitmap& sample) {
    const auto mean = [&](auto channel) {
        std::int64_t sum = 0;
        for (const Pixel pixel : sample.pixels()) sum += channel(pixel);
        return static_cast<int>(sum / std::ssize(sample.pixels()));
    };
    return makeRgb(mean(redOf), mean(greenOf), mean(blueOf));
}

}  // namespace

Bitmap withLogo(const Bitmap& picture) {
    const auto black = loadPicture("icons/logo_black.svg");
    const auto white = loadPicture("icons/logo_white.svg");
    PixelRect place = black->bounds().united(white->bounds()).pixels();
    place.x = picture.width() - place.width - kInset;
    place.y = picture.height() - place.height - kInset;
    const Artwork& logo = meanColor(picture.cropped(place, kWhite)) > kLightAbove ? *black : *white;

    // By way of a bitmap, so that the logo's shapes do not show through each other.
    Bitmap mark(place.width, place.height);
    Canvas(mark).drawArtwork(logo);
    Bitmap saved = picture.cropped(picture.rect(), kWhite);
    Canvas canvas(saved);
    canvas.state.opacity = kOpacity;
    canvas.drawBitmap(mark, Matrix::translation(place.x, place.y));
    return saved;
}

}  // namespace vizlume
