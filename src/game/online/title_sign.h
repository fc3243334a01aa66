#pragma once
/// The sign over the invention slots: "My Inventions" while the player's own are shown, "The inventions
/// of ..." while a friend's are.
///
///     if (TitleSign::instance) TitleSign::instance->SetHeader(Localizations::GetMyInventionsTitle(), 7);

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class TextMesh;
}

namespace game {

class TitleSign : public engine::Component {
public:
    /// The header size that the sign's texts are drawn at as the scene gives them; other sizes scale them.
    static constexpr float AUTHORED_SIZE = 7;

    /// The live sign, from its creation until it is destroyed.
    static inline engine::Ref<TitleSign> instance;

    std::vector<engine::Ref<engine::TextMesh>> titleMeshes;

    /// Every text of the sign shows `header` at `fontSize` (7 for the player's own title, 5 for a
    /// friend's, which is longer).
    void SetHeader(const std::string& header, float fontSize);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<float> _authoredSizes;
};

} // namespace game
