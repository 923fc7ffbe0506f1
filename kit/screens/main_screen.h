#pragma once
#include <memory>

#include "kit/screens/base_screen.h"

namespace kit {

/// Base of a framework game's Main: sets the stage up once, runs initMain(), and holds the one
/// current screen, which addScreen replaces.
class MainScreen : public BaseScreen {
public:
    MainScreen(rt::Movie& movie, bool useShowAllScale);

    /// The current screen leaves first (its terminate runs at once, and it is deleted at the next
    /// safe point, so a handler of it may call this); then the new one is current and on top.
    void addScreen(std::unique_ptr<BaseScreen> screen);
    [[nodiscard]] BaseScreen* currentScreen() const { return currentScreen_.get(); }
    [[nodiscard]] bool useShowAllScale() const { return useShowAllScale_; }

protected:
    /// Focus rectangle and tab navigation off, show-all scaling when asked; these stay on the stage.
    void initialize() override;
    /// Each Main opens its store and adds its first screen here.
    virtual void initMain() {}
    /// Takes a child screen off: its terminate runs, and it is deleted at the next safe point.
    void takeOff(BaseScreen& screen);
    void clearCurrentScreen() { currentScreen_.reset(); }

private:
    /// Only addScreen takes the current screen off; a variant may widen it.
    virtual void removeScreen(BaseScreen& screen);

    rt::Ref<BaseScreen> currentScreen_;
    bool useShowAllScale_;
};

}  // namespace kit
