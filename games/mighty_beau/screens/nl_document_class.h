#pragma once
#include <string>
#include <string_view>

#include "games/mighty_beau/rules/progress.h"
#include "kit/host/host.h"
#include "runtime/store/local_store.h"
#include "runtime/timeline/clip.h"

namespace mighty_beau {

/// Class-level members of the module, one copy per module load.
struct NL_Statics {
    kit::Host* _pkgObj = nullptr;               // NOLINT: design name; unset while the module runs alone
    rt::LocalStore* sharedObjectData = nullptr;  // the store "1343"
    bool pauseGameNew = false;
    bool firstgeek = true;
    rules::NL_GameObj gameObj;
};

/// The module root: title, play frame and three end frames, with the level select and the end
/// overlays laid on top; follows the app's and the hub's pause and resume, keeps the progress.
class NL_DocumentClass : public rt::Clip, public kit::ModuleRoot {
public:
    static constexpr std::string_view kClassName = "NL_DocumentClass";
    static constexpr double kFrameRate = 24;

    NL_DocumentClass(rt::Movie& movie, const rt::ClipDef* def);

    static NL_Statics& statics(rt::Movie& movie);
    void setPackageClass(kit::Host* host) override;
    /// Class-level: relays the key to the host when one is set, else drops it.
    static void unlockAchievement(rt::Movie& movie, const std::string& key);

    void qvxLevelSelect();
    /// Lays a new level select on top.
    void showLevelSelection();
    void levelSelectBtnHandler(int n);
    void startLevel(int n);
    void qvxGameOver(bool resetStatus);
    void qvxSkipLevel();
    void doLevelWin(int lvl);
    void doGameOver(int lvl);
    void flushSharedObjectData();

    void onPauseGame();
    void onResumeGame();
    void onCloseGame();

    int level = 1;
    rt::Ref<rt::Clip> vc;
    rt::Ref<rt::Clip> customLevelSelect, customLevelWin, customGameOver;

private:
    void titleFrame();
    void playFrame();
    void levelCompleteFrame();
    void gameOverFrame();
    void hunkLoseFrame();
    void initSharedObject();
    void Instru_Func();
    void removeOverlays();
    void layOverlay(rt::Clip& overlay);
    void stopAllSounds();
};

}  // namespace mighty_beau
