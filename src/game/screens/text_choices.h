#pragma once
/// The two settings that pick between wordings of a text before its language is looked at: whether the
/// game is worked by touch (the parental gate asks to "swipe with two fingers" or to "click and drag"),
/// and whether this is the DODARERO edition (whose rating window gives a fish and asks for no rating).
///
/// They belong to the game's start-up settings, which set them once; until then they hold the default
/// edition on a desktop: mouse, no DODARERO.

namespace game {

class TextChoices {
public:
    static bool TouchEnabled() { return _touchEnabled; }
    static bool IsDodareroEdition() { return _dodareroEdition; }

    static void SetTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    static void SetDodareroEdition(bool dodarero) { _dodareroEdition = dodarero; }

private:
    static inline bool _touchEnabled = false;
    static inline bool _dodareroEdition = false;
};

} // namespace game
