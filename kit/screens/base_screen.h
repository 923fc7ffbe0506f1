#pragma once
#include <memory>

#include "kit/manager/events/events_manager.h"
#include "runtime/timeline/clip.h"

namespace kit {

class MainScreen;

/// Base of every screen of the framework games (and of their Main): builds itself in initialize()
/// once it is on the stage, and when it leaves the stage stops its movie's sounds and drops every
/// listener it registered. A screen is made for one visit; its timers, delayed calls and tweens
/// are owned by it, so they end when it leaves the stage.
class BaseScreen : public EventsManager {
public:
    /// Never on a stage while it is being built: the arrival step waits for added-to-stage, so that
    /// initialize() reaches the finished screen.
    explicit BaseScreen(rt::Movie& movie);
    ~BaseScreen() override;

protected:
    /// Each screen builds itself here: its UI, its music, its listeners, its service events.
    virtual void initialize() {}
    /// Runs on removed-from-stage; a screen that overrides it calls the base first.
    virtual void terminate(rt::Event& removed);

    [[nodiscard]] rt::Clip* UI() const { return ui_.get(); }
    /// The screen's clip, added as its topmost child: what was added before lies under it.
    void setUI(std::unique_ptr<rt::Clip> ui);
    /// The module's Main: the screen itself for the Main, else its parent when that is the Main;
    /// null before arrival, after terminate, and for a screen placed anywhere else.
    [[nodiscard]] MainScreen* container() const;

private:
    void arrive();

    rt::Ref<rt::Clip> ui_;
    rt::Ref<MainScreen> container_;
};

}  // namespace kit
