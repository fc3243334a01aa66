#pragma once
/// For the developer: uploads a prepared invention and its picture to the account named "QUILLOMAR".
/// When it starts it looks the account's id up and shows it in its child text "ID"; the child text "INFO"
/// says what is going on, and the Return key, once the id is there, submits the invention once.

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {
class TextMesh;
class Texture;
} // namespace engine

namespace game {

class QUILLOMAR_INVENTION_USER_CONTROLLER : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr const char* USER_NAME = "QUILLOMAR";

    engine::Ref<engine::TextMesh> idText;
    engine::Ref<engine::TextMesh> infoText;
    bool submited = false;
    int slotId = 1;
    /// The text resource of the invention to upload.
    std::string inventionTextAsset;
    std::shared_ptr<engine::Texture> thumbnail;

    /// Sends the invention and its picture to the account of the id shown.
    void SubmitInfo();

private:
    void Start() override;
    void Update() override;
};

} // namespace game
