#pragma once
#include <vector>

#include "games/Perky_Pemma/rules/walker_record.h"
#include "runtime/timeline/clip.h"

namespace perky_pemma {

/// Shared by the character clips: their named children.
class Character : public rt::Clip {
public:
    using rt::Clip::Clip;
    /// The walk cycle, stopped while paused; null on "blank".
    [[nodiscard]] rt::Clip* inner() const { return dynamic_cast<rt::Clip*>(childByName("inner")); }
    [[nodiscard]] rt::DisplayObject* mcRef() const { return childByName("mc_ref"); }
    [[nodiscard]] rt::DisplayObject* hitarea() const { return childByName("hitarea"); }
    /// Shows a label unless it already stands.
    void show(std::string_view label);
};

/// A walking character of the hallway (teacher, geek, hot guy, rival girl, special boy) with its record.
class Walker : public Character, public rules::WalkerRecord {
public:
    Walker(rt::Movie& movie, const rt::ClipDef* def) : Character(movie, def) {}

    std::vector<rt::Ref<Walker>> attackersArray;  // the rival girls of his duel, in joining order
    rt::Ref<rt::Clip> minibar;                    // his tug bar while a duel is on
};

/// The heroine (library clip "Player").
class Player : public Character, public rules::PlayerRecord {
public:
    Player(rt::Movie& movie, const rt::ClipDef* def) : Character(movie, def) {}
    /// Faces right in "rhalt", "fastright", "rightattack", "bumpright", "godright" and "throwright".
    [[nodiscard]] bool facesRight() const;
    [[nodiscard]] bool facesLeft() const;
};

/// A won guy walking behind the heroine.
class Follower : public Character, public rules::FollowerRecord {
public:
    Follower(rt::Movie& movie, const rt::ClipDef* def) : Character(movie, def) {}
};

}  // namespace perky_pemma
