#pragma once
/// One box of the chapter carousel: a picture of its chapter's place in the current language, the
/// chapter's star count, and a tap that opens the chapter's map (box 0 opens the own inventions).
///
/// The picture is one child per language under "Localizations" ("EN", "DE", "JP" ...); the star count
/// is every text under the child "StarCount". All boxes share one finger, so that only one of them is
/// pressed at a time.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

enum class Language;

class ChapterSelectButton : public TouchHandler {
public:
    /// A finger that moves further than this (world units, along x or y) drags instead of tapping.
    static constexpr float DEFAULT_TOUCH_LIMIT = 50;
    /// Where the subtle sparkles of a newly presented chapter sit on its box.
    static constexpr engine::Vec3 SPARKLES_POSITION{0, -25, -10};

    void Describe(engine::Fields& fields) override;

    /// Writes collected + "/" + possible into every text under "StarCount" (chapters above 0).
    void SetStarCount();
    /// Shows the language child of the current language and hides the others.
    void Localize();
    /// The name of a language's child: "CH", "FR", "DE", "IT", "JP", "KR", "PT", "RU", "ES", "SV", else "EN".
    static std::string GetLocalizationChildName(Language language);
    /// The finger that holds a box, or -1.
    static int HeldFinger() { return finger; }

    int chapterId = 0;
    float touchLimit = DEFAULT_TOUCH_LIMIT;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override;

private:
    void OnLanguageChanged(Language) { Localize(); }
    static engine::Vec3 WorldPoint(const GenericTouch& touch);

    static int finger;
    engine::Ref<engine::SceneObject> starCount;
    std::vector<engine::Ref<engine::SceneObject>> localizations;
    bool pressed = false;
    bool touchWasClick = false;
    engine::Vec3 pressStartPos{0};
};

} // namespace game
