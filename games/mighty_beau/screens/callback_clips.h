#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace mighty_beau {

/// A clip whose every frame holds still: code moves it from look to look.
class HoldingClip : public rt::Clip {
public:
    HoldingClip(rt::Movie& movie, const rt::ClipDef* def);
};

/// The duel girl: two poses, then one defeat sequence per geek kind, whose ends fade the duel's
/// geek and beams.
class girlcopy3_96 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "girlcopy3_96";
    girlcopy3_96(rt::Movie& movie, const rt::ClipDef* def);

private:
    void sequenceEnd();
};

/// An ice effect that, once grown, stops and moves the clip holding it one frame on.
class ice_140 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "ice_140";
    ice_140(rt::Movie& movie, const rt::ClipDef* def);
};

/// The duel geek: kinds' poses on frames 1 to 5, beaten poses 6 to 9.
class minigeek_mc : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "minigeek_mc";
    minigeek_mc(rt::Movie& movie, const rt::ClipDef* def);
};

/// A heart animation that stops half way (its children then take no presses) and at its end.
class heart_mc1 : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "heart_mc1";
    heart_mc1(rt::Movie& movie, const rt::ClipDef* def);
};

/// A clip that only stops on its first frame (Tutorial_popup_18, GR_Heart_275).
class FirstFrameStop : public rt::Clip {
public:
    FirstFrameStop(rt::Movie& movie, const rt::ClipDef* def);
};

}  // namespace mighty_beau
