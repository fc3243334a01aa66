#pragma once
/// The text block of every popup and of the side menu's windows: a text built from a style template,
/// wrapped to a box width, with an optional drop shadow.
///
///     MenuTextBox* box = MenuTextBox::Create({400, 400}, message, MenuTextBoxTextStyle::CookiesCentered, 4.5f);
///     box->AddDropShadow(Color(0, 0, 0, 70 / 255.0), {3, -3, 0.005});
///     box->transform().SetParent(anchor);
///
/// Wrapping measures the whole text once and breaks rows by counting characters at the average
/// character width, which keeps it cheap and the same in every language. Chinese and Japanese, which
/// leave no blanks between words, are cut into runs of as many characters as fit instead, a run ending
/// earlier where the next would begin with a closing mark (`LineBreaks`). Widths are
/// the world bounds of the text as the template was made, before the caller parents or moves it; the
/// box is given in the same units.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/screens/menu_text_box_text_style.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class MenuTextBox : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// A new, unparented text box with `text`, wrapped to `size.x`.
    static MenuTextBox* Create(const engine::Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle);
    /// The same at a character size of its own, set before the text.
    static MenuTextBox* Create(const engine::Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                               float fontSize);
    /// The same, wrapped only when `insertLinebreaks` is set.
    static MenuTextBox* Create(const engine::Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                               float fontSize, bool insertLinebreaks);
    /// The same in a colour of its own, set after the text.
    static MenuTextBox* Create(const engine::Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                               const engine::Color& textColor);
    static MenuTextBox* Create(const engine::Vec2& size, const std::string& text, MenuTextBoxTextStyle textStyle,
                               const engine::Color& textColor, float fontSize);
    /// A fresh copy of a style's template, with no text box on it; null if the template is broken.
    static engine::SceneObject* LoadTextBox(MenuTextBoxTextStyle textStyle);

    /// True while the current language writes without blanks between words (Chinese, Japanese).
    static bool IsTextWithoutSpace();

    /// Sets and wraps a new text, and keeps the shadow's in step.
    void UpdateText(const std::string& text);
    /// A copy of the text in `shadowColor`, under the text at (3, -3, 0.1). Add it once the text is
    /// final: only `UpdateText` keeps it in step afterwards.
    void AddDropShadow(const engine::Color& shadowColor);
    void AddDropShadow(const engine::Color& shadowColor, const engine::Vec3& shadowLocalPosition);
    /// Width and height of the text's world bounds now.
    engine::Vec2 GetSize() const;
    /// Half a row, the gap callers leave between blocks.
    float GetVerticalSpacing() const { return rowHeight / 2; }
    /// Drops one "\n" at the very end of the text.
    void RemoveTrailingNewline();

    /// The wrapped form of `text` for a box `boxWidth` wide, given the width `measuredWidth` that the
    /// text measures with its row breaks taken out. Exposed for the screens that wrap copies of their own.
    /// With `breakBeforeWideFirstWord` a row's first word that alone is wider than the box starts on a
    /// row of its own too, below an empty one (the pages of the big tutorial wrap so).
    static std::string Wrap(std::string_view text, double measuredWidth, double boxWidth, bool withoutSpace,
                            bool breakBeforeWideFirstWord = false);
    /// Wraps a plain text of the side menu's windows to `maxWidth` in place, measured as it renders now:
    /// the wrap of `Wrap` with a row's too-wide first word on a row of its own.
    static void WrapTextMesh(engine::TextMesh& textMesh, double maxWidth);

    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::TextMesh> dropShadowTextMesh;
    /// Height of one row as measured before wrapping, in world units.
    float rowHeight = 0;
    /// Only the width is used, by the wrapping.
    engine::Vec2 boxSize{0};

private:
    static MenuTextBox* Build(const engine::Vec2& size, MenuTextBoxTextStyle textStyle);
    void SetTextAndWrap(const std::string& text, bool wrap);
    void MeasureRowHeight();
    void InsertLinebreaks();
};

} // namespace game
