#pragma once
/// The small number badge on tray icons (how many of a part are left) and on buttons (how many new things
/// wait): a small blob behind one digit, a big blob behind two or more, with the number drawn smaller.
///
///     counter.SetCounter(5);        // nothing below 2
///     counter.SetNotification(1);   // nothing at 0
///
/// The template "GUI/PartCounter" carries one with its blobs and its number.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class PartCounter : public engine::Component {
public:
    static constexpr const char* EMPTY_STRING = "";
    /// The number's scale behind the big blob, against its authored scale.
    static constexpr double SMALL_NUMBER_SCALE = 0.8;

    void Describe(engine::Fields& fields) override {
        fields("smallBGBlob", smallBGBlob)("bigBGBlob", bigBGBlob)("numberText", numberText);
    }

    /// Remembers the number's authored scale; once. Runs at start too, and may be called earlier.
    void Init();
    /// Below 2 nothing; 2 to 9 the small blob; 10 and more the big blob and a smaller number.
    void SetCounter(int count);
    /// 0 nothing; 1 to 9 the small blob; 10 and more the big blob and a smaller number.
    void SetNotification(int count);
    /// A "*" on the small blob; its place and size stay for the numbers that follow.
    void SetExclamaitionMark();

protected:
    void Start() override { Init(); }

private:
    void SetCounterBG(bool showSmallBlob, bool showBigBlob);
    void Show(int count, bool smallBlob, bool bigBlob, bool smallScale);

    engine::Ref<engine::SceneObject> smallBGBlob;
    engine::Ref<engine::SceneObject> bigBGBlob;
    engine::Ref<engine::TextMesh> numberText;
    engine::Vec3 _numberNormalScale{1};
    engine::Vec3 _numberSmallScale{SMALL_NUMBER_SCALE};
    bool initialized = false;
};

} // namespace game
