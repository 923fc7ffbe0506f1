#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/display/container.h"
#include "runtime/timeline/clip_def.h"

namespace rt {

/// A timeline clip: frames from 1, labels, placed children and frame scripts. Going to a frame
/// builds that frame's children before anything else sees it; children whose span covers both
/// frames keep their instance; scripts of frames reached from code run once the current callback
/// returns, those reached by playback in the frame phase. Art placed without a class is part of the
/// clip's look and takes no presses of its own (DisplayObject::mouseEnabled): unnamed art, text, and
/// all the art of a clip drawn only from art; named art placed beside library instances does.
class Clip : public Container {
public:
    explicit Clip(Movie& movie, const ClipDef* def = nullptr);
    /// Made from the movie library's class of that name (plain one-frame clip if unknown).
    Clip(Movie& movie, std::string_view className);
    ~Clip() override;

    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return def_ ? std::max(def_->frameCount, 1) : 1; }
    /// The label on the current frame or the nearest one before it; empty if none.
    [[nodiscard]] std::string currentLabel() const;
    /// The label on exactly the current frame; empty if none.
    [[nodiscard]] std::string currentFrameLabel() const;
    /// Frame of a label; 0 when the clip has no such label.
    [[nodiscard]] int frameOf(std::string_view label) const;
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] const ClipDef* def() const { return def_; }

    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void stop() { playing_ = false; }
    void play() { setPlaying(true); }
    void nextFrame();
    void prevFrame();

    /// Registers the script of a frame (replacing any before); runs with this clip as its object. An
    /// empty function removes the frame's script.
    void addFrameScript(int frame, std::function<void()> script);
    void addFrameScript(std::string_view label, std::function<void()> script);
    [[nodiscard]] bool hasFrameScript(int frame) const { return scripts_.count(frame) != 0; }

    /// Frame phase: one step of playback; returns true when a new frame was reached.
    bool advance();
    /// Runs the script of `frame` if this clip is still on that visit of it.
    void runScript(int frame, uint64_t visit);
    [[nodiscard]] uint64_t visit() const { return visit_; }
    /// It joined the stage: a script reached off the stage runs now, and playback goes on.
    void joinedStage();
    [[nodiscard]] Clip* asClip() override { return this; }
    [[nodiscard]] const Clip* asClip() const override { return this; }
    /// On the runtime's list of clips that may advance (the frame phase prunes it).
    bool listedPlaying = false;
    /// A movie's root traces each frame it enters, under the movie's name.
    void setTraceFrames(bool on);

private:
    void goTo(int frame, bool play);
    void setPlaying(bool on);
    void unpark();
    void resolveLabel(std::string_view label, bool play);
    void enterFrame(int frame, bool fromCode);
    void buildFrame(int from, int frame);
    /// Whether a placed child has to be built or destroyed for the frame.
    [[nodiscard]] bool buildsOrEnds(int frame) const;
    std::unique_ptr<DisplayObject> makePlaced(const Placed& p, int frame);
    [[nodiscard]] size_t depthOf(size_t placedIndex) const;
    void traceFrame();

    const ClipDef* def_;
    int frame_ = 1;
    bool playing_ = false;
    uint64_t visit_ = 0;
    uint64_t parked_ = 0;  // visit whose script waits for the stage
    bool traceFrames_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::vector<Ref<DisplayObject>> placed_;  // by index of def_->placed; null when not built
};

}  // namespace rt
