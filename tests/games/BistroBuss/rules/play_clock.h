#pragma once
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "games/BistroBuss/rules/play_rules.h"

namespace bistrobuss::test {

/// Runs PlayRules as the play screen wires them, on a clock of its own: from the start of kissing
/// the game clock and the watcher clock tick each second, a catch pauses two seconds, presses and
/// releases fall where they are put, and equal due times run in the order they were (re)started,
/// as the runtime's scheduler does (a repeating timer is re-armed before its tick runs).
class PlayClock {
public:
    PlayClock(unsigned level, std::vector<int> delays) : rules(level), delays_(std::move(delays)) {}

    void pressAt(double ms) { add(ms, Kind::Press); }
    void releaseAt(double ms) { add(ms, Kind::Release); }
    /// The current watcher's x at a given time; 0 without.
    std::function<double(double ms)> watcherX;

    /// Runs everything due up to `endMs`, or until the level is over.
    void runUntil(double endMs) {
        if (!started_) {
            started_ = true;
            rules.startKissing();
            add(1000, Kind::Game);
            startCycle();
        }
        while (!queue_.empty() && !rules.over()) {
            auto it = queue_.begin();
            auto [due, order] = it->first;
            Item item = it->second;
            if (due > endMs) break;
            queue_.erase(it);
            now_ = due;
            step(item);
        }
    }

    PlayRules rules;
    int catches = 0;
    int gameTicks = 0;

private:
    enum class Kind { Game, Watcher, Pause, Press, Release };
    struct Item {
        Kind kind;
        int generation = 0;
    };

    void add(double due, Kind kind) { queue_.emplace(std::pair{due, order_++}, Item{kind, generation_}); }
    void startCycle() {
        size_t i = std::min(next_++, delays_.size() - 1);
        total_ = rules.startCycle(delays_[i]);
        count_ = 0;
        ++generation_;  // reset: ticks of the old run are dropped
        add(now_ + 1000, Kind::Watcher);
    }
    void step(const Item& item) {
        switch (item.kind) {
            case Kind::Game: {
                ++gameTicks;
                bool last = gameTicks >= GameConstants::LEVEL_TIME[rules.level()];
                if (!last) add(now_ + 1000, Kind::Game);
                rules.gameTick();
                if (last) rules.timeUp();
                break;
            }
            case Kind::Watcher: {
                if (item.generation != generation_) break;
                ++count_;
                bool more = count_ < total_;
                if (more) add(now_ + 1000, Kind::Watcher);
                auto s = rules.obstacleTick(count_, watcherX ? watcherX(now_) : 0);
                if (s == PlayRules::Step::Deferred) total_ = rules.cycleTicks();
                if (s == PlayRules::Step::Caught) caught();
                if (s == PlayRules::Step::End) {
                    ++generation_;
                    startCycle();
                }
                break;
            }
            case Kind::Pause:
                if (rules.catchPauseOver() == PlayRules::PauseEnd::Resume) startCycle();
                break;
            case Kind::Press:
                if (rules.press() == PlayRules::Press::Caught) caught();
                break;
            case Kind::Release: rules.release(); break;
        }
    }
    void caught() {
        ++catches;
        ++generation_;  // the watcher clock stops
        add(now_ + GameConstants::OBSTACLE_CAUGHT_TIME * 1000.0, Kind::Pause);
    }

    std::vector<int> delays_;
    size_t next_ = 0;
    std::map<std::pair<double, long>, Item> queue_;
    long order_ = 0;
    int generation_ = 0;
    int count_ = 0, total_ = 0;
    double now_ = 0;
    bool started_ = false;
};

}  // namespace bistrobuss::test
