#pragma once
#include <cstdint>
#include <functional>

namespace rt {

/// A weak reference to a runtime object: slot plus generation. Zero is null; a stale id never resolves
/// to the object that took over its slot.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    [[nodiscard]] bool isNull() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;
};

}  // namespace rt

template <>
struct std::hash<rt::ObjectId> {
    size_t operator()(const rt::ObjectId& id) const noexcept {
        return (static_cast<size_t>(id.slot) << 32) ^ id.generation;
    }
};
