#pragma once
#include <string>

#include "kit/host/host.h"
#include "kit/screens/main_screen.h"

namespace kit {

/// A framework game's module root: its main screen, which keeps the host reference the hub hands it
/// and relays achievement keys to it while one is set (a module run alone drops them).
template <class Screen = MainScreen>
class HostedMain : public Screen, public ModuleRoot {
public:
    using Screen::Screen;

    /// Called once by the hub when the module has loaded; the first screen may already be showing.
    void setPackageClass(Host* pkgObj) override { _pkgObj = pkgObj; }
    void unlockAchievement(const std::string& key) {
        if (_pkgObj) _pkgObj->unlockAchievement(key);
    }

private:
    Host* _pkgObj = nullptr;  // the hub outlives every module it loads
};

}  // namespace kit
