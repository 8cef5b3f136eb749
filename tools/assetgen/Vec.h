#pragma once

#include <algorithm>
#include <cmath>

namespace vizlume {

/// A place or a direction: x to the right, y down, z toward the viewer.
struct Vec {
    double x = 0, y = 0, z = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec operator*(Vec a, Vec b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vec operator/(Vec a, double k) { return a * (1 / k); }
    Vec& operator+=(Vec other) { return *this = *this + other; }
    Vec& operator*=(Vec other) { return *this = *this * other; }
};

/// In linear light: x is red, y green and z blue.
using Colour = Vec;

inline double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double length(Vec v) {
    return std::sqrt(dot(v, v));
}

inline Vec unit(Vec v) {
    return v / std::max(length(v), 1e-9);
}

/// The normal of a surface that rises toward the viewer by `slope` along x and y.
inline Vec normalOf(Vec slope) {
    return unit({-slope.x, -slope.y, 1});
}

}  // namespace vizlume
