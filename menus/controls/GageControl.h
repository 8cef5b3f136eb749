#pragma once

#include "app/common/ED.h"
#include "app/common/Gages.h"
#include "platform/TextField.h"

namespace vizlume {

/// What the two kinds of bar share: a band as wide as the visible area with a track and a thumb. A commit writes the
/// gage's field and sends its hub event; a drag commits once a second and when it ends.
class GageControl : public Layer {
public:
    /// Of the part of the thumb that shows.
    static constexpr double kDotRadius = 12;

    const Gage& gage() const { return _gage; }
    const Gage::Range& range() const { return _gage.range; }

    // In stage coordinates.
    Point thumbPoint() const { return _thumb.toStage({}); }
    Point pointOf(double value) const { return _track.toStage({offsetOf(value), 0}); }

protected:
    GageControl(ED& ed, const Gage& gage, int trackX, double trackLength);

    /// Ends a drag, moves the thumb to `value` and commits exactly that.
    void set(int value);
    int initValue() const { return EditState().*_gage.value; }
    double trackEnd() const { return _track.x() + _trackLength; }

    /// Centres a child in the band's height, at a whole x.
    static void place(Layer& child, double x);
    /// A title whose right end lies at `right`.
    void addTitle(std::string_view title, const TextStyle& style, double right);
    void addReset(double x, std::function<void()> tapped);

    ED& _ed;

private:
    /// From the track's left end.
    double offsetOf(double value) const;
    int thumbValue() const;
    void grab(const TouchEvent& touch);
    void countDragFrame();
    void stop_grab();
    void commit(int value);

    const Gage& _gage;
    double _trackLength;
    Layer& _track;  ///< Its origin is the middle of the track's left end.
    Layer& _rail;
    Layer& _thumb;
    int _cntSpGrabMove = 0;  ///< the frames of all drags, modulo the frame rate
    Subscriptions _drag;
};

}  // namespace vizlume
