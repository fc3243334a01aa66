#pragma once
// An invention scene with a rope manager, as the tray keeps one, and a way to tie two parts together as
// the editor or a loaded text does.
#include "../../invention/invention_fixture.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"

namespace game {

class RopeFixture : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        InventionController::ropeManager = &engine::SceneObject::Create("Tray").AddComponent<RopeManager>();
    }

    static AttachPoint& PointOf(InventionPart& part) {
        return *part.object().GetComponentInChildren<AttachPoint>(true);
    }

    /// A rope from the attach point of `a` to that of `b`, listed by the manager.
    Rope& Tie(InventionPart& a, InventionPart& b) {
        engine::SceneObject* object =
            engine::Templates::Instantiate("Parts/Rope", InventionController::inventionPartsParent());
        Rope& rope = *object->GetComponent<Rope>();
        rope.Init();
        EXPECT_FALSE(rope.AddAttachPoint(&PointOf(a), false));
        EXPECT_TRUE(rope.AddAttachPoint(&PointOf(b), false));
        InventionController::ropeManager->AddRope(rope);
        return rope;
    }

    static engine::Rigidbody& Body(InventionPart& part) { return *part.GetComponent<engine::Rigidbody>(); }
    static double Distance(AttachPoint& a, AttachPoint& b) {
        return glm::length(a.transform().Position() - b.transform().Position());
    }
};

} // namespace game
