#pragma once
#include <string>

#include "runtime/display/display_object.h"
#include "runtime/display/text_layout.h"

namespace rt {

/// A text box: its text, size and colour; its box grows downwards to hold every line of its text.
class TextField : public DisplayObject {
public:
    explicit TextField(Movie& movie);
    TextField(Movie& movie, const TextArt& look);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        boundsChanged();
    }
    [[nodiscard]] double fontSize() const { return size_; }
    void setFontSize(double s) {
        size_ = s;
        boundsChanged();
    }
    [[nodiscard]] Color textColor() const { return color_; }
    void setTextColor(Color c) { color_ = c; }
    [[nodiscard]] TextAlign align() const { return align_; }
    void setAlign(TextAlign a) { align_ = a; }
    /// The box as given; the field occupies `textBox(box(), text(), fontSize())`.
    [[nodiscard]] Rect box() const { return box_; }
    void setBox(Rect box) {
        box_ = box;
        boundsChanged();
    }

    [[nodiscard]] Rect contentBounds() const override { return textBox(box_, text_, size_); }
    [[nodiscard]] bool contentHit(Point local) const override { return contentBounds().contains(local); }

private:
    std::string text_;
    double size_ = 16;
    Color color_ = 0x202020FF;
    Rect box_{0, 0, 120, 24};
    TextAlign align_ = TextAlign::Left;
};

}  // namespace rt
