/*
 * Does the plane geometry for placing and hit-testing clips. A Pose becomes a Matrix, matrices are
 * multiplied from child to parent, and a Matrix or its inverse then maps points and boxes.
 * Rectangles count as empty when a side is zero or negative, and the operations here lean on that.
 */
#include "clips/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorrand {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that lie apart give a negative side and those that merely touch give zero; both
    // come back as the one plain Rect{}.
    const Rect shared =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
}

Rect Rect::roundedOut() const {
    if (empty()) return {};
    constexpr double slack = 1e-6;  // Rounding noise must not claim another row of pixels.
    // With the slack, a left edge at 2.9999999999 goes to 3 instead of 2, and a right edge at
    // 10.0000000001 to 10 instead of 11.
    return between(std::floor(x + slack), std::floor(y + slack), std::ceil(right() - slack),
                   std::ceil(bottom() - slack));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Rect Matrix::apply(const Rect& r) const {
    if (r.empty()) return {};
    const Point centre = apply(r.centre());
    // The centre of the box maps to the centre of the result, so only the size is left to find. A
    // quarter turn (a = 0, b = 1, c = -1, d = 0) makes 40 by 10 into 10 by 40.
    const double w = std::abs(a) * r.w + std::abs(c) * r.h;
    const double h = std::abs(b) * r.w + std::abs(d) * r.h;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-9;
}

// Divides by the determinant, so ask invertible() first. The translation is taken off before the
// rest is undone.
Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    return Matrix{d / det, -b / det, -c / det, a / det, 0, 0} * translation(-tx, -ty);
}

Matrix Pose::matrix() const {
    if (rotation == 0 && skew == 0) {
        // The short form of the product below. With pivot.x = 50, scaleX = 2 and x = 0 the shift
        // is -50, so point 50 maps to 100 - 50 and stays put.
        return {scaleX, 0, 0, scaleY, x + pivot.x * (1 - scaleX), y + pivot.y * (1 - scaleY)};
    }
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    // Read from right to left: the pivot goes to the origin, then scaling, skew and rotation act
    // about it, and last it goes back, moved by x and y.
    return Matrix{cos, sin, -sin, cos, x + pivot.x, y + pivot.y} *
           Matrix{1, std::tan(radians(skew)), 0, 1, 0, 0} * Matrix::scaling(scaleX, scaleY) *
           Matrix::translation(-pivot.x, -pivot.y);
}

Pose blend(const Pose& from, const Pose& to, double share) {
    // Starting from `to` means that the pivot is not blended: it is that of the target from the
    // first step.
    Pose pose = to;
    for (const auto field : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation,
                             &Pose::skew, &Pose::alpha}) {
        pose.*field = std::lerp(from.*field, to.*field, share);
    }
    return pose;
}

}  // namespace vorrand
