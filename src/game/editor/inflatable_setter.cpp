/*
 * Passes plus, minus, release and hide from the setter base to the inflatable part found above it.
 * Each call does nothing when no part was found or it has since gone.
 */
#include "game/editor/inflatable_setter.h"

#include "engine/scene/scene_object.h"
#include "game/parts/balloons/inflatable_part.h"

namespace game {

void InflatableSetter::FindPart() {
    // The search starts at the parent, so a setter without a parent has no part.
    engine::SceneObject* above = object().Parent();
    _part = above ? above->GetComponentInParent<InflatablePart>() : nullptr;
}

InflatablePart* InflatableSetter::Part() const { return _part.Get(); }

void InflatableSetter::Plus() {
    if (InflatablePart* part = _part.Get()) part->Inflate();
}
void InflatableSetter::Minus() {
    if (InflatablePart* part = _part.Get()) part->Deflate();
}
void InflatableSetter::Released() {
    if (InflatablePart* part = _part.Get()) part->StopInflateAndDeflate();
}
void InflatableSetter::Hide() {
    if (InflatablePart* part = _part.Get()) part->SetShowInflatorGUI(false);
}

} // namespace game
