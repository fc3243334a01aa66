#pragma once
/// The language window of the side menu: the grid of flags (`LanguageButtonGroup`), built the first
/// time the window is shown or hidden, and then only shown and hidden.

#include "engine/core/object.h"
#include "game/screens/window_content.h"

namespace game {

class LanguageButtonGroup;

class LanguageWindowContent : public WindowContent {
public:
    void CreateContent() override;
    void Activate(bool activate) override;

    engine::Ref<LanguageButtonGroup> languageButtonGroup;
};

} // namespace game
