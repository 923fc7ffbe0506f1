#pragma once
#include <memory>

#include "kit/screens/main_screen.h"

namespace kit {

/// The shuffle-pick module's main screen: besides the current screen it can hold one overlay above it,
/// and any code may take either off.
class OverlayMainScreen : public MainScreen {
public:
    explicit OverlayMainScreen(rt::Movie& movie, bool useShowAllScale = false);

    /// The current screen: it leaves, then the overlay. The overlay: it leaves. Any other: nothing.
    void removeScreen(BaseScreen& screen) override;
    /// The present overlay leaves first; the new one goes on top.
    void addOverlayScreen(std::unique_ptr<BaseScreen> screen);
    [[nodiscard]] BaseScreen* overlay() const { return overlay_.get(); }

private:
    rt::Ref<BaseScreen> overlay_;
};

}  // namespace kit
