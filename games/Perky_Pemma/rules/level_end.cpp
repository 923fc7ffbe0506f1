/*
 * Formats the remaining time and settles a level. clockText splits seconds through clockMinutes
 * and clockSeconds, while judgeLevel turns the follower count into one verdict whose win or lose
 * event comes from levelEvent; the functions share no state.
 */
#include "games/Perky_Pemma/rules/level_end.h"

namespace perky_pemma::rules {

int clockMinutes(int seconds) { return seconds / 60; }

std::string clockSeconds(int minutes, int seconds) {
    int rest = seconds - minutes * 60;
    return (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string clockText(int seconds) {
    int minutes = clockMinutes(seconds);
    return std::to_string(minutes) + ":" + clockSeconds(minutes, seconds);
}

// A tick moves 360 / levelTime degrees: for 40 ticks that is 60.0 / 40 * 6 = 9. A zero or negative
// time gives 0, which avoids the division.
double handTurn(int levelTime) { return levelTime > 0 ? 60.0 / levelTime * 6 : 0; }

std::string levelEvent(std::string_view what, int level) {
    return "PK - " + std::string(what) + " (" + std::to_string(level) + ")";
}

LevelVerdict judgeLevel(int level, int totalLevels, int followers, int target) {
    LevelVerdict v;
    if (followers >= target) {
        // Only a win on the last level, or beyond it, gives GameWin.
        if (level < totalLevels) {
            v.screen = EndScreen::LevelWin;
            if (level == 1) v.achievement = "ACH_16";
            if (level == 3) v.achievement = "ACH_15";
        } else {
            v.screen = EndScreen::GameWin;
            v.achievement = "ACH_13";
        }
        v.events.push_back(levelEvent("Win", level));
    } else {
        v.screen = EndScreen::Lose;
        v.events.push_back(levelEvent("Lose", level));
    }
    v.events.emplace_back("End Screen");
    return v;
}

WinScore winScore(int followers, int perFollower, bool crashed) {
    return {followers * perFollower, crashed ? 0 : kNoBumpBonus};
}

}  // namespace perky_pemma::rules
