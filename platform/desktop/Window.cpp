/*
 * Shows the screen's picture in a resizable window and feeds mouse, wheel and touch input back to
 * it. Input is converted from window positions to screen pixels, handed to the screen and followed
 * by a refresh, which schedules a repaint if the screen asks for one. Painting renders into a
 * stored frame, which later paints reuse while nothing changes. The picture's rectangle is the
 * common ground: painting, input and the text scale for dialogs derive from it.
 */
#include "platform/desktop/Window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/Conversions.h"

namespace vizlume {
namespace {

constexpr int kMouseFinger = 0;
/// By how much one notch of the wheel spreads the fingers.
constexpr double kPinchPerNotch = 1.2;

}  // namespace

Window::Window(Screen& screen) : _screen(screen) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // paintEvent covers the whole window, bars included, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Screen pixels become window units: 1080 x 1920 at a ratio of 1.5 opens as 720 x 1280.
    resize(QSize(screen.pixelWidth(), screen.pixelHeight()) / devicePixelRatioF());
    setMinimumSize(size() / 4);
}

void Window::refresh() {
    if (_screen.needsRender()) update();
}

bool Window::event(QEvent* event) {
    // The casts happen only when a lambda is called, so call these only in cases whose event has
    // the matching type.
    const auto pointer = [&] { return toScreen(static_cast<QSinglePointEvent*>(event)->position()); };
    const auto isLeftButton = [&] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, whose release would otherwise have
        // no press before it.
        case QEvent::MouseButtonDblClick:
            if (isLeftButton()) _screen.press(kMouseFinger, pointer());
            break;
        case QEvent::MouseMove: _screen.move(kMouseFinger, pointer()); break;
        case QEvent::MouseButtonRelease:
            if (isLeftButton()) _screen.release(kMouseFinger, pointer());
            break;
        case QEvent::Wheel: {
            // A notch is 120 units: 240 makes two notches and a factor of 1.44, and turning back
            // gives factors below 1.
            const double notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120.0;
            _screen.pinch(pointer(), std::pow(kPinchPerNotch, notches));
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: handleTouch(*static_cast<QTouchEvent*>(event)); break;
        // A dialog takes the release of a finger that is still down.
        case QEvent::WindowBlocked:
        case QEvent::TouchCancel: _screen.cancelTouches(); break;
        case QEvent::WindowStateChange:
            // The state also changes on maximising, for instance, so the signal goes out only if
            // the minimised flag flipped.
            if (std::exchange(_minimised, isMinimized()) != isMinimized()) minimisedChanged.emit(_minimised);
            break;
        default: return QWidget::event(event);
    }
    refresh();
    return true;
}

void Window::handleTouch(const QTouchEvent& event) {
    for (const QEventPoint& point : event.points()) {
        // Touch fingers start at 1, and the mask keeps them positive, so none collides with the
        // mouse's finger 0.
        const int finger = kMouseFinger + 1 + (point.id() & 0xFFFFFF);
        const Point position = toScreen(point.position());
        switch (point.state()) {
            case QEventPoint::Pressed: _screen.press(finger, position); break;
            case QEventPoint::Released: _screen.release(finger, position); break;
            default: _screen.move(finger, position);
        }
    }
}

void Window::paintEvent(QPaintEvent*) {
    const QRectF area = picture();
    const QSize pixels = (area.size() * devicePixelRatioF()).toSize();
    const bool resized = pixels != QSize(_frame.width(), _frame.height());
    if (resized) _frame = Bitmap(pixels.width(), pixels.height(), makePixel(0x000000));
    // A new frame is blank and has to be rendered even if the screen itself has not changed.
    if (resized || _screen.needsRender()) _screen.render(_frame);

    QPainter painter(this);
    if (area != QRectF(rect())) painter.fillRect(rect(), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area, viewOf(_frame));
}

double Window::designScale() const {
    return _screen.toPixels().a * picture().width() / _screen.pixelWidth();
}

// The largest centred rectangle with the screen's proportions: 1080 x 1920 in a window of 800 x
// 960 gives 540 x 960, with 130 free on either side.
QRectF Window::picture() const {
    const QSize fitted = QSize(_screen.pixelWidth(), _screen.pixelHeight()).scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint(width() - fitted.width(), height() - fitted.height()) / 2, fitted);
}

Point Window::toScreen(QPointF position) const {
    // In that window, x = 400 becomes (400 - 130) * 1080 / 540 = 540. Positions in the bars fall
    // outside the screen: x = 0 becomes -260.
    const QPointF pixel = (position - picture().topLeft()) * _screen.pixelWidth() / picture().width();
    return {pixel.x(), pixel.y()};
}

}  // namespace vizlume
