#pragma once
#include <vector>

#include "runtime/geom/geom.h"

namespace rt {

class DisplayObject;

/// Vector lines drawn by code: clear, line style, move to, line to. The front end draws the
/// segments with round ends; bounds include half the line thickness, and a point hits only on a stroke.
class Graphics {
public:
    struct Segment {
        Point from, to;
        double thickness;
        Color color;  // alpha in the low byte
    };

    Graphics() = default;
    // A copy belongs to no object; assigning keeps the owner and tells it.
    Graphics(const Graphics& other)
        : segments_(other.segments_), pen_(other.pen_), thickness_(other.thickness_), color_(other.color_),
          hasStyle_(other.hasStyle_) {}
    Graphics& operator=(const Graphics& other);

    void clear();
    void lineStyle(double thickness, Color rgb, double alpha = 1.0);
    void moveTo(double x, double y) { pen_ = {x, y}; }
    void lineTo(double x, double y);
    /// The object whose bounds these lines are part of (told of each change).
    void setOwner(DisplayObject* owner) { owner_ = owner; }

    [[nodiscard]] const std::vector<Segment>& segments() const { return segments_; }
    [[nodiscard]] bool empty() const { return segments_.empty(); }
    [[nodiscard]] Rect bounds() const;
    /// Whether a local point lies on a stroke, within half its thickness (at least half a pixel).
    [[nodiscard]] bool hit(Point p) const;

private:
    std::vector<Segment> segments_;
    Point pen_;
    double thickness_ = 0;
    Color color_ = 0;
    bool hasStyle_ = false;
    DisplayObject* owner_ = nullptr;
};

/// A glow around an object's shape, as the front end draws it and tests read it.
struct GlowFilter {
    Color color = 0xFFFFFFFF;  // rgb plus alpha
    double blurX = 6, blurY = 6;
    double strength = 2;
    bool operator==(const GlowFilter&) const = default;
};

}  // namespace rt
