/*
 * Gives each frame, from 1 to totalFrames(), a script that stops playback there.
 */
#include "games/Perky_Pemma/screens/holding_clip.h"

namespace perky_pemma {

HoldingClip::HoldingClip(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this] { stop(); });
}

}  // namespace perky_pemma
