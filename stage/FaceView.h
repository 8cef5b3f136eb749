#pragma once

#include "platform/Geometry.h"

namespace vizlume {

/// Where the photo lies in the visible area and how large it is: the three presets, and the pinch between them.
class FaceView {
public:
    /// What is looked at, in photo pixels.
    struct Subject {
        Point size;
        Point anchor;  ///< the point of the face that stays in place while the view closes in
        int faceLength = 1;
    };

    /// The length of every face in the face view, in stage units: half the design area's width.
    static int MODEL_FACE_LENGTH();

    /// Shows it in the face view. The cycle of presets goes on from where it stood.
    void setSubject(const Subject& subject);
    /// Goes on to the next of: close-up, face, whole photo, face. A `ptn` of 1 asks for the face view, and one of 2 or
    /// 3 for the close-up or the whole photo unless a preset with a lower number is next anyway.
    void setSizeFigure(int ptn = -1);
    /// The fingers have spread by `factor`.
    void zoom(double factor);

    /// Stage units per photo pixel.
    double scale() const { return _scale; }
    /// Of the photo's top-left corner, in whole stage units.
    Point offset() const { return _offset; }

private:
    enum class Preset { CloseUp, Face, WholePhoto };

    void show(Preset preset);
    double scaleOf(Preset preset) const;
    Point anchoredOffset() const;
    Point centredOffset() const;

    Subject _subject;
    double _scale = 1;
    Point _offset;
    Preset _ptnFaceSize = Preset::CloseUp;     ///< what the cycle shows next
    Preset _ptnFaceSizePre = Preset::CloseUp;  ///< what it showed last
};

}  // namespace vizlume
