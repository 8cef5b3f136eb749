#include "platform/ImageCodecs.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

constexpr int kFastPngQuality = 85;  // Qt maps it to zlib's level 1.
constexpr int kJpegQuality = 93;
/// A progressive JPEG is held whole while it is decoded, however far it is reduced. This is above any camera's size.
constexpr qint64 kMaxJpegPixels = 1 << 28;
/// A block of 8 x 8 pixels takes at least one bit.
constexpr qint64 kMaxJpegPixelsPerByte = 512;

/// Qt's own complaints would stand on standard error beside the line that the caller writes.
void silenceDecoders() {
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
}
Q_CONSTRUCTOR_FUNCTION(silenceDecoders)

/// libpng cannot be silenced, so it is not shown a file that is cut short.
bool isWholePng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != bytes.npos;
}

/// Reads only our two formats, so that outside input never reaches another of Qt's decoders.
class Reader : public QImageReader {
public:
    explicit Reader(std::string_view bytes) {
        _buffer.setData(viewOf(bytes));
        _buffer.open(QIODevice::ReadOnly);
        setAutoDetectImageFormat(false);
        const bool isJpeg = bytes.starts_with("\xFF\xD8");
        if (!isJpeg && !isWholePng(bytes)) return;  // Without a device every reading fails quietly.
        setDevice(&_buffer);
        setFormat(isJpeg ? "jpeg" : "png");
    }
    ~Reader() { setDevice(nullptr); }

    Result<Bitmap> decode() {
        if (format() == "jpeg" && declaresTooMuch()) return Failure{"the picture declares too many pixels"};
        Bitmap bitmap = toBitmap(read());
        if (bitmap.empty()) return Failure{"not a readable PNG or JPEG picture"};
        return bitmap;
    }

private:
    bool declaresTooMuch() const {
        const QSize declared = size();
        return qint64{declared.width()} * declared.height() >
               std::min(kMaxJpegPixels, kMaxJpegPixelsPerByte * _buffer.size());
    }

    QBuffer _buffer;
};

int longerSideOf(QSize size) {
    return std::max(size.width(), size.height());
}

std::string encode(const Bitmap& bitmap, const char* format, int quality) {
    QImage image = viewOf(bitmap);
    if (std::ranges::all_of(bitmap.pixels(), [](Pixel pixel) { return alphaOf(pixel) == 255; })) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

}  // namespace

Result<Bitmap> decodeImage(std::string_view bytes, int maxSide) {
    Reader reader(bytes);
    if (longerSideOf(reader.size()) > maxSide) return Failure{"the picture is too large"};
    return reader.decode();
}

Result<Bitmap> decodeImageReduced(std::string_view bytes, int longerSide) {
    Reader reader(bytes);
    const QSize stored = reader.size();
    if (longerSideOf(stored) > longerSide) {
        const auto reduced = [&](qint64 side) { return std::max<int>(1, side * longerSide / longerSideOf(stored)); };
        reader.setScaledSize({reduced(stored.width()), reduced(stored.height())});
    }
    return reader.decode();
}

int readOrientation(std::string_view bytes) {
    switch (Reader(bytes).transformation()) {
        case QImageIOHandler::TransformationMirror: return 2;
        case QImageIOHandler::TransformationRotate180: return 3;
        case QImageIOHandler::TransformationFlip: return 4;
        case QImageIOHandler::TransformationFlipAndRotate90: return 5;
        case QImageIOHandler::TransformationRotate90: return 6;
        case QImageIOHandler::TransformationMirrorAndRotate90: return 7;
        case QImageIOHandler::TransformationRotate270: return 8;
        default: return 1;
    }
}

std::string encodePng(const Bitmap& bitmap) {
    return encode(bitmap, "PNG", kFastPngQuality);
}

std::string encodeJpeg(const Bitmap& bitmap) {
    return encode(bitmap, "JPEG", kJpegQuality);
}

}  // namespace vizlume
