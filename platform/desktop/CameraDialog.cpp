/*
 * Shows the camera's live picture above a shutter button and reports a JPEG, a failure or, if the
 * dialog is just closed, nothing. Frames go from the camera through the capture session to the
 * sink, whose signal hands them to the viewfinder; the shutter encodes the one shown last. The
 * call returns at once, and the rest happens in signal handlers.
 */
#include <QCamera>
#include <QDialog>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/ImageCodecs.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

/// Shows the camera's latest picture, mirrored as a phone's front camera does. Qt's own video widget needs OpenGL and
/// stays black when it is made a second time.
class Viewfinder : public QWidget {
public:
    const QImage& picture() const { return _picture; }

    void setPicture(QImage picture) {
        _picture = std::move(picture);
        update();
    }

private:
    void paintEvent(QPaintEvent*) override {
        // The largest area of the picture's shape that fits: 640 by 480 in a widget of 900 by 700
        // becomes 900 by 675.
        QRect area({}, _picture.size().scaled(size(), Qt::KeepAspectRatio));
        area.moveCenter(rect().center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the painting is mirrored. The stored picture, which the shutter encodes, is not.
        painter.drawImage(area, _picture.mirrored(true, false));
    }

    QImage _picture;
};

/// A phone's round shutter, which needs no word in any language.
QPushButton* makeShutter() {
    auto* shutter = new QPushButton;
    shutter->setFixedSize(64, 64);
    shutter->setEnabled(false);
    shutter->setStyleSheet(
        "QPushButton { background: white; border: 5px solid #777; border-radius: 32px; }"
        "QPushButton:pressed, QPushButton:disabled { background: #aaa; }");
    return shutter;
}

}  // namespace

bool CameraDialog::isSupported() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void CameraDialog::openDialog(QWidget& window, Callback<const Outcome&> done) {
    auto* dialog = new QDialog(&window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setStyleSheet("QDialog { background: black; }");
    // Measured by the window's height alone: 1000 gives 900 by 800.
    dialog->resize(QSize(9, 8) * window.height() / 10);
    auto* viewfinder = new Viewfinder;
    QPushButton* shutter = makeShutter();
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(viewfinder, 1);
    layout->addWidget(shutter, 0, Qt::AlignHCenter);

    // The dialog is the parent of all three, so they are deleted with it.
    auto* session = new QMediaCaptureSession(dialog);
    auto* camera = new QCamera(dialog);
    auto* sink = new QVideoSink(dialog);
    session->setCamera(camera);
    session->setVideoSink(sink);

    const auto end = [dialog, done](const Outcome& outcome) {
        // The outcome must come before closing, because closing emits `finished`, whose handler
        // finishes `done` again with nothing. This counts on the first outcome being the one that
        // holds.
        done.finish(outcome);
        dialog->close();
    };
    QObject::connect(sink, &QVideoSink::videoFrameChanged, viewfinder, [=](const QVideoFrame& frame) {
        viewfinder->setPicture(frame.toImage());
        // The shutter works only while there is a picture to encode.
        shutter->setEnabled(!viewfinder->picture().isNull());
    });
    QObject::connect(shutter, &QPushButton::clicked, dialog, [=] { end(encodeJpeg(toBitmap(viewfinder->picture()))); });
    // Queued, because starting may fail at once.
    QObject::connect(
        camera, &QCamera::errorOccurred, dialog,
        [end](QCamera::Error, const QString& text) { end(Failure{text.toStdString()}); }, Qt::QueuedConnection);
    QObject::connect(dialog, &QDialog::finished, camera, [camera, done] {
        camera->stop();
        done.finish(std::nullopt);
    });
    dialog->open();
    // Started last, when every handler is connected.
    camera->start();
}

}  // namespace vizlume
