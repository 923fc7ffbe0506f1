/*
 * Gives timeline clips their frame scripts: each constructor registers what happens when the
 * playhead reaches a frame, mostly a stop so that other code chooses the next look. Two of the
 * classes also act beyond themselves, fading siblings in the duel or stepping the holding clip.
 */
#include "games/mighty_beau/screens/callback_clips.h"

namespace mighty_beau {

HoldingClip::HoldingClip(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this] { stop(); });
}

girlcopy3_96::girlcopy3_96(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    // Frame 66 holds without fading anything; the fade comes only once the playhead is moved on to
    // 67.
    for (int frame : {1, 2, 66}) addFrameScript(frame, [this] { stop(); });
    for (int frame : {18, 34, 50, 67, 137}) addFrameScript(frame, [this] { sequenceEnd(); });
    addFrameScript(83, [this] {
        if (auto* face = child<rt::Clip>("Girl_mc.Girl_mc.face_mc")) face->gotoAndStop(20);
    });
}

void girlcopy3_96::sequenceEnd() {
    stop();
    if (rt::Container* duel = parent())
        for (const char* name : {"geek_mc", "GirlPower_mc", "GeekPower_mc"})
            if (auto* o = duel->childByName(name)) o->setAlpha(0);
}

ice_140::ice_140(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(35, [this] {
        stop();
        if (auto* holder = dynamic_cast<rt::Clip*>(parent())) holder->nextFrame();
    });
}

minigeek_mc::minigeek_mc(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    // Frames 6 to 8 get no stop here, so a clip playing from one of them runs on to 9.
    for (int frame : {1, 2, 3, 4, 5, 9}) addFrameScript(frame, [this] { stop(); });
}

heart_mc1::heart_mc1(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(10, [this] {
        stop();
        setMouseChildren(false);
    });
    addFrameScript(20, [this] { stop(); });
}

FirstFrameStop::FirstFrameStop(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
}

}  // namespace mighty_beau
