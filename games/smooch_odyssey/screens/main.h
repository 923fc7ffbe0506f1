#pragma once
#include <string>

#include "kit/host/host.h"
#include "kit/screens/main_screen.h"

namespace smooch_odyssey {

/// The module root: the main screen that opens the store "gameId", shows the start screen first and
/// relays achievement keys to the host while one is set.
class Main : public kit::MainScreen, public kit::ModuleRoot {
public:
    explicit Main(rt::Movie& movie);

    /// Called once by the hub when the module has loaded; the start screen may already be showing.
    void setPackageClass(kit::Host* pkgObj) override;
    /// Forwarded only when a host is set; a module run alone drops its keys.
    void unlockAchievement(const std::string& key);

protected:
    void initMain() override;

private:
    void openStore();

    kit::Host* _pkgObj = nullptr;  // the hub outlives every module it loads
};

}  // namespace smooch_odyssey
