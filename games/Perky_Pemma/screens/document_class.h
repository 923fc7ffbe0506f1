#pragma once
#include <string>
#include <string_view>

#include "kit/host/host.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// Class-level members of the module root: one copy per module load.
struct DocumentClassStatics {
    kit::Host* _pkgObj = nullptr;  // NOLINT: design name; the hub, unset while the module runs alone
};

/// The module root: keeps the host reference, turns on gesture input, starts the game when the
/// module has loaded, and lays an end overlay over the game one frame after each loss.
class DocumentClass : public rt::Clip, public kit::ModuleRoot {
public:
    static constexpr std::string_view kClassName = "DocumentClass";
    static constexpr rt::Point kOverlayPosition{325, 265};

    DocumentClass(rt::Movie& movie, const rt::ClipDef* def);

    void setPackageClass(kit::Host* host) override;
    /// Class-level: passes the key to the host when one is set, else drops it.
    static void unlockAchievement(rt::Movie& movie, const std::string& key);
    /// Schedules the end overlay; only the kind and the skip option have an effect.
    void doGameOver(const std::string& type, int currentlvlscore = 0, int currentlvl = 1, int t = 1, bool opt = true);

    std::string gameStatus = "gameover";
    bool skipOption = false;
    unsigned timeCounter = 0;
    unsigned timeMaxCounter = 1;
    rt::Ref<rt::Clip> customGameOver;

private:
    void onAddedToStage();
    void onLoadComplete();
    void countFrames();
};

}  // namespace perky_pemma
