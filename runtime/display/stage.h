#pragma once
#include <string>

#include "runtime/display/container.h"

namespace rt {

enum class ScaleMode { NoScale, ShowAll, ExactFit, NoBorder };
enum class DisplayState { Normal, FullScreen, FullScreenInteractive };
enum class InputMode { TouchPoint, Gesture };

[[nodiscard]] const char* scaleModeName(ScaleMode mode);  // "noScale", "showAll", "exactFit", "noBorder"

/// The root of the display list and its stage-wide settings.
class Stage : public Container {
public:
    explicit Stage(Movie& systemMovie);

    [[nodiscard]] double frameRate() const { return frameRate_; }
    void setFrameRate(double rate);
    /// The size the stage is drawn for; the front end scales it into the window.
    [[nodiscard]] double stageWidth() const { return stageWidth_; }
    [[nodiscard]] double stageHeight() const { return stageHeight_; }
    void setStageSize(double w, double h) { stageWidth_ = w; stageHeight_ = h; }
    double fullScreenWidth = 1280, fullScreenHeight = 800;

    [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    DisplayState displayState = DisplayState::Normal;
    InputMode inputMode = InputMode::TouchPoint;
    bool stageFocusRect = true;
    bool tabChildren = true;

    /// The topmost object under a stage point that takes presses; null for empty stage.
    [[nodiscard]] DisplayObject* hitTarget(Point stagePoint) const;

    // Broadcasts to a subtree that joins or leaves the stage; called by Container.
    void joined(DisplayObject& top);
    void leaving(DisplayObject& top);
    void left(DisplayObject& top);

private:
    double frameRate_ = 24;
    ScaleMode scaleMode_ = ScaleMode::NoScale;
    double stageWidth_ = 1024, stageHeight_ = 768;
};

}  // namespace rt
