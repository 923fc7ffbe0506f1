#pragma once
#include <string>

namespace kit {

/// What a module may ask of the app that hosts it: only the relay of achievement keys.
class Host {
public:
    virtual ~Host();
    virtual void unlockAchievement(const std::string& key) = 0;
};

/// Every module root offers this; the hub calls it once the module has loaded. A root keeps the
/// host in `_pkgObj` and relays keys only while one is set (a module run alone drops them).
class ModuleRoot {
public:
    virtual ~ModuleRoot();
    virtual void setPackageClass(Host* host) = 0;
};

}  // namespace kit
