/*
 * Maps ids to objects through a vector of slots, so a lookup is one index and one generation
 * check. The table points at its objects and does not own them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/core/object_id.h"

namespace rt {

class Object;

/// Slot table behind ObjectId: registers live objects and resolves ids, generation-checked.
class ObjectTable {
public:
    ObjectId add(Object* object);
    void remove(ObjectId id);
    [[nodiscard]] Object* get(ObjectId id) const {
        if (id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    // A null id counts as alive although get() gives null for it.
    [[nodiscard]] bool alive(ObjectId id) const { return id.isNull() || get(id) != nullptr; }
    [[nodiscard]] size_t liveCount() const { return live_; }
    template <class F>
    void forEach(F&& f) const {
        // f must not register objects: add() may grow slots_ and invalidate this loop.
        for (const Slot& s : slots_)
            if (s.object) f(*s.object);
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace rt
