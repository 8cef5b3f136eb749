#include <QCamera>
#include <QDialog>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "platform/ImageCodecs.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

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
    dialog->resize(720, 640);
    auto* viewfinder = new QVideoWidget;
    QPushButton* shutter = makeShutter();
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(viewfinder, 1);
    layout->addWidget(shutter, 0, Qt::AlignHCenter);

    auto* session = new QMediaCaptureSession(dialog);
    auto* camera = new QCamera(dialog);
    auto* capture = new QImageCapture(dialog);
    session->setCamera(camera);
    session->setImageCapture(capture);
    session->setVideoOutput(viewfinder);

    const auto end = [dialog, done](const Outcome& outcome) {
        done.finish(outcome);
        dialog->close();
    };
    QObject::connect(capture, &QImageCapture::readyForCaptureChanged, shutter, &QPushButton::setEnabled);
    QObject::connect(shutter, &QPushButton::clicked, capture, &QImageCapture::capture);
    QObject::connect(capture, &QImageCapture::imageCaptured, dialog,
                     [end](int, const QImage& shot) { end(encodeJpeg(toBitmap(shot))); });
    QObject::connect(capture, &QImageCapture::errorOccurred, dialog,
                     [end](int, QImageCapture::Error, const QString& text) { end(Failure{text.toStdString()}); });
    // Queued, because starting may fail at once.
    QObject::connect(
        camera, &QCamera::errorOccurred, dialog,
        [end](QCamera::Error, const QString& text) { end(Failure{text.toStdString()}); }, Qt::QueuedConnection);
    QObject::connect(dialog, &QDialog::finished, camera, [camera, done] {
        camera->stop();
        done.finish(std::nullopt);
    });
    dialog->open();
    camera->start();
}

}  // namespace vizlume
