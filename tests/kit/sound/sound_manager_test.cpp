/*
 * Drives SoundManager through a table of request sequences, each run twice in a fresh Bench: once
 * with one instance per sound and once with overlapping instances allowed. A run boils down to one
 * string, made of what the manager lists, what the mixer really plays and, in some cases, the
 * traced starts or stops, and is compared with the text expected under that rule. List and mixer
 * are shown side by side because the two can differ. A separate test covers the managers of two
 * movies in one runtime.
 */
#include "kit/sound/sound_manager.h"

#include <functional>

#include "tests/kit/kit_fixture.h"

namespace kit::test {
namespace {

std::string list(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ",") + s;
    return out;
}

// One movie with the fixture sounds and its manager under the rule of the case.
struct Bench {
    // The rule is fixed by install before any request is made. The members below must stay in this
    // order, runtime, movie, sounds, since each is initialised from the one before it.
    explicit Bench(bool oneInstancePerSound) : sounds(SoundManager::install(movie, oneInstancePerSound)) {}
    rt::Runtime runtime{{.dataDir = freshDataDir()}};
    rt::Movie& movie = soundMovie(runtime, "game");
    SoundManager& sounds;

    // Listed sounds with their positions ("-": no channel), then every channel the mixer plays.
    std::string state() {
        std::vector<std::string> listed, playing;
        for (const auto& s : sounds.inGameSound()) {
            rt::SoundChannel* c = s->soundChannel();
            // Positions and volumes are cut to whole numbers, so a volume of 0.5 would read as 0.
            listed.push_back(s->linkName() + "@" + (c ? std::to_string(static_cast<int>(c->position())) : "-"));
        }
        for (const auto& p : runtime.mixer().playing())
            playing.push_back(p.link + "v" + std::to_string(static_cast<int>(p.volume)));
        return "listed=" + list(listed) + " playing=" + list(playing);
    }
    std::string starts() { return "starts=" + list(soundLines(runtime, "start")); }
    std::string stops() { return "stops=" + list(soundLines(runtime, "stop")); }
};

struct Case {
    const char* name;
    std::function<std::string(Bench&)> run;
    const char* oneInstance;  // expected with oneInstancePerSound true
    const char* overlapping;  // and with false
};

const Case kCases[] = {
    {"a music asked for again while it plays",
     [](Bench& b) {
         b.sounds.playSound("Music");
         b.runtime.advance(1000);
         // Under one instance this request leaves the running music alone, so it ends at 1000 +
         // 1000 = 2000. With overlap a second channel starts here and stands at 1000 at the end.
         b.sounds.playSound("Music");
         b.runtime.advance(1000);
         return b.state();
     },
     "listed=Music@2000 playing=Musicv1", "listed=Music@2000,Music@1000 playing=Musicv1,Musicv1"},
    {"a one-shot ends; removeAllSounds then finds only what is listed",
     [](Bench& b) {
         b.sounds.playSound("Pop", false);
         b.runtime.advance(200);
         // Pop lasts 500 ms. This request at 200 starts nothing under one instance; with overlap
         // it runs until 700, so it still plays at 550. By then the end of the first has taken Pop
         // off the list altogether, so removeAllSounds finds nothing and the second plays itself
         // out.
         b.sounds.playSound("Pop", false);
         b.runtime.advance(350);  // the first has ended at 500
         std::string atEnd = b.state();
         b.sounds.removeAllSounds();
         std::string afterRemoval = b.state();
         b.runtime.advance(200);
         return atEnd + " | " + afterRemoval + " | " + b.state();
     },
     "listed= playing= | listed= playing= | listed= playing=",
     "listed= playing=Popv1 | listed= playing=Popv1 | listed= playing="},
    {"removeAllSounds with three listed",
     [](Bench& b) {
         b.sounds.playSound("Music");
         b.sounds.playSound("Chime");
         b.sounds.playSound("Pop");
         b.runtime.advance(100);
         b.sounds.removeAllSounds();
         std::string after = b.state() + " " + b.stops();
         b.sounds.playSound("Music");
         return after + " | " + b.state();
     },
     "listed= playing= stops=Music at=100,Chime at=100,Pop at=100 | listed=Music@0 playing=Musicv1",
     "listed= playing= stops=Music at=100,Chime at=100,Pop at=100 | listed=Music@0 playing=Musicv1"},
    {"removeSound of one link name",
     [](Bench& b) {
         b.sounds.playSound("Music");
         b.sounds.playSound("Chime");
         b.sounds.playSound("Music");
         b.runtime.advance(100);
         // With one instance the second Music request was ignored, and this call stops the only
         // Music channel. With overlap it takes the entries off the list without stopping their
         // channels, hence two Musics still in the mixer and no stop lines.
         b.sounds.removeSound("Music");
         b.sounds.removeSound("Pop");  // not listed: nothing
         return b.state() + " " + b.stops();
     },
     "listed=Chime@100 playing=Chimev1 stops=Music at=100", "listed=Chime@100 playing=Musicv1,Chimev1,Musicv1 stops="},
    {"muted at 12.3 s, unmuted 5 s later",
     [](Bench& b) {
         b.sounds.playSound("Music");
         b.runtime.advance(12300);
         // A mute works by restarting: each listed sound starts again at its current position with
         // the new volume, from 12300 here and from 12300 + 5000 = 17300 on unmuting.
         b.sounds.muteAllMusic();
         b.sounds.playSound("Chime");  // started while muted: silent, and so is each loop of it
         std::string muted = b.state();
         // Chime loops every 2000 ms, so these 5000 ms hold starts at 0, 2000 and 4000, all at
         // volume 0. It then stands at position 1000, from which unmuting restarts it.
         b.runtime.advance(5000);
         b.sounds.unMuteAllMusic();
         return muted + " | " + b.state() + " " + b.starts();
     },
     "listed=Music@12300,Chime@0 playing=Musicv0,Chimev0 | listed=Music@17300,Chime@1000 playing=Musicv1,Chimev1 "
     "starts=Music from=0 volume=1 loop=true,Music from=12300 volume=0 loop=true,Chime from=0 volume=0 loop=true,"
     "Chime from=0 volume=0 loop=true,Chime from=0 volume=0 loop=true,Music from=17300 volume=1 loop=true,"
     "Chime from=1000 volume=1 loop=true",
     "listed=Music@12300,Chime@0 playing=Musicv0,Chimev0 | listed=Music@17300,Chime@1000 playing=Musicv1,Chimev1 "
     "starts=Music from=0 volume=1 loop=true,Music from=12300 volume=0 loop=true,Chime from=0 volume=0 loop=true,"
     "Chime from=0 volume=0 loop=true,Chime from=0 volume=0 loop=true,Music from=17300 volume=1 loop=true,"
     "Chime from=1000 volume=1 loop=true"},
    {"muted with nothing listed",
     [](Bench& b) {
         b.sounds.muteAllMusic();
         b.sounds.playSound("Music");
         b.runtime.advance(100);
         b.sounds.unMuteAllMusic();
         b.sounds.playSound("Chime");
         return b.state();
     },
     "listed=Music@100,Chime@0 playing=Musicv1,Chimev1", "listed=Music@100,Chime@0 playing=Musicv1,Chimev1"},
    {"a looping music reaches its end",
     [](Bench& b) {
         b.sounds.playSound("Music");
         // Running 100 ms past the end gives position 100 and a second start line from 0: a loop
         // is traced as a new start.
         b.runtime.advance(kMusicMs + 100);
         return b.state() + " " + b.starts();
     },
     "listed=Music@100 playing=Musicv1 starts=Music from=0 volume=1 loop=true,"
     "Music from=0 volume=1 loop=true",
     "listed=Music@100 playing=Musicv1 starts=Music from=0 volume=1 loop=true,"
     "Music from=0 volume=1 loop=true"},
    {"the runtime gives no channel",
     [](Bench& b) {
         b.runtime.mixer().failNextPlay();
         b.sounds.playSound("Pop", false);
         b.runtime.advance(100);
         // The Pop that got no channel stays listed. Under one instance that entry blocks this
         // second request, so nothing plays; with overlap the second gets a channel, and that is
         // the one muted below.
         b.sounds.playSound("Pop", false);
         std::string first = b.state();
         b.runtime.advance(100);
         b.sounds.muteAllMusic();
         std::string muted = b.state();
         b.sounds.removeSound("Pop");
         b.runtime.advance(1000);
         return first + " | " + muted + " | " + b.state();
     },
     "listed=Pop@- playing= | listed=Pop@- playing= | listed= playing=",
     "listed=Pop@-,Pop@0 playing=Popv1 | listed=Pop@-,Pop@100 playing=Popv0 | listed= playing="},
    {"an unknown link name",
     [](Bench& b) {
         b.sounds.playSound("Music");
         b.sounds.playSound("Nope");
         b.sounds.removeSound("Nope");
         return b.state() + " unknown=" + std::to_string(b.runtime.trace().channelLines("library").size());
     },
     "listed=Music@0 playing=Musicv1 unknown=2", "listed=Music@0 playing=Musicv1 unknown=2"},
};

TEST(SoundManager, TableOfRequestsUnderBothRules) {
    for (const Case& c : kCases)
        for (bool one : {true, false}) {
            Bench bench(one);
            EXPECT_EQ(c.run(bench), one ? c.oneInstance : c.overlapping)
                << c.name << (one ? " (one instance)" : " (overlapping)");
        }
}

TEST(SoundManager, OnePerMovieAndAModuleLoadedAgainStartsAfresh) {
    rt::Runtime runtime({.dataDir = freshDataDir()});
    rt::Movie& hub = soundMovie(runtime, "hub");
    // Held by pointer because the movie is unloaded and made again below; the old object must not
    // be used after the unload.
    rt::Movie* module = &soundMovie(runtime, "module");
    EXPECT_EQ(&SoundManager_Main::callBack(hub), &SoundManager::callBack(hub));
    SoundManager::callBack(*module).playSound("Music");
    SoundManager::callBack(*module).muteAllMusic();
    EXPECT_FALSE(SoundManager::callBack(hub).muteStatus()) << "muting one movie leaves the others alone";
    EXPECT_TRUE(SoundManager::callBack(hub).inGameSound().empty());

    runtime.unloadMovie(*module);
    module = &soundMovie(runtime, "module");
    SoundManager& fresh = SoundManager::callBack(*module);
    EXPECT_FALSE(fresh.muteStatus());
    EXPECT_TRUE(fresh.inGameSound().empty());
    // The first module's music was still listed and playing, muted, so its channel must have ended
    // with the unload.
    EXPECT_TRUE(runtime.mixer().playing().empty());
}

}  // namespace
}  // namespace kit::test
