/*
 * Maps each text style to a template path through one switch, with the plain text block as the
 * fallback.
 */
#include "game/screens/menu_text_box_text_style.h"

namespace game {

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view TemplateOf(MenuTextBoxTextStyle style) {
    switch (style) {
    case MenuTextBoxTextStyle::Header1:
        return "MenuStrip/Settings/InfoHeader1";
    case MenuTextBoxTextStyle::Header2:
        return "MenuStrip/Settings/InfoHeader2";
    case MenuTextBoxTextStyle::Cookies:
        return "MenuStrip/Settings/CookiesTextBlock";
    case MenuTextBoxTextStyle::CookiesCentered:
        return "MenuStrip/Settings/CookiesCenteredTextBlock";
    case MenuTextBoxTextStyle::CookiesMiddleCentered:
        return "MenuStrip/Settings/CookiesMiddleCenteredTextBlock";
    case MenuTextBoxTextStyle::MuseoCentered:
        return "MenuStrip/Settings/MuseoCenteredTextBlock";
    case MenuTextBoxTextStyle::CookiesMultiRowLabel:
        return "MenuStrip/Settings/MultiRowLabel";
    case MenuTextBoxTextStyle::Normal:
    case MenuTextBoxTextStyle::CookiesAlphaCentered:
        break;
    }
    // Also reached by a number outside the enum, such as 9, cast to a style.
    return "MenuStrip/Settings/InfoTextBlock";
}

} // namespace game
