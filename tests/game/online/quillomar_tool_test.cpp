// The developer's upload tool: it waits for the account's id, then Return sends the prepared invention
// and its picture to that account, once.
#include "engine/core/resources.h"
#include "engine/render/image.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "game/online/quillomar_invention_user_controller.h"
#include "online_fixture.h"

namespace game::testing {
namespace {

using QuillomarToolTest = OnlineTest;

// Takes the upload tool through one submission against the scripted server. The id lookup is held
// back so that a Return pressed too early can be tried, then released so that the id label and the
// prompt change. A further Return after the submission must add no second request. What the server
// received is then compared with the id, slot and text asset in use.
TEST_F(QuillomarToolTest, ReturnSubmitsOnceTheIdHasCome) {
    server.Answer("get_id_by_name.php", "42");
    server.Answer("get_temp_post_url.php", server.Address() + "/cogwrights/picture_upload");
    server.Answer("picture_upload", "");
    server.Answer("create_invention.php", "");
    server.Hold("get_id_by_name.php");

    engine::SceneObject& tool = engine::SceneObject::Create("Tool");
    // Both labels start as "old", so the texts expected later can only have been written after
    // this point.
    for (const char* name : {"ID", "INFO"})
        engine::SceneObject::Create(name, &tool.transform()).AddComponent<engine::TextMesh>().text = "old";
    auto& controller = tool.AddComponent<QUILLOMAR_INVENTION_USER_CONTROLLER>();
    controller.slotId = 5;
    controller.inventionTextAsset = "Scenes/Level01_01";
    controller.thumbnail = engine::Texture::FromImage(engine::Image(4, 3));
    ASSERT_TRUE(RunUntil([&] { return server.Count("get_id_by_name.php") == 1; }));
    EXPECT_EQ(controller.infoText->text, "Checking for id, plz wait.");
    input->Key("Return"); // too early: nothing happens
    game->RunFrames(2);

    server.Release("get_id_by_name.php");
    ASSERT_TRUE(RunUntil([&] { return controller.idText->text == "42"; }));
    // The wait ends as soon as the id label changes; one more frame runs before the prompt is
    // checked.
    game->RunFrame();
    EXPECT_EQ(controller.infoText->text, "Press Return to submit info to databases.");
    input->Key("Return");
    ASSERT_TRUE(RunUntil([&] { return server.Count("create_invention.php") == 1; }));
    input->Key("Return");
    ASSERT_TRUE(Settle());
    game->RunFrames(2);
    EXPECT_EQ(controller.infoText->text, "submited.");
    EXPECT_EQ(server.Count("create_invention.php"), 1u);
    // Slot 5 has to arrive twice: as slotid "5" in this request's query and as the picture's file
    // name "5.jpg".
    const SeenRequest sent = server.Seen("create_invention.php")[0];
    EXPECT_EQ(sent.query.at("userid"), "42");
    EXPECT_EQ(sent.query.at("slotid"), "5");
    EXPECT_EQ(sent.form.at("inventioninfo"), engine::Resources::ReadText("Scenes/Level01_01"));
    const std::vector<SeenRequest> pictures = server.Seen("picture_upload");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].fileName, "5.jpg");
}

} // namespace
} // namespace game::testing
