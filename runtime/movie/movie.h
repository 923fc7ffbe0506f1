#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/movie/library.h"
#include "runtime/store/local_store.h"

namespace rt {

class LoaderInfo;
class Random;

/// One movie (the hub, or a loaded module): its library, stores, random view and class-level
/// state. Everything its code creates is owned by it or by its objects, and ends when it is unloaded.
class Movie : public Object {
public:
    Movie(Runtime& runtime, std::string name);
    ~Movie() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    Library& library() { return library_; }
    [[nodiscard]] const Library& library() const { return library_; }
    /// A store by name, opened on first use.
    LocalStore& store(std::string_view name) { return stores_.open(name); }
    StoreSet& stores() { return stores_; }
    Random& random();
    [[nodiscard]] double now() const;  // ms on the virtual clock

    /// Class-level state of this movie: one T per movie, made on first use, gone with the movie.
    template <class T>
    T& state() {
        if (T* t = findState<T>()) return *t;
        return makeState<T>();
    }
    template <class T, class... Args>
    T& makeState(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        Holder h(made.release(), [](void* p) { delete static_cast<T*>(p); });
        auto [it, fresh] = state_.insert_or_assign(std::type_index(typeid(T)), std::move(h));
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* findState() {
        auto it = state_.find(std::type_index(typeid(T)));
        return it == state_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void clearState() { state_.clear(); }

    /// A driver command of this movie that sets up a test fixture (`fixture NAME ARGS...`): it
    /// answers true, or false with a message. Kept only in a headless run, so nothing of it exists
    /// in the window; gone with the movie. A second command of one name replaces the first.
    using FixtureCommand = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    void addFixtureCommand(std::string name, FixtureCommand command);
    /// Runs this movie's command of that name; none when it has no such command.
    std::optional<bool> runFixtureCommand(const std::string& name, const std::vector<std::string>& args, std::string& error);

    /// The load reports of a loaded module's movie; null for the hub and the system movie.
    [[nodiscard]] LoaderInfo* loaderInfo() const { return loaderInfo_; }
    void setLoaderInfo(LoaderInfo* info) { loaderInfo_ = info; }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    std::string name_;
    Library library_;
    StoreSet stores_;
    std::unordered_map<std::type_index, Holder> state_;
    LoaderInfo* loaderInfo_ = nullptr;
    std::map<std::string, FixtureCommand, std::less<>> fixtures_;
};

}  // namespace rt
