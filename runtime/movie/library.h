#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/timeline/clip_def.h"

namespace rt {

class Clip;
class Movie;

/// A library sound: its link name and length.
struct SoundDef {
    std::string name;
    double lengthMs = 1000;
};

/// The movie's classes by name: clip data with optional code, and sounds.
class Library {
public:
    using Factory = std::function<std::unique_ptr<Clip>(Movie&, const ClipDef&)>;

    explicit Library(Movie& movie) : movie_(movie) {}

    /// Adds or replaces a clip class; the factory makes its code class (default: a plain Clip).
    void add(ClipDef def, Factory factory = {});
    template <class T>
    void bind(ClipDef def) {  // code class T(Movie&, const ClipDef*)
        add(std::move(def), [](Movie& m, const ClipDef& d) -> std::unique_ptr<Clip> { return std::make_unique<T>(m, &d); });
    }
    void addSound(SoundDef sound);

    [[nodiscard]] const ClipDef* clipDef(std::string_view className) const;
    [[nodiscard]] const SoundDef* sound(std::string_view linkName) const;
    [[nodiscard]] bool hasClip(std::string_view className) const { return clipDef(className) != nullptr; }

    /// A new instance of a clip class; an unknown name returns null and is traced.
    [[nodiscard]] std::unique_ptr<Clip> make(std::string_view className) const;
    template <class T>
    [[nodiscard]] std::unique_ptr<T> make(std::string_view className) const {
        auto clip = make(className);
        if (auto* t = dynamic_cast<T*>(clip.get())) {
            clip.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }
    /// A library sound by link name; unknown names are traced.
    [[nodiscard]] const SoundDef* findSound(std::string_view linkName) const;

private:
    struct Entry {
        std::unique_ptr<ClipDef> def;  // stable address: clips keep a pointer
        Factory factory;
    };
    Movie& movie_;
    std::map<std::string, Entry, std::less<>> clips_;
    std::map<std::string, SoundDef, std::less<>> sounds_;
    std::vector<std::unique_ptr<ClipDef>> retired_;
};

}  // namespace rt
