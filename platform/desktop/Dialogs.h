#pragma once

#include <deque>

#include <QWidget>

#include "platform/Services.h"

namespace vizlume {

// The services that open a dialog over the window. The frames go on behind it.

class MessageBoxAlerts : public Alerts {
public:
    explicit MessageBoxAlerts(QWidget& window) : _window(window) {}
    Subscription show(const Alert& alert, std::function<void(int)> pressed) override;

private:
    void openFirst();

    QWidget& _window;
    std::deque<std::pair<Alert, Callback<int>>> _queue;  ///< the first is on the screen
};

/// A picture source whose dialog ends in a file's bytes, in a failure, or in nothing.
class DialogPictureSource : public PictureSource {
public:
    using Outcome = std::optional<Result<std::string>>;

    explicit DialogPictureSource(QWidget& window) : _window(window) {}
    Subscription open(Listener listener) final;

private:
    virtual void openDialog(QWidget& window, Callback<const Outcome&> done) = 0;

    QWidget& _window;
};

class FilePicker : public DialogPictureSource {
public:
    FilePicker(QWidget& window, QString directory) : DialogPictureSource(window), _directory(std::move(directory)) {}
    bool isSupported() const override { return true; }

private:
    void openDialog(QWidget& window, Callback<const Outcome&> done) override;

    QString _directory;  ///< where the last picture came from
};

/// A viewfinder with a shutter.
class CameraDialog : public DialogPictureSource {
public:
    using DialogPictureSource::DialogPictureSource;
    bool isSupported() const override;

private:
    void openDialog(QWidget& window, Callback<const Outcome&> done) override;
};

}  // namespace vizlume
