#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "kit/sound/custom_sound.h"

namespace rt {
class Movie;
}

namespace kit {

/// A movie's sound manager: plays library sounds by link name, keeps the list of the sounds it
/// started, stops and mutes them. One per movie, reached through callBack(movie); no state crosses movies.
class SoundManager {
    class SingletonForcing;  // complete only in the .cpp, so no other code can make a manager

public:
    SoundManager(const SingletonForcing& token, rt::Movie& movie, bool oneInstancePerSound);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// The movie's manager, made on first use (one instance per sound unless install() said otherwise).
    static SoundManager& callBack(rt::Movie& movie);
    /// Fixes the movie's one-instance rule while the movie is built, before its first sound;
    /// a manager that already exists keeps its rule (misuse, traced).
    static SoundManager& install(rt::Movie& movie, bool oneInstancePerSound);

    [[nodiscard]] rt::Movie& movie() const { return movie_; }
    /// True while the movie's sounds are muted (the opposite sense of the hub's sound setting).
    [[nodiscard]] bool muteStatus() const { return muteStatus_; }
    /// The movie's one shared volume, 0 or 1; every sound starts its runs with it.
    [[nodiscard]] double& soundVolume() { return soundVolume_; }
    /// True: a request for a listed link name is ignored and removal stops. False: requests overlap
    /// and removal only forgets sounds, which play on to their end.
    [[nodiscard]] bool oneInstancePerSound() const { return oneInstancePerSound_; }
    /// The listed sounds, in the order they were started.
    [[nodiscard]] const std::vector<std::unique_ptr<CustomSound>>& inGameSound() const { return inGameSound_; }

    /// An unknown link name is ignored (traced by the library).
    void playSound(std::string_view linkName, bool loop = true);
    /// Whether a sound of that link name is listed, scanning from the newest.
    [[nodiscard]] bool checkForRepitation(std::string_view linkName) const;
    void removeSound(std::string_view linkName);
    /// Takes every listed sound of the given sound's link name out, newest first; the given sound
    /// need not be listed. It is called by each sound at its end.
    void removeFromArray(const CustomSound& sound);
    void removeAllSounds();
    void muteAllMusic();
    void unMuteAllMusic();

private:
    void forget(std::unique_ptr<CustomSound> sound);
    void dispose(std::unique_ptr<CustomSound> sound);

    rt::Movie& movie_;
    bool muteStatus_ = false;
    double soundVolume_ = 1;
    bool oneInstancePerSound_;
    std::vector<std::unique_ptr<CustomSound>> inGameSound_;
    std::vector<std::unique_ptr<CustomSound>> unlisted_;  // forgotten while they play on to their end
};

using SoundManager_Main = SoundManager;  // the hub's name for it
using NL_SoundManager = SoundManager;    // the geek-dodge module's name for it

}  // namespace kit
