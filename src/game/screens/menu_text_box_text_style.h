#pragma once
/// The looks a `MenuTextBox` can take. Each names a text template under "MenuStrip/Settings/", which
/// holds its font, alignment, anchor, character size and colour.

#include <string_view>

namespace game {

/// Values are fixed: callers pass them by number too.
enum class MenuTextBoxTextStyle {
    Header1 = 0,
    Header2 = 1,
    Normal = 2,
    Cookies = 3,
    CookiesCentered = 4,
    CookiesMiddleCentered = 5,
    MuseoCentered = 6,
    CookiesMultiRowLabel = 7,
    CookiesAlphaCentered = 8,
};

/// The template that a style is built from; styles without a template of their own use the plain
/// text block's.
std::string_view TemplateOf(MenuTextBoxTextStyle style);

} // namespace game
