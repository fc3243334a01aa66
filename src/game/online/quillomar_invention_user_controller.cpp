/*
 * Runs a small dialogue through two child texts. Start clears both and hands the id text to the
 * account lookup, Update takes an empty id text as still waiting and a filled one as leave to
 * submit, and SubmitInfo reads the account id back out of that same text. The text is thus the
 * only place where this component keeps the id.
 */
#include "game/online/quillomar_invention_user_controller.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/render_fields.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/online/networking_phpsql.h"

#include <charconv>

namespace game {

REGISTER_COMPONENT(QUILLOMAR_INVENTION_USER_CONTROLLER);

namespace {

constexpr float THUMBNAIL_QUALITY = 70;

engine::TextMesh* ChildText(engine::Transform& parent, std::string_view name) {
    engine::Transform* child = parent.Find(name);
    return child ? child->object().GetComponent<engine::TextMesh>() : nullptr;
}

} // namespace

void QUILLOMAR_INVENTION_USER_CONTROLLER::Describe(engine::Fields& fields) {
    fields("slotId", slotId)("inventionTextAsset", inventionTextAsset)("thumbnail", thumbnail);
}

void QUILLOMAR_INVENTION_USER_CONTROLLER::Start() {
    idText = ChildText(transform(), "ID");
    infoText = ChildText(transform(), "INFO");
    // Clearing has to come before the lookup: text left over from the scene would pass for an id
    // in Update.
    if (engine::TextMesh* id = idText.Get()) id->text.clear();
    if (engine::TextMesh* info = infoText.Get()) info->text.clear();
    if (engine::TextMesh* id = idText.Get())
        NetworkingPHPSQL::Instance().SimpelGetIdByUserNameForQUILLOMAR_USER_TOOL(USER_NAME, *id);
}

void QUILLOMAR_INVENTION_USER_CONTROLLER::Update() {
    engine::TextMesh* id = idText.Get();
    engine::TextMesh* info = infoText.Get();
    // Without both child texts the component stays idle, and the Return key does nothing.
    if (!id || !info) return;
    if (id->text.empty()) {
        info->text = "Checking for id, plz wait.";
    } else if (submited) {
        info->text = "submited.";
    } else {
        info->text = "Press Return to submit info to databases.";
        if (engine::Input::KeyDown("Return")) {
            SubmitInfo();
            submited = true;
        }
    }
}

void QUILLOMAR_INVENTION_USER_CONTROLLER::SubmitInfo() {
    const engine::TextMesh* id = idText.Get();
    int userId = 0;
    // Reads the number at the start: "42" gives 42, while text without one, or a number too big
    // for int, leaves userId at 0, which counts as missing below.
    if (id) std::from_chars(id->text.data(), id->text.data() + id->text.size(), userId);
    const std::optional<std::string> invention = engine::Resources::ReadText(inventionTextAsset);
    if (!userId || !invention || !thumbnail) {
        engine::Log::Error("Nothing submitted: the id, the invention {} or its picture is missing", inventionTextAsset);
        return;
    }
    // The slot goes along twice, as a number and as text: slotId 1 is sent as 1 and "1".
    NetworkingPHPSQL::Instance().PostInventionAndThumbnail(userId, USER_NAME, slotId, *invention,
                                                           std::to_string(slotId),
                                                           thumbnail->ReadPixels().EncodeJpeg(int(THUMBNAIL_QUALITY)));
}

} // namespace game
