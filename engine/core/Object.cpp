/*
 * Gives each object a numbered slot when it is constructed and takes the slot back in the
 * destructor. A handle stores slot and generation, so it finds the object only while both still
 * match.
 */
#include "engine/core/Object.h"

std::vector<HandleTable::Slot> HandleTable::slots_(1);
std::vector<uint32_t> HandleTable::free_;

Object::Object() : index_(HandleTable::acquire(this)) {}

Object::~Object() { HandleTable::release(index_); }

uint32_t Object::handleGeneration() const { return HandleTable::generation(index_); }

uint32_t HandleTable::acquire(Object* o) {
    if (!free_.empty()) {
        uint32_t i = free_.back();
        free_.pop_back();
        slots_[i].obj = o;
        slots_[i].dead = false;
        return i;
    }
    slots_.push_back(Slot{o, 1, false});
    return static_cast<uint32_t>(slots_.size() - 1);
}

void HandleTable::kill(uint32_t index) {
    Slot& s = slots_[index];
    if (s.dead) return;
    s.dead = true;
    ++s.gen;
}

// A new slot's generation goes from 1 to 2 in kill and 3 here, so old handles miss the next
// occupant.
void HandleTable::release(uint32_t index) {
    Slot& s = slots_[index];
    // Always move on: a handle taken between destroy and deletion carries the killed generation.
    ++s.gen;
    s.obj = nullptr;
    s.dead = true;
    free_.push_back(index);
}

size_t HandleTable::liveCount() {
    size_t n = 0;
    for (const Slot& s : slots_)
        if (s.obj && !s.dead) ++n;
    return n;
}
