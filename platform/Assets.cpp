/*
 * Reads embedded files through Qt's resource system, as raw bytes in place or decoded into a
 * bitmap; a missing name or undecodable data ends the program.
 */
#include "platform/Assets.h"

#include <QResource>

#include "platform/ImageCodecs.h"
#include "platform/qt/Conversions.h"

namespace vizlume {

std::string_view readAsset(std::string_view name) {
    const QResource resource("/assets/" + toQt(name));
    if (!resource.isValid()) qFatal("%s is not embedded", qUtf8Printable(toQt(name)));
    // The bytes come as stored: QResource does not unpack a compressed entry here.
    return {reinterpret_cast<const char*>(resource.data()), static_cast<size_t>(resource.size())};
}

Bitmap loadBitmap(std::string_view name) {
    const Result<Bitmap> bitmap = decodeImage(readAsset(name));
    if (!bitmap) qFatal("%s is no picture", qUtf8Printable(toQt(name)));
    return *bitmap;
}

}  // namespace vizlume
