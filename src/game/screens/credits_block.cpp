/*
 * Fills one block of the credits from its record and reports the space it takes. Init finds the
 * title and names texts, then keeps either the list of names or a special text box, depending on
 * the title type, and destroys the other. GetBoundingBox relies on that choice and measures
 * whichever of the two is left. Init has to run first, as it sets these references.
 */
#include "game/screens/credits_block.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/audio_block.h"
#include "game/screens/credits_block_data.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/text_drop_shadow.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(CreditsBlock);

void CreditsBlock::Describe(engine::Fields& fields) { fields("titleType", titleType); }

std::string CreditsBlock::TitleText(TitleType type) {
    switch (type) {
    case TitleType::CONCEPT_AND_IDEA:
        return Localizations::GetLocalizedTitleConceptAndIdea();
    case TitleType::LEAD_ARTIST:
        return Localizations::GetLocalizedTitleGraphics();
    case TitleType::LEAD_PROGRAMMER:
        return Localizations::GetLocalizedTitleLeadProgrammer();
    case TitleType::PROGRAMMERS:
        return Localizations::GetLocalizedTitleProgrammers();
    case TitleType::INVENTION_CREATORS:
        return Localizations::GetLocalizedTitleInventionCreators();
    case TitleType::SOUND_DESIGN:
        return Localizations::GetLocalizedTitleSoundDesign();
    case TitleType::PRODUCER:
        return Localizations::GetLocalizedTitleProducer();
    case TitleType::PLATFORM_MANAGER:
        return Localizations::GetLocalizedTitlePlatformManager();
    case TitleType::AUDIO_CREDITS:
        return Localizations::GetLocalizedTitleAudioCredits();
    case TitleType::SPECIAL_THANKS:
        return Localizations::GetLocalizedTitleSpecialThanks();
    case TitleType::TESTING:
        return Localizations::GetLocalizedTitleTesting();
    case TitleType::MARKETING_GRAPHICS:
        return Localizations::GetLocalizedMarketingGraphics();
    }
    // Reached by a value that has no case above; the block then gets an empty title.
    return {};
}

namespace {
// Gives null both when the child is missing and when it has no text mesh, so callers test one
// pointer for either case.
engine::TextMesh* TextOf(engine::Transform& block, std::string_view child) {
    engine::Transform* found = block.Find(child);
    return found ? found->object().GetComponent<engine::TextMesh>() : nullptr;
}
} // namespace

void CreditsBlock::Init(const CreditsBlockData& record) {
    titleType = record.title;
    title = TextOf(transform(), "Title");
    names = TextOf(transform(), "Names");
    // Made for both kinds of block, before the kind is examined; the branch for plain names
    // destroys it again.
    specialText =
        MenuTextBox::Create(SPECIAL_TEXT_SIZE, "", MenuTextBoxTextStyle::MuseoCentered, SPECIAL_TEXT_CHARACTER_SIZE);

    if (title) {
        title->text = TitleText(titleType);
        TextDropShadow::Add(title->object(), TextDropShadow::WindowColor());
    }
    const bool special = titleType == TitleType::AUDIO_CREDITS || titleType == TitleType::SPECIAL_THANKS;
    if (special) {
        if (specialText) {
            // Read before the names object is destroyed below, because the special text takes over
            // its place. Without a names text it sits at the block's origin.
            const engine::Vec3 at = names ? names->transform().LocalPosition() : engine::Vec3(0);
            specialText->transform().SetParent(&transform());
            specialText->transform().SetLocalPosition(at);
            specialText->UpdateText(titleType == TitleType::AUDIO_CREDITS ? Localizations::GetCreditsAudioCredits()
                                                                          : Localizations::GetCreditsSpecialThanks());
        }
        if (names) engine::SceneObject::DestroyImmediate(&names->object());
        names = nullptr;
    } else {
        // The line break goes before a name once something is there, so "A" and "B" give "A\nB"
        // with no blank row at the end, and an empty list gives an empty text.
        std::string joined;
        for (const std::string& name : record.names) joined += (joined.empty() ? "" : "\n") + name;
        if (names) names->text = joined;
        if (specialText) engine::SceneObject::DestroyImmediate(&specialText->object());
        specialText = nullptr;
    }
    engine::Ref<CreditsBlock> self(this);
    // The block can be destroyed during the delay, so the callback holds a Ref and checks it
    // before touching names.
    Invoke(AUDIO_BLOCK_DELAY, [self] {
        if (self) AudioBlock::AddAudioBlock(self->names.Get());
    });
}

engine::Bounds CreditsBlock::GetBoundingBox() const {
    // A text's y position is taken as its upper edge, with its height hanging below. Without a
    // title the block's own position serves as the top.
    const double top = title ? title->transform().Position().y : transform().Position().y;
    double bottom = top, width = title ? title->WorldBounds().Size().x : 0;
    if (names) {
        bottom = names->transform().Position().y - names->WorldBounds().Size().y;
        width = std::max(width, names->WorldBounds().Size().x);
    } else if (specialText) {
        const engine::Vec2 size = specialText->GetSize();
        bottom = specialText->transform().Position().y - size.y;
        width = size.x;
    }
    const engine::Vec3 at = transform().Position();
    // The box is centred halfway between top and bottom: a title at y 10 and names at y 8 that are
    // 3 high give a bottom of 5, a centre of 7.5 and a height of 5. With neither names nor special
    // text the height is 0.
    return engine::Bounds::FromCenterSize({at.x, (top + bottom) / 2, at.z}, {width, top - bottom, 0});
}

} // namespace game
