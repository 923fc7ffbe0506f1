#pragma once
#include "kit/sound/sound_setting.h"
#include "runtime/movie/movie.h"
#include "runtime/store/local_store.h"

namespace kit::test {

/// The hub's side of the sound setting, as small as the mute button needs.
class FakeSoundSetting : public SoundSetting {
public:
    FakeSoundSetting(rt::Movie& movie, bool soundOn) : movie_(movie), soundOn_(soundOn) {}
    [[nodiscard]] bool muteStatus() const override { return soundOn_; }
    void setMuteStatus(bool soundOn) override { soundOn_ = soundOn; }
    rt::LocalStore& sharedObjectData() override { return movie_.store("LevelData"); }
    void flushSharedObjectData() override { sharedObjectData().flush(); }

private:
    rt::Movie& movie_;
    bool soundOn_;
};

}  // namespace kit::test
