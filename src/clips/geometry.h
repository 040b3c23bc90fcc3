#pragma once

namespace vorrand {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing to the union, wherever it lies.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;
    /// The smallest rectangle on whole numbers that holds this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const;
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& r) const;
    bool invertible() const;
    Matrix inverse() const;

    bool operator==(const Matrix&) const = default;
};

/// How a clip stands in its parent. Angles are degrees, clockwise on screen.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;  ///< Tilts horizontal lines and keeps upright ones: a door on its hinges.
    double alpha = 1;
    Point pivot;  ///< The point of the clip that scaling, skew and rotation leave in place.

    Matrix matrix() const;

    bool operator==(const Pose&) const = default;
};

/// The pose `share` (0 to 1) of the way from one to the other.
Pose blend(const Pose& from, const Pose& to, double share);

}  // namespace vorrand
