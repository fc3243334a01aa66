/*
 * Reads a physics material from data, either from a map written in place or from a named asset
 * that holds such a map. Both ways use the same reader, which starts from a default material and
 * overwrites just the keys that are present. Unknown keys and combine rules fail on the node that
 * holds them.
 */
#include "engine/physics/physics_material_field.h"

#include "engine/core/resources.h"

#include <string>

namespace engine {

namespace {

Combine ReadCombine(const DataNode& node) {
    const std::string name = node.AsString();
    if (name == "Average") return Combine::Average;
    if (name == "Minimum") return Combine::Minimum;
    if (name == "Multiply") return Combine::Multiply;
    if (name == "Maximum") return Combine::Maximum;
    // This relies on `Fail` not returning, as there is no rule to give back after it.
    node.Fail("a combine rule is Average, Minimum, Multiply or Maximum");
}

PhysicsMaterial ReadMaterial(const DataNode& map) {
    if (!map.IsMap()) map.Fail("expected a physics material");
    PhysicsMaterial material;
    for (const std::string& key : map.Keys()) {
        const DataNode value = map[key];
        if (key == "friction")
            material.friction = value.AsFloat();
        else if (key == "bounciness")
            material.bounciness = value.AsFloat();
        else if (key == "frictionCombine")
            material.frictionCombine = ReadCombine(value);
        else if (key == "bounceCombine")
            material.bounceCombine = ReadCombine(value);
        else
            value.Fail("unknown physics material field '" + key + "'");
    }
    return material;
}

} // namespace

void FieldTraits<PhysicsMaterial>::Load(const DataNode& node, PhysicsMaterial& value) {
    if (node.IsMap()) {
        value = ReadMaterial(node);
        return;
    }
    // Read when a template is parsed, which happens once per template.
    const std::string name = node.AsString();
    if (!Resources::Exists(name, ResourceKind::Data)) node.Fail("no physics material '" + name + "'");
    try {
        // An error inside the asset is caught and failed again on this node, so the message names
        // the asset and belongs to the field that asked for it.
        value = ReadMaterial(DataNode::Load(name));
    } catch (const DataError& e) { node.Fail(std::string("in physics material '") + name + "': " + e.what()); }
}

} // namespace engine
