/*
 * Dialogs open without blocking, and their results come back through callbacks once they finish.
 * Alerts wait in a queue whose front is the one on the screen, or the one waiting for the window
 * to be exposed. Picture dialogs reduce their end to one outcome, which is translated into calls
 * on the listener. The boxes and file dialogs delete themselves on closing.
 */
#include "platform/desktop/Dialogs.h"

#include <algorithm>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

constexpr std::chrono::milliseconds kExposureCheckPeriod{200};
/// The height of an alert's letters in design units, near the app's larger labels.
constexpr double kAlertTextSize = 40;
/// In window pixels: the floor for a window shrunk far below its first size.
constexpr int kSmallestAlertText = 13;

}  // namespace

Subscription MessageBoxAlerts::show(const Alert& alert, std::function<void(int)> pressed) {
    _queue.emplace_back(alert, std::move(pressed));
    // With a longer queue, a box is open or a retry is pending, and the finished handler below
    // gets to this alert in its turn.
    if (_queue.size() == 1) openFirst();
    return _queue.back().second.subscription();
}

void MessageBoxAlerts::openFirst() {
    // Before the window has its place on the monitor, or while it is minimised, the box would stand alone somewhere.
    if (!_window.windowHandle()->isExposed()) {
        // The window is the timer's context, so a pending retry is dropped if the window is
        // destroyed.
        return QTimer::singleShot(kExposureCheckPeriod, &_window, [this] { openFirst(); });
    }
    const Alert& alert = _queue.front().first;
    auto* box = new QMessageBox(QMessageBox::NoIcon, toQt(alert.title), toQt(alert.message), {}, &_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    QFont font = box->font();
    font.setPixelSize(std::max(kSmallestAlertText, toInt(kAlertTextSize * _window.designScale())));
    box->setFont(font);
    QList<QAbstractButton*> buttons;
    for (const std::string& label : alert.buttons) buttons += box->addButton(toQt(label), QMessageBox::AcceptRole);
    // Needs an alert with at least one button, since last() has no answer for an empty list.
    box->setEscapeButton(buttons.last());

    QObject::connect(box, &QDialog::finished, box, [this, box, buttons] {
        // The entry leaves the queue before its callback runs, so a callback that shows another
        // alert finds the queue already in order.
        const Callback<int> pressed = _queue.front().second;
        _queue.pop_front();
        if (!_queue.empty()) openFirst();
        const int index = buttons.indexOf(box->clickedButton());
        // A box closed without a known button counts as its last one: with two buttons, -1 becomes
        // 1.
        pressed.finish(index < 0 ? buttons.size() - 1 : index);
    });
    box->open();
}

Subscription DialogPictureSource::open(Listener listener) {
    const Callback<const Outcome&> done([listener](const Outcome& outcome) {
        // The outer optional is empty when the user backed out; the inner result tells a failed
        // read from the file's bytes.
        if (!outcome) return listener.cancelled();
        if (!*outcome) return listener.failed(outcome->failure());
        listener.chosen();
        listener.loaded(**outcome);
    });
    openDialog(_window, done);
    return done.subscription();
}

QString FilePicker::startDirectory() const {
    if (!_lastDirectory.isEmpty() && QFileInfo(_lastDirectory).isDir()) return _lastDirectory;
    // mkpath also succeeds for a directory that already exists, so home is used only if the
    // pictures directory cannot be had.
    return QDir().mkpath(_pictures) ? _pictures : QDir::homePath();
}

void FilePicker::openDialog(QWidget& window, Callback<const Outcome&> done) {
    auto* dialog = new QFileDialog(&window, {}, startDirectory(), "JPEG, PNG (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::ReadOnly);
    QObject::connect(dialog, &QDialog::finished, dialog, [this, dialog, done](int result) {
        if (result != QDialog::Accepted || dialog->selectedFiles().empty()) return done.finish(std::nullopt);
        const QString path = dialog->selectedFiles().first();
        // Remembered before the read, so the next dialog starts here even if this file turns out
        // to be unreadable.
        _lastDirectory = QFileInfo(path).path();
        done.finish(readFile(path.toStdString()));
    });
    dialog->open();
}

}  // namespace vizlume
