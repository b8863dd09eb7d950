// Base of everything a scene holds, and the generation-checked handles that refer to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const;
    // False from the moment the object is marked for destruction.
    bool alive() const;

private:
    friend class Runtime;
    uint32_t index_;
};

// Slot table behind Ref: a slot's generation moves on when its object is destroyed,
// so every old handle to it reads as absent from then on.
class HandleTable {
public:
    static uint32_t acquire(Object* o);
    static void kill(uint32_t index);    // marks destroyed: handles go stale now
    static void release(uint32_t index); // object deleted: slot may be reused
    static Object* lookup(uint32_t index, uint32_t gen) {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return (s.gen == gen && !s.dead) ? s.obj : nullptr;
    }
    static uint32_t generation(uint32_t index) { return slots_[index].gen; }
    static bool isDead(uint32_t index) { return slots_[index].dead; }
    static size_t liveCount();

private:
    struct Slot {
        Object* obj = nullptr;
        uint32_t gen = 1;
        bool dead = false;
    };
    static std::vector<Slot> slots_; // slot 0 is never used
    static std::vector<uint32_t> free_;
};

inline bool Object::alive() const { return !HandleTable::isDead(index_); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->handleIndex();
            gen_ = p->handleGeneration();
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return static_cast<T*>(HandleTable::lookup(index_, gen_)); }
    // The referenced object without naming its type (works with T incomplete).
    Object* object() const { return HandleTable::lookup(index_, gen_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return index_ == o.index_ && gen_ == o.gen_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { index_ = gen_ = 0; }
    // True when the handle was never set (as opposed to set and now dead).
    bool empty() const { return index_ == 0; }

private:
    uint32_t index_ = 0;
    uint32_t gen_ = 0;
};
