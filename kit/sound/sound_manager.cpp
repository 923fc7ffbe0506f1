/*
 * Holds one manager per movie, kept in the movie's state, which owns the movie's sounds. playSound
 * looks up the definition, lists a new CustomSound and starts it. Sounds leave by link name,
 * either on request or when a run ends: idle ones are disposed of, and ones still playing wait in
 * unlisted_ until their own end.
 */
#include "kit/sound/sound_manager.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace kit {

// Defined only in this source file, so code elsewhere cannot build the argument the constructor
// needs and has to use callBack or install.
class SoundManager::SingletonForcing {};

SoundManager::SoundManager(const SingletonForcing&, rt::Movie& movie, bool oneInstancePerSound)
    : movie_(movie), oneInstancePerSound_(oneInstancePerSound) {}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::callBack(rt::Movie& movie) {
    if (SoundManager* made = movie.findState<SoundManager>()) return *made;
    // First use without install settles the movie on one instance per sound.
    return movie.makeState<SoundManager>(SingletonForcing{}, movie, true);
}

SoundManager& SoundManager::install(rt::Movie& movie, bool oneInstancePerSound) {
    if (SoundManager* made = movie.findState<SoundManager>()) {
        if (made->oneInstancePerSound_ != oneInstancePerSound) {
            movie.runtime().trace().write("kit",
                                          "misuse sound-rule-after-first-use movie=" + rt::Trace::quote(movie.name()));
            // Where asserts are disabled, the existing manager is returned and keeps its first
            // rule.
            assert(!"the one-instance rule is fixed before the movie's first sound");
        }
        return *made;
    }
    return movie.makeState<SoundManager>(SingletonForcing{}, movie, oneInstancePerSound);
}

void SoundManager::playSound(std::string_view linkName, bool loop) {
    const rt::SoundDef* def = movie_.library().findSound(linkName);
    if (!def) return;
    // A repeat is ignored completely, so its loop argument does not change the sound already
    // listed.
    if (oneInstancePerSound_ && checkForRepitation(linkName)) return;
    auto sound = std::make_unique<CustomSound>(*this, *def);
    sound->setLoopStatus(loop);
    CustomSound& started = *sound;
    // Listed before it starts, so the manager already owns the sound when its channel is created.
    // The reference is taken earlier because the move empties the pointer.
    inGameSound_.push_back(std::move(sound));
    started.playSound();
}

bool SoundManager::checkForRepitation(std::string_view linkName) const {
    return std::any_of(inGameSound_.rbegin(), inGameSound_.rend(),
                       [&](const auto& s) { return s->linkName() == linkName; });
}

void SoundManager::removeSound(std::string_view linkName) {
    const rt::SoundDef* def = movie_.library().findSound(linkName);
    if (!def) return;
    // Counts down without going below zero: size 3 visits 2, 1, 0, and an empty list visits
    // nothing.
    for (size_t i = inGameSound_.size(); i-- > 0;) {
        if (inGameSound_[i]->linkName() != linkName) continue;
        removeFromArray(*inGameSound_[i]);
        return;  // that call took every sound of the link name
    }
}

void SoundManager::removeFromArray(const CustomSound& sound) {
    const std::string link = sound.linkName();  // the sound itself may leave the list below
    // Matches by link name, not identity, so one ended sound takes every listed copy with it.
    // Going backwards keeps the remaining indices valid after each erase.
    for (size_t i = inGameSound_.size(); i-- > 0;) {
        if (inGameSound_[i]->linkName() != link) continue;
        std::unique_ptr<CustomSound> out = std::move(inGameSound_[i]);
        inGameSound_.erase(inGameSound_.begin() + static_cast<ptrdiff_t>(i));
        // Under the one-instance rule the sound is stopped and then disposed of. Without it, if
        // one of three copies ends, that one is disposed of and the two still playing move to
        // unlisted_.
        if (oneInstancePerSound_) out->stopSound();
        forget(std::move(out));
    }
    // A forgotten sound that has now ended is never started again.
    auto it = std::find_if(unlisted_.begin(), unlisted_.end(), [&](const auto& s) { return s.get() == &sound; });
    // The channel check spares a sound that the loop has just moved here while it was still
    // playing.
    if (it != unlisted_.end() && !(*it)->soundChannel()) {
        std::unique_ptr<CustomSound> done = std::move(*it);
        unlisted_.erase(it);
        dispose(std::move(done));
    }
}

void SoundManager::removeAllSounds() {
    // The list is emptied before any sound stops, so a call back into the manager meanwhile cannot
    // disturb the loops below.
    std::vector<std::unique_ptr<CustomSound>> listed = std::move(inGameSound_);
    inGameSound_.clear();
    for (auto& sound : listed) sound->stopSound();
    for (auto& sound : listed) dispose(std::move(sound));
}

void SoundManager::muteAllMusic() {
    // The flag has to change first, because each sound's playSound sets the shared volume from it.
    muteStatus_ = true;
    for (size_t i = 0; i < inGameSound_.size(); ++i) inGameSound_[i]->muteMusic();
}

void SoundManager::unMuteAllMusic() {
    muteStatus_ = false;
    for (size_t i = 0; i < inGameSound_.size(); ++i) inGameSound_[i]->unMuteMusic();
}

void SoundManager::forget(std::unique_ptr<CustomSound> sound) {
    // Destroying a sound that still has a channel would drop the object that handles its end, so
    // it is kept until then.
    if (sound->soundChannel()) {
        unlisted_.push_back(std::move(sound));
        return;
    }
    dispose(std::move(sound));
}

void SoundManager::dispose(std::unique_ptr<CustomSound> sound) {
    // Deleted at the next safe point: the sound may be inside its own end handler.
    movie_.runtime().destroyLater(std::unique_ptr<rt::Object>(std::move(sound)));
}

}  // namespace kit
