#pragma once
#include <string>
#include <string_view>

#include "kit/host/host.h"
#include "runtime/timeline/clip.h"

namespace heart_tangle {

/// The module root, the module's outer timeline: a loading frame, the intro, then the game clip.
/// It keeps the host reference and relays achievement keys while one is set.
class MainTimeline : public rt::Clip, public kit::ModuleRoot {
public:
    static constexpr std::string_view kClassName = "MainTimeline";

    MainTimeline(rt::Movie& movie, const rt::ClipDef* def);

    void setPackageClass(kit::Host* pkgObj) override;
    void unlockAchievement(const std::string& key);

    kit::Host* _pkgObj = nullptr;  // NOLINT: design name; unset while the module runs alone
};

/// The intro clip: its play button starts the game on press.
class Intro_inro_10 : public rt::Clip {  // NOLINT: design name
public:
    static constexpr std::string_view kClassName = "Intro_inro_10";

    Intro_inro_10(rt::Movie& movie, const rt::ClipDef* def);

private:
    void onPlay();
};

}  // namespace heart_tangle
