#pragma once
#include <cstdint>

#include "runtime/core/object_id.h"
#include "runtime/core/object_table.h"

namespace rt {

class DisplayObject;
class Movie;
class Runtime;

/// Base of everything that can be kept by handle: registered in the runtime's table for its lifetime.
/// Every object belongs to one movie, which ends with it.
class Object {
public:
    explicit Object(Movie& movie);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId id() const { return id_; }
    [[nodiscard]] Movie& movie() const { return *movie_; }
    [[nodiscard]] Runtime& runtime() const;
    [[nodiscard]] bool alive() const { return !id_.isNull(); }
    [[nodiscard]] ObjectTable& objectTable() const { return *table_; }

    /// Scheduled work owned by this object records this serial and dies when it changes; display
    /// objects bump it each time they leave the stage.
    [[nodiscard]] virtual uint32_t ownerSerial() const { return 0; }
    /// Kind check, cheaper than a cast across our shared libraries.
    [[nodiscard]] virtual DisplayObject* asDisplayObject() { return nullptr; }

protected:
    Object(Runtime& runtime, Movie* self);  // the movie object itself

private:
    friend class Runtime;
    void unregister();  // ids stop resolving now; the object is deleted later

    Movie* movie_;
    Runtime* runtime_;
    ObjectTable* table_;
    ObjectId id_;
};

/// A generation-checked handle to an object of type T; null once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object);  // NOLINT: a pointer converts to a handle
    Ref(T& object) : Ref(&object) {}
    [[nodiscard]] T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    [[nodiscard]] ObjectId id() const { return id_; }
    void reset() { *this = Ref(); }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
    ObjectTable* table_ = nullptr;
    ObjectId id_;
};

template <class T>
Ref<T>::Ref(T* object) {
    if (object && object->alive()) {
        table_ = &object->objectTable();
        id_ = object->id();
    }
}

template <class T>
T* Ref<T>::get() const {
    return table_ ? static_cast<T*>(table_->get(id_)) : nullptr;
}

}  // namespace rt
