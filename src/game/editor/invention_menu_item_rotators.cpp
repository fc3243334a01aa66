// The tray's side of the rotation rings: a touch on a shown ring is the ring's, and the tray leaves it.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/editor/invention_menu.h"
#include "game/editor/item_rotation.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

#include <algorithm>

namespace game {

// A part with no ring, or with one that is not activated, answers false before the touch is looked
// at.
bool InventionMenu::IsInteractingWithThisPartsItemRotator(const GenericTouch& touch, const InventionPart& part) const {
    const ItemRotation* ring = part.GetItemRotator();
    return ring && ring->IsActivated() && ring->IsOnRotatorGUI(touch);
}

bool InventionMenu::IsInteractingWithItemRotatorOnAnyPartUnderMyFingerOrMyPart(const GenericTouch& touch,
                                                                               const InventionPart& part) const {
    // The part's own ring is asked first and needs no physics ray, so it can answer even where the
    // ray would miss its collider. The rings gathered next may belong to other parts.
    if (IsInteractingWithThisPartsItemRotator(touch, part)) return true;
    const std::vector<ItemRotation*> rings = GetAllItemRotationFromRay(touch);
    return std::any_of(rings.begin(), rings.end(),
                       [&](const ItemRotation* ring) { return ring->IsActivated() && ring->IsOnRotatorGUI(touch); });
}

std::vector<ItemRotation*> InventionMenu::GetAllItemRotationFromRay(const GenericTouch& touch) const {
    std::vector<ItemRotation*> rings;
    const engine::Camera* camera = engine::Camera::Main();
    // With no main camera the list stays empty, which the caller above takes as no ring touched.
    if (!camera) return rings;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    // Several colliders along the ray can lead up to the same ring, hence the search before each
    // push: two hits on one ring and one on another give two entries.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(ray, RAY_LENGTH, InventionController::itemRotatorMask, true))
        if (hit.collider)
            if (ItemRotation* ring = hit.collider->GetComponentInParent<ItemRotation>())
                if (std::find(rings.begin(), rings.end(), ring) == rings.end()) rings.push_back(ring);
    return rings;
}

} // namespace game
