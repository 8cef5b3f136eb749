/*
 * Shared pictures are written as JPEG files and then handed to outside programs: xdg-email for a
 * message, the desktop's own opener otherwise. Reports become JSON objects that pass through
 * append on their way to the file. The banner is a layer on the screen, to which a pointer is kept
 * from show to destroy. Trouble with sharing or reporting ends in a log line; the caller is not
 * told.
 */
#include "platform/desktop/DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/ImageCodecs.h"
#include "platform/Log.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

/// The band that the app leaves free at the top, in stage units.
constexpr double kBannerHeight = 160;

QString mailer() {
    return QStandardPaths::findExecutable("xdg-email");
}

}  // namespace

bool FileSharing::isServiceAvailable(std::string_view service) const {
    return service == "SMS" && !mailer().isEmpty();
}

void FileSharing::compose(std::string_view, const std::string& message, const Bitmap& picture) {
    const auto path = write(picture, "Vizlume.jpg");
    // The arguments go over as a list, without a shell, so quotes and blanks in the message need
    // no escaping.
    if (path && !QProcess::startDetached(mailer(), {"--utf8", "--body", toQt(message), "--attach", *path})) {
        logLine("xdg-email did not start");
    }
}

void FileSharing::share(const std::string&, const Bitmap& picture, const std::string& fileName) {
    const auto path = write(picture, fileName);
    if (path && !QDesktopServices::openUrl(QUrl::fromLocalFile(*path)))
        logLine("no program opens " + path->toStdString());
}

std::optional<QString> FileSharing::write(const Bitmap& picture, const std::string& fileName) const {
    const Result<std::string> path = writeNewFile(_directory + "/" + fileName, encodeJpeg(picture));
    if (path) return QFileInfo(toQt(*path)).absoluteFilePath();
    logLine("the picture cannot be shared: " + path.error());
    return std::nullopt;
}

void FileAnalytics::event(const std::string& category, const std::string& action,
                          const std::optional<std::string>& label, std::optional<int> value) {
    QJsonObject report{{"type", "event"}, {"category", toQt(category)}, {"action", toQt(action)}};
    // A missing label or value leaves its key out, so a value of 0 stays distinct from none.
    if (label) report["label"] = toQt(*label);
    if (value) report["value"] = *value;
    append(report);
}

void FileAnalytics::view(const std::string& name) {
    append({{"type", "view"}, {"name", toQt(name)}});
}

void FileAnalytics::exception(const std::string& description, bool fatal) {
    append({{"type", "exception"}, {"description", toQt(description)}, {"fatal", fatal}});
}

void FileAnalytics::append(QJsonObject report) const {
    report["property"] = toQt(_propertyId);
    QFile file(toQt(_path));
    // The compact form has no line breaks of its own, which keeps a report on one line.
    if (!file.open(QIODevice::Append) || file.write(QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n') < 0) {
        logLine(_path + " cannot be written");
    }
}

Result<> PictureBanner::show() {
    // A second show replaces the banner instead of stacking another on it.
    destroy();
    _shown = &_screen.add<Image>(_picture);
    const double screenWidth = _screen.pixelWidth() / _screen.toPixels().a;
    // The smaller ratio keeps the picture within both limits: 1000 x 200 on a screen 720 units
    // wide gives min(0.72, 0.8), so 720 x 144.
    _shown->setScale(std::min(screenWidth / _picture.width(), kBannerHeight / _picture.height()));
    _shown->setX((Screen::kDesignWidth - _shown->width()) / 2);
    return {};
}

void PictureBanner::destroy() {
    // The pointer is cleared as the layer goes, so a repeated destroy does nothing.
    if (_shown) _screen.removeChild(*std::exchange(_shown, nullptr));
}

}  // namespace vizlume
