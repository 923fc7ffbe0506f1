#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace sweetpair_2 {

/// The five-page tutorial before level 1: back and next turn pages; skip and start begin the level.
class instruction_mc_34 : public rt::Clip {  // NOLINT: the editor's class name
public:
    static constexpr std::string_view kClassName = "instruction_mc_34";
    instruction_mc_34(rt::Movie& movie, const rt::ClipDef* def);

private:
    void onNext();
    void onBack();
    void onStart();
    void setButtons();
};

/// The 18-frame sparkle: at its last frame it stops and takes the clip that holds it away.
class sparkle4_226 : public rt::Clip {  // NOLINT: the editor's class name
public:
    static constexpr std::string_view kClassName = "sparkle4_226";
    sparkle4_226(rt::Movie& movie, const rt::ClipDef* def);
};

}  // namespace sweetpair_2
