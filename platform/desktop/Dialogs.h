#pragma once

#include <deque>

#include <QWidget>

#include "platform/Services.h"
#include "platform/desktop/Window.h"

namespace vizlume {

// The services that open a dialog over the window. The frames go on behind it.

/// Message boxes whose text grows and shrinks with the stage, as large as the app's own labels.
class MessageBoxAlerts : public Alerts {
public:
    explicit MessageBoxAlerts(Window& window) : _window(window) {}
    Subscription show(const Alert& alert, std::function<void(int)> pressed) override;

private:
    void openFirst();

    Window& _window;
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

/// Opens in the pictures directory, which it makes if need be, and then, for as long as it is there, in the one that
/// the last picture came from.
class FilePicker : public DialogPictureSource {
public:
    FilePicker(QWidget& window, QString pictures) : DialogPictureSource(window), _pictures(std::move(pictures)) {}
    bool isSupported() const override { return true; }

private:
    void openDialog(QWidget& window, Callback<const Outcome&> done) override;
    QString startDirectory() const;

    QString _pictures;
    QString _lastDirectory;  ///< empty before the first picture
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
