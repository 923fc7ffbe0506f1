#pragma once
#include <string>

#include "kit/host/host.h"

namespace kit {

/// The host half of a module root: keeps the host in `_pkgObj` and relays achievement keys only
/// while one is set, so a module run alone drops them.
class HostRelay : public ModuleRoot {
public:
    /// Called once by the hub when the module has loaded; the first screen may already be showing.
    void setPackageClass(Host* pkgObj) override { _pkgObj = pkgObj; }
    void unlockAchievement(const std::string& key) {
        if (_pkgObj) _pkgObj->unlockAchievement(key);
    }

private:
    Host* _pkgObj = nullptr;  // the hub outlives every module it loads
};

}  // namespace kit
