#pragma once

#include <QJsonObject>

#include "platform/Screen.h"
#include "platform/Services.h"

namespace vizlume {

/// Writes the picture as a JPEG into a directory, and hands the file to the system's viewer or, for "SMS", to its
/// mailer.
class FileSharing : public Sharing {
public:
    explicit FileSharing(std::string directory) : _directory(std::move(directory)) {}

    bool isServiceAvailable(std::string_view service) const override;
    bool isGenericShareAvailable() const override { return true; }
    void compose(std::string_view service, const std::string& message, const Bitmap& picture) override;
    void share(const std::string& message, const Bitmap& picture, const std::string& fileName) override;

private:
    std::optional<QString> write(const Bitmap& picture, const std::string& fileName) const;

    std::string _directory;
};

/// Appends one JSON line per report to a file. Nothing leaves the machine.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(std::string path) : _path(std::move(path)) {}

    void start(const std::string& propertyId) override { _propertyId = propertyId; }
    Result<> enableAdIdCollection() override { return {}; }
    void event(const std::string& category, const std::string& action, const std::optional<std::string>& label,
               std::optional<int> value) override;
    void view(const std::string& name) override;
    void exception(const std::string& description, bool fatal) override;

private:
    void append(QJsonObject report) const;

    std::string _path;
    std::string _propertyId;
};

/// One fixed picture as the banner.
class PictureBanner : public Banner {
public:
    PictureBanner(Screen& screen, Bitmap picture) : _screen(screen), _picture(std::move(picture)) {}

    void init(const std::string&) override {}
    void loadAdvertisingId() override {}
    Result<> show() override;
    Result<> refresh() override { return {}; }
    void destroy() override;

private:
    Screen& _screen;
    Bitmap _picture;
    Layer* _shown = nullptr;
};

}  // namespace vizlume
