#pragma once
#include <string_view>

#include "games/Perky_Pemma/screens/holding_clip.h"

namespace perky_pemma {

/// The end overlay laid over the game after each loss and never removed: it shows nothing that
/// hides the game and takes no presses.
class QVXGameOver : public HoldingClip {
public:
    static constexpr std::string_view kClassName = "QVXGameOver";

    QVXGameOver(rt::Movie& movie, const rt::ClipDef* def);
    /// Takes the module root's skip option and does nothing with it.
    void init(bool flag);
};

}  // namespace perky_pemma
