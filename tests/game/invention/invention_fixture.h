#pragma once
// Boots the real engine on the baked assets with an empty invention scene: the main camera, the parts
// root, the controller and a ground whose top is at y -3.5, as in the level scenes.
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace game {

class InventionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::Reload();
        InventionController::ReNewInventionParts();
        InventionController::ReNewIdToInventionPartMapping();
        InventionController::isInventionRunning = false;
        // The level camera's lens and place, without the controller that pans it: the controller's
        // menu hangs in front of it.
        engine::SceneObject& camera = engine::SceneObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition(LEVEL_CAMERA_POSITION);
        engine::Camera& lens = camera.AddComponent<engine::Camera>();
        lens.fieldOfView = LEVEL_CAMERA_FIELD_OF_VIEW;
        lens.nearClip = LEVEL_CAMERA_NEAR;
        lens.farClip = LEVEL_CAMERA_FAR;
        partsRoot = &engine::SceneObject::Create("InventionParts");
        engine::SceneObject& ground = engine::SceneObject::Create("Ground");
        ground.SetLayer(engine::Layers::NameToLayer("Ground"));
        ground.transform().SetPosition({0, -4, 0});
        ground.AddComponent<engine::BoxCollider>().size = {40, 1, 4};
        engine::SceneObject::Create("Controller").AddComponent<InventionController>();
    }
    void TearDown() override { InventionController::isInventionRunning = false; }

    /// A part from its template, under the parts root, at a pose.
    InventionPart& Place(std::string_view name, const engine::Vec3& position, double degrees = 0) {
        engine::SceneObject* object = engine::Templates::Instantiate(name, InventionController::inventionPartsParent());
        EXPECT_NE(object, nullptr) << name;
        object->transform().SetPosition(position);
        object->transform().SetEuler({0, 0, degrees});
        return *object->GetComponent<InventionPart>();
    }

    /// Opens the invention `name` from tests/game/parts/inventions as the player's own; its parts in order.
    std::vector<InventionPart*> Open(const std::string& name) {
        std::ifstream file(std::string(COGWRIGHTS_SOURCE_DIR "/tests/game/parts/inventions/") + name);
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_FALSE(text.str().empty()) << name;
        std::vector<InventionPart*> parts;
        for (engine::SceneObject* object : StorageControl::LoadItemsFromString(text.str(), false))
            parts.push_back(object->GetComponent<InventionPart>());
        engine.RunFrame();
        return parts;
    }

    static inline const engine::Vec3 LEVEL_CAMERA_POSITION{0, 2.3, -985};
    static constexpr double LEVEL_CAMERA_FIELD_OF_VIEW = 1; // degrees, top to bottom
    static constexpr double LEVEL_CAMERA_NEAR = 0.05, LEVEL_CAMERA_FAR = 3000;

    /// Forgets what the game keeps beyond its engine once the engine has gone: made before it, it goes after
    /// it, and the next test starts as the program does.
    struct Forgetting {
        ~Forgetting() { testing_support::ForgetGame(); }
    } forgetting;
    testing_support::TempAssets temp;
    engine::Engine engine{temp.ShippedAssetsOptions()};
    engine::SceneObject* partsRoot = nullptr;
};

} // namespace game
