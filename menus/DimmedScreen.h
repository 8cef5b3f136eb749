#pragma once

#include "platform/Layer.h"

namespace vizlume {

/// A screen over the whole visible area that dims what lies beneath it and takes every touch. It starts hidden, and its
/// close button hides it again.
class DimmedScreen : public Layer {
public:
    const Layer& closeButton() const { return _closeButton; }

protected:
    DimmedScreen();

    /// Where the screen's content starts: below the status bar and the banner.
    static int topLine();

    Signal<> _closed;

private:
    Layer& _closeButton;
};

}  // namespace vizlume
