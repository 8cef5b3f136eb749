#pragma once

#include <QTouchEvent>
#include <QWidget>

#include "platform/Screen.h"

namespace vizlume {

/// Shows the screen, scaled to fit, and turns the mouse, the wheel and a touch screen into its fingers.
class Window : public QWidget {
public:
    explicit Window(Screen& screen);

    /// Asks for a repaint if the screen has changed.
    void refresh();

    /// Window pixels to one unit of the design area, as the screen is shown now.
    double designScale() const;

    Signal<bool> minimisedChanged;

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void handleTouch(const QTouchEvent& event);

    /// The part of the window that shows the screen.
    QRectF picture() const;
    Point toScreen(QPointF position) const;

    Screen& _screen;
    Bitmap _frame;
    bool _minimised = false;
};

}  // namespace vizlume
