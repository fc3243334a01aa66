#pragma once
// The online popups in the real engine: the app root (sound, touches), a flat main camera where the
// my-inventions screen has it, the scripted server, and taps and typing through the real input path.

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/online/avatar_colors.h"
#include "game/online/online_popup.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/message_popup.h"
#include "online_fixture.h"

namespace game::testing {

class OnlinePopupsTest : public OnlineTest {
protected:
    static constexpr double SCREEN_HEIGHT = 720;
    inline static const std::vector<engine::Color> PALETTE{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

    void SetUp() override {
        OnlineTest::SetUp();
        OpenScreen();
    }
    /// The app root and a camera like the my-inventions screen's.
    void OpenScreen() {
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        engine::SceneObject& object = engine::SceneObject::Create("MainCamera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -100});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.projection = engine::ProjectionKind::Orthographic;
        camera.orthographicSize = 384;
        camera.nearClip = 0.05;
        camera.farClip = 1000;
        engine::SceneObject::Create("AvatarColors").AddComponent<AvatarColors>().avatarColors = PALETTE;
        game->RunFrames(2);
    }
    /// Runs frames until the popup has grown in and takes taps.
    void WaitUntilOpen(const OnlinePopup* popup) {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(RunUntil([popup] { return popup->acceptInput; }));
    }
    /// A tap on the middle of an object's collider, through the scripted pointer.
    void Tap(const engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        const auto* collider = target->GetComponent<engine::Collider>();
        const engine::Vec3 world = collider ? collider->WorldBounds().Center() : target->transform().Position();
        const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        input->PointerDown(at.x, SCREEN_HEIGHT - at.y);
        game->RunFrame();
        input->PointerUp(at.x, SCREEN_HEIGHT - at.y);
        game->RunFrames(2);
    }
    /// Taps the field and types into it; the confirm tap that follows ends the typing.
    void TypeInto(CustomTextField* field, std::string_view text) {
        ASSERT_NE(field, nullptr);
        Tap(field->bg.Get());
        input->Type(text);
        game->RunFrames(2);
    }
    /// The text on the field's error rows, as one line.
    static std::string ErrorOf(const CustomTextField* field) {
        std::string text = field->errorMsg ? field->errorMsg->text : "";
        std::erase(text, '\n');
        return text;
    }
    /// The message popup's words once it has opened.
    std::string MessageShown() {
        if (!RunUntil([] { return MessagePopup::IsOpen(); })) return {};
        return MessagePopup::Instance->msg;
    }
};

} // namespace game::testing
