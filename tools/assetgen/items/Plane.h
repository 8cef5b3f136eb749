#pragma once

#include <QImage>
#include <QtMath>
#include <vector>

namespace vizlume {

/// One real for each pixel of an image. Outside the image it reads as 0.
class Plane {
public:
    /// The alpha channel, from 0 to 1.
    explicit Plane(const QImage& image);

    int width() const { return _width; }
    int height() const { return _height; }
    float at(int x, int y) const { return contains(x, y) ? _values[y * _width + x] : 0; }
    float at(QPointF point) const { return at(qFloor(point.x()), qFloor(point.y())); }

    template <typename Function>
    Plane mapped(Function function) const {
        Plane result = *this;
        for (float& value : result._values) value = static_cast<float>(function(value));
        return result;
    }

    /// Close to a Gaussian blur of that deviation, in pixels.
    Plane blurred(double deviation) const;

    /// Of a coverage: how far inside the shape each pixel lies, up to `limit` pixels.
    Plane depthInside(double limit) const;

    /// The plane as the alpha of one colour.
    QImage tinted(QRgb colour, double opacity) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    Plane transposed() const;
    Plane withRowsBoxed(int radius) const;
    Plane withRowsEroded(int reach) const;

    int _width;
    int _height;
    std::vector<float> _values;
};

}  // namespace vizlume
