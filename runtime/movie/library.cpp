/*
 * Keeps a movie's clip classes and sounds by name and makes clip instances from them. Clips point
 * into the stored definitions, so a replaced definition is retired rather than freed and lives as
 * long as the library. The plain lookups return null silently, while make() and findSound() also
 * trace the missing name.
 */
#include "runtime/movie/library.h"

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"

namespace rt {

void Library::add(ClipDef def, Factory factory) {
    // Copied before the move below empties def.
    std::string name = def.className;
    auto& entry = clips_[name];
    // Moving the unique_ptr leaves the definition at its old address, so existing clips go on with
    // the old data and new ones get the replacement.
    if (entry.def) retired_.push_back(std::move(entry.def));  // instances made from it keep pointing at it
    entry.def = std::make_unique<ClipDef>(std::move(def));
    entry.factory = std::move(factory);
}

void Library::addSound(SoundDef sound) {
    std::string name = sound.name;
    // A sound of the same name is overwritten in place, so a pointer from an earlier lookup stays
    // valid but shows the new data.
    sounds_[name] = std::move(sound);
}

const ClipDef* Library::clipDef(std::string_view className) const {
    auto it = clips_.find(className);
    return it == clips_.end() ? nullptr : it->second.def.get();
}

const SoundDef* Library::sound(std::string_view linkName) const {
    auto it = sounds_.find(linkName);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::unique_ptr<Clip> Library::make(std::string_view className) const {
    auto it = clips_.find(className);
    if (it == clips_.end()) {
        movie_.runtime().trace().write("library", "unknown-class movie=" + Trace::quote(movie_.name()) +
                                                      " name=" + Trace::quote(className));
        return nullptr;
    }
    const Entry& e = it->second;
    if (e.factory) return e.factory(movie_, *e.def);
    return std::make_unique<Clip>(movie_, e.def.get());
}

const SoundDef* Library::findSound(std::string_view linkName) const {
    const SoundDef* s = sound(linkName);
    if (!s)
        movie_.runtime().trace().write("library", "unknown-sound movie=" + Trace::quote(movie_.name()) +
                                                      " name=" + Trace::quote(linkName));
    return s;
}

}  // namespace rt
