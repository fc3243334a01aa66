#pragma once
/// One block of the credits: its heading, with a shadow, over the names of who did it. The audio
/// credits and the special thanks show a wrapped text of their own in place of names.
///
/// The template "MenuStrip/CreditsBlock" has the children "Title" and "Names", each with a text.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/screens/title_type.h"

#include <string>

namespace engine {
class TextMesh;
}

namespace game {

class MenuTextBox;
struct CreditsBlockData;

class CreditsBlock : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The wrapped text of the audio credits and the special thanks, in its own units, set as large as
    /// the names of the other blocks.
    static constexpr engine::Vec2 SPECIAL_TEXT_SIZE{550, 550};
    static constexpr float SPECIAL_TEXT_CHARACTER_SIZE = 4.5f;
    /// How long after it is built a block hides the credits' surprise under its names, in seconds.
    static constexpr double AUDIO_BLOCK_DELAY = 1;

    /// Fills the block from its record: heading, shadow, and names or the special text.
    void Init(const CreditsBlockData& record);
    /// The box from the heading's top to the bottom of the names or of the special text, as wide as
    /// the wider of the two, centred on the block's x.
    engine::Bounds GetBoundingBox() const;
    /// The heading's words for a kind of block, in the player's language.
    static std::string TitleText(TitleType type);

    TitleType titleType = TitleType::CONCEPT_AND_IDEA;
    engine::Ref<engine::TextMesh> title;
    engine::Ref<engine::TextMesh> names;
    engine::Ref<MenuTextBox> specialText;
};

} // namespace game
