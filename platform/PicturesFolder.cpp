/*
 * Stores a picture by encoding it as JPEG and writing that to a new file, whose name holds the
 * local time to the second.
 */
#include "platform/PicturesFolder.h"

#include <QDateTime>

#include "platform/Files.h"
#include "platform/ImageCodecs.h"

namespace vizlume {

Result<> PicturesFolder::add(const Bitmap& picture) {
    const std::string jpeg = encodeJpeg(picture);
    // Nothing is written when the encoder yields no bytes.
    if (jpeg.empty()) return Failure{"there is no picture"};
    const QString stamp = QDateTime::fromMSecsSinceEpoch(_clock.wallTime()).toString("yyyyMMdd_HHmmss");
    const Result<std::string> written = writeNewFile(_directory + "/Vizlume_" + stamp.toStdString() + ".jpg", jpeg);
    if (!written) return written.failure();
    return {};
}

}  // namespace vizlume
