/*
 * Keeps one sound setting per movie in the movie's own typed state, so whoever holds the movie can
 * reach it.
 */
#include "kit/sound/sound_setting.h"

#include <cassert>

#include "runtime/movie/movie.h"

namespace kit {

namespace {
struct InstalledSetting {  // the movie's class-level slot for its setting
    std::unique_ptr<SoundSetting> setting;
};
}  // namespace

SoundSetting& SoundSetting::install(rt::Movie& movie, std::unique_ptr<SoundSetting> setting) {
    assert(setting && "a movie installs a real setting");
    auto& slot = movie.state<InstalledSetting>();
    // Assigning deletes the setting installed before, so a pointer taken from of() earlier must
    // not be kept across installs.
    slot.setting = std::move(setting);
    return *slot.setting;
}

SoundSetting* SoundSetting::of(rt::Movie& movie) {
    auto* slot = movie.findState<InstalledSetting>();
    return slot ? slot->setting.get() : nullptr;
}

}  // namespace kit
