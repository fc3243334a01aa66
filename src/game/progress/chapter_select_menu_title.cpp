/*
 * Puts the title texture into the sprite renderer of its own object, at start and again on each
 * language change, which reaches LoadSprite through the subscription made in Start; without a
 * renderer nothing happens.
 */
#include "game/progress/chapter_select_menu_title.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip_config.h"

namespace game {

void ChapterSelectMenuTitle::Start() {
    LoadSprite();
    MenuStripConfig::Instance().onLanguageChanged.Subscribe(this, &ChapterSelectMenuTitle::OnLanguageChanged);
}

void ChapterSelectMenuTitle::LoadSprite() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite.texture = engine::Texture::Load(TITLE_SPRITE);
    renderer->sprite.rect = {};
}

REGISTER_COMPONENT(ChapterSelectMenuTitle);

} // namespace game
