#pragma once

#include "platform/Clock.h"
#include "platform/Layer.h"

namespace vizlume {

/// The waiting overlay: the visible area dimmed, with one of three messages and perhaps the photo under analysis. While
/// it is visible it takes every touch. Only `hideImage` changes its visibility; callers show it themselves.
class PWaitingAnalysing : public Layer {
public:
    explicit PWaitingAnalysing(Clock& clock);

    /// Shows the photo, shrunk to fit, with the analysing message. It stays through other messages.
    void showImage(const Bitmap& photo);
    void messagePleaseWait() { showOnly(_pleaseWait); }
    void messageDownloading() { showOnly(_downloading); }
    /// Hides the overlay and lets go of the photo.
    void hideImage();

private:
    void showOnly(const Layer& box);

    Layer& _photo;
    Layer& _dimming;
    Layer& _analysing;
    Layer& _pleaseWait;
    Layer& _downloading;
};

}  // namespace vizlume
