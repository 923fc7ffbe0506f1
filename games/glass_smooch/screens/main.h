#pragma once
#include <string>

#include "kit/host/host.h"
#include "kit/screens/overlay_main_screen.h"

namespace glass_smooch {

/// The module root: the main screen (with the overlay slot, leaving the scale mode alone) that opens
/// the store, shows the title, and relays achievement keys to the host while one is set.
class Main : public kit::OverlayMainScreen, public kit::ModuleRoot {
public:
    explicit Main(rt::Movie& movie);

    /// Called once by the hub when the module has loaded; the title may already be showing.
    void setPackageClass(kit::Host* pkgObj) override;
    /// Forwarded only when a host is set; a module run alone drops its keys.
    void unlockAchievement(const std::string& key);

protected:
    void initMain() override;

private:
    kit::Host* _pkgObj = nullptr;  // the hub outlives every module it loads
};

}  // namespace glass_smooch
