/*
 * Reuses freed slots first and advances a slot's generation on both add and remove, so old ids
 * stop matching.
 */
#include "runtime/core/object_table.h"

namespace rt {

ObjectId ObjectTable::add(Object* object) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.object = object;
    // Slot 1 starts at generation 1, goes to 2 on removal and 3 on reuse.
    if (++s.generation == 0) s.generation = 1;  // zero means null
    ++live_;
    return {slot, s.generation};
}

void ObjectTable::remove(ObjectId id) {
    if (id.slot == 0 || id.slot >= slots_.size()) return;
    Slot& s = slots_[id.slot];
    // Stops a second removal, which would put the slot on free_ twice.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    free_.push_back(id.slot);
    --live_;
}

}  // namespace rt
