/*
 * Keeps one table of layer names in a function-local static, filled on the first lookup from the
 * "Layers" data resource and shared by both lookup directions. Reload only clears the loaded flag,
 * so the file is read again by the next lookup that needs the table.
 */
#include "engine/scene/layers.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/data_node.h"

#include <array>

namespace engine {
namespace {

struct Table {
    bool loaded = false;
    std::array<std::string, Layers::COUNT> names;
};

Table& TheTable() {
    static Table table;
    if (!table.loaded) {
        // Set before the file is read, so a broken file is logged once and not parsed again at
        // every lookup. Names read before the fault stay in the table.
        table.loaded = true;
        table.names = {};
        table.names[0] = "Default";
        if (Resources::Exists("Layers", ResourceKind::Data)) {
            try {
                const DataNode file = DataNode::Load("Layers");
                const DataNode names = file["names"];
                if (!names.IsSequence()) names.Fail("expected a list of layer names");
                for (size_t i = 0; i < names.Size() && i < Layers::COUNT; ++i) table.names[i] = names[i].AsString();
            } catch (const DataError& e) { Log::Error("{}", e.what()); }
        }
    }
    return table;
}

} // namespace

int Layers::NameToLayer(std::string_view name) {
    const Table& table = TheTable();
    for (int i = 0; i < COUNT; ++i)
        if (!table.names[i].empty() && table.names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < COUNT ? TheTable().names[layer] : none;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, for which MaskOf returns no bits; layers 0 and 3 give 1 | 8 = 9.
    for (std::string_view name : names) mask |= MaskOf(NameToLayer(name));
    return mask;
}

void Layers::Reload() { TheTable().loaded = false; }

} // namespace engine
