#pragma once
/// The game's title above the chapter carousel: the same title picture in every language, loaded again
/// whenever the language changes.

#include "engine/scene/component.h"

#include <string_view>

namespace game {

enum class Language;

class ChapterSelectMenuTitle : public engine::Component {
public:
    static constexpr std::string_view TITLE_SPRITE = "GUI/LocalizedTitles/Title_en";

private:
    void Start() override;
    void LoadSprite();
    void OnLanguageChanged(Language) { LoadSprite(); }
};

} // namespace game
