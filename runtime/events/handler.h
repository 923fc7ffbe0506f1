#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "runtime/core/object.h"
#include "runtime/events/event.h"

namespace rt {

/// A listener's identity: owner plus member (plus a key for lambdas). Equal handlers are one
/// listener, so a second add does nothing. It is called only while its owner still resolves.
struct Handler {
    template <auto Method, class T>
    static Handler bind(T& self) {  // bind<&LevelPicker::onPick>(*this); empty for an object already gone
        Handler h;
        if (!self.alive()) return h;
        h.owner = self.id();
        h.member = &tag<Method>;
        h.self = &self;
        h.call = &invoke<Method, T>;
        return h;
    }
    /// A lambda under an explicit name; the owner decides its lifetime.
    static Handler fn(const Object& owner, std::string_view name, std::function<void(Event&)> f) {
        Handler h;
        if (!owner.alive()) return h;
        h.owner = owner.id();
        h.member = &kLambdaTag;
        h.key = std::hash<std::string_view>{}(name);
        h.fun = std::make_shared<const std::function<void(Event&)>>(std::move(f));
        return h;
    }

    void operator()(Event& e) const {
        if (call) call(self, e);
        else if (fun) (*fun)(e);
    }
    bool operator==(const Handler& o) const { return owner == o.owner && member == o.member && key == o.key; }
    [[nodiscard]] bool empty() const { return !call && !fun; }

    ObjectId owner;
    const void* member = nullptr;
    uint64_t key = 0;
    void* self = nullptr;
    void (*call)(void*, Event&) = nullptr;
    std::shared_ptr<const std::function<void(Event&)>> fun;

private:
    template <auto>
    static constexpr char tag = 0;  // one address per bound member
    static constexpr char kLambdaTag = 0;

    template <auto Method, class T>
    static void invoke(void* p, Event& e) {
        T* t = static_cast<T*>(p);
        using M = decltype(Method);
        if constexpr (std::is_invocable_v<M, T*>) {
            (t->*Method)();
        } else {
            using Arg = typename ArgOf<M>::type;
            (t->*Method)(static_cast<Arg&>(e));
        }
    }
    template <class M>
    struct ArgOf;
    template <class C, class R, class A>
    struct ArgOf<R (C::*)(A&)> { using type = A; };
};

}  // namespace rt
