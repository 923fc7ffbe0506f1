#pragma once
#include <memory>

namespace rt {
class LocalStore;
class Movie;
}  // namespace rt

namespace kit {

/// The app's sound setting as the hub keeps it: its flag and the settings store that mirrors it.
/// The hub installs its own in its movie; the hub's mute button reaches it through that movie.
class SoundSetting {
public:
    virtual ~SoundSetting() = default;

    /// True while sound is on (the opposite sense of a sound manager's muteStatus).
    [[nodiscard]] virtual bool muteStatus() const = 0;
    virtual void setMuteStatus(bool soundOn) = 0;
    /// The settings store "LevelData", which holds soundEnabled.
    virtual rt::LocalStore& sharedObjectData() = 0;
    /// Writes the settings store out at once.
    virtual void flushSharedObjectData() = 0;

    /// The movie owns the setting from now on; a second install replaces the first.
    static SoundSetting& install(rt::Movie& movie, std::unique_ptr<SoundSetting> setting);
    /// The movie's setting; null when none was installed.
    [[nodiscard]] static SoundSetting* of(rt::Movie& movie);
};

}  // namespace kit
