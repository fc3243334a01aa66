/*
 * Gives each object a slot in one shared table while it lives, and resolves handles through that
 * table. Construction claims a slot and destruction returns it to a free list, so lookups and the
 * live count follow object lifetimes.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

/// One table for every object. Only the main thread creates and destroys objects.
struct HandleTable {
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

Object::Object() {
    HandleTable& table = Table();
    uint32_t index;
    if (!table.free.empty()) {
        // The slot freed last is reused first; the table grows only when none is free.
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = this;
    _handle = {index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.slots[_handle.index];
    slot.object = nullptr;
    // Makes old handles miss: {5, 1} finds nothing once slot 5 reaches generation 2, even with a
    // new occupant.
    ++slot.generation;
    table.free.push_back(_handle.index);
    --table.live;
}

Object* Object::Find(Handle handle) {
    if (!handle) return nullptr;
    const HandleTable& table = Table();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

} // namespace engine
