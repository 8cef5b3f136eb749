/*
 * Reads, writes, lists and deletes files through Qt, turning Qt's errors into `Failure` texts that
 * begin with the path. Both writers share `writeWhole`, which fills a temporary file. They differ
 * in the last step: `writeFile` commits over the old file, while `writeNewFile` renames to the
 * first free name.
 */
#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

/// Far above any photo, and far below what would exhaust the memory.
constexpr qint64 kMaxFileSize = 256 << 20;

Failure failureOf(const std::string& path, const QFileDevice& file) {
    return {path + ": " + file.errorString().toStdString()};
}

// A directory that cannot be made shows up as a failing `open`. The flush brings out errors of
// buffered bytes before the caller renames the file.
bool writeWhole(QFileDevice& file, const QFileInfo& place, std::string_view bytes) {
    QDir().mkpath(place.path());
    return file.open(QIODevice::WriteOnly) && file.write(viewOf(bytes)) == std::ssize(bytes) && file.flush();
}

}  // namespace

bool fileExists(const std::string& path) {
    return QFileInfo(toQt(path)).isFile();
}

Result<std::string> readFile(const std::string& path) {
    if (!fileExists(path)) return Failure{path + ": no such file"};
    QFile file(toQt(path));
    if (!file.open(QIODevice::ReadOnly)) return failureOf(path, file);
    if (file.size() > kMaxFileSize) return Failure{path + ": the file is too large"};
    std::string bytes(file.size(), '\0');
    if (file.read(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) return failureOf(path, file);
    return bytes;
}

Result<> writeFile(const std::string& path, std::string_view bytes) {
    QSaveFile file(toQt(path));
    if (!writeWhole(file, QFileInfo(toQt(path)), bytes) || !file.commit()) return failureOf(path, file);
    return {};
}

Result<std::string> writeNewFile(const std::string& path, std::string_view bytes) {
    const QFileInfo wanted(toQt(path));
    // Lies in the target's own directory, so that the rename need not cross file systems.
    QTemporaryFile file(wanted.dir().filePath(".XXXXXX.part"));
    if (!writeWhole(file, wanted, bytes)) return failureOf(path, file);
    QFile written(file.fileName());
    file.close();
    // `QTemporaryFile` creates its file for the owner alone; this lets others read it.
    written.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    // The rename itself refuses a name that is taken, so another program cannot slip in between.
    QString name = wanted.filePath();
    // A failed rename counts as a taken name only if that name exists; on other errors the loop
    // would go on in vain. "a.b.jpg" is followed by "a.b-2.jpg", then "a.b-3.jpg".
    for (int number = 2; !written.rename(name); ++number) {
        if (!QFileInfo::exists(name)) return failureOf(path, written);
        name = wanted.dir().filePath(wanted.completeBaseName() + '-' + QString::number(number) + '.' + wanted.suffix());
    }
    // Up to here an early return deletes the temporary file through `file`'s destructor.
    file.setAutoRemove(false);
    return name.toStdString();
}

Result<> deleteFile(const std::string& path) {
    QFile file(toQt(path));
    if (file.exists() && !file.remove()) return failureOf(path, file);
    return {};
}

Result<std::vector<std::string>> listFiles(const std::string& directory) {
    const QFileInfo info(toQt(directory));
    // A missing directory passes this test, and `entryList` then gives an empty list.
    if (info.exists() && !(info.isDir() && info.isReadable())) return Failure{directory + ": cannot be listed"};
    std::vector<std::string> names;
    for (const QString& name : QDir(info.filePath()).entryList(QDir::Files, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

std::optional<std::int64_t> fileTime(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    return QFileInfo(toQt(path)).lastModified().toMSecsSinceEpoch();
}

}  // namespace vizlume
