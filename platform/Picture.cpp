/*
 * Offers an SVG asset as artwork: the renderer reads it once, on construction, and each paint
 * draws it at its default size from the origin.
 */
#include <QSvgRenderer>

#include "platform/Artwork.h"
#include "platform/Assets.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

class Picture : public Artwork {
public:
    explicit Picture(std::string_view assetName) : _svg(viewOf(readAsset(assetName))) {
        // `qFatal` ends the program, so a picture that exists has a valid renderer.
        if (!_svg.isValid()) qFatal("%s is no SVG picture", qUtf8Printable(toQt(assetName)));
    }

    Rect bounds() const override {
        return {0, 0, double(_svg.defaultSize().width()), double(_svg.defaultSize().height())};
    }
    void paint(QPainter& painter) const override { _svg.render(&painter, toQt(bounds())); }

private:
    // `QSvgRenderer::render` is not const, but `paint` is.
    mutable QSvgRenderer _svg;
};

}  // namespace

std::shared_ptr<const Artwork> loadPicture(std::string_view assetName) {
    return std::make_shared<Picture>(assetName);
}

}  // namespace vizlume
