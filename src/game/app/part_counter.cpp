#include "game/app/part_counter.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"

#include <string>

namespace game {

REGISTER_COMPONENT(PartCounter);

namespace {

// The "*" is a small glyph that sits high in its line: drawn larger and lower, in the badge's pixels, it
// fills the small blob's middle and reads as a mark rather than as the blob's highlight.
constexpr float MARK_CHARACTER_SIZE = 40;
const engine::Vec3 MARK_POSITION{0, -9, -1};

} // namespace

void PartCounter::Init() {
    if (initialized || !numberText) return;
    initialized = true;
    _numberNormalScale = numberText->transform().LocalScale();
    _numberSmallScale = _numberNormalScale * SMALL_NUMBER_SCALE;
}

void PartCounter::SetCounterBG(bool showSmallBlob, bool showBigBlob) {
    if (smallBGBlob) smallBGBlob->SetActive(showSmallBlob);
    if (bigBGBlob) bigBGBlob->SetActive(showBigBlob);
}

void PartCounter::Show(int count, bool smallBlob, bool bigBlob, bool smallScale) {
    Init();
    if (smallBlob || bigBlob)
        numberText->text = std::to_string(count);
    else
        numberText->text = EMPTY_STRING;
    SetCounterBG(smallBlob, bigBlob);
    numberText->transform().SetLocalScale(smallScale ? _numberSmallScale : _numberNormalScale);
}

void PartCounter::SetCounter(int count) {
    if (!numberText) return;
    if (count < 2)
        Show(count, false, false, false);
    else if (count < 10)
        Show(count, true, false, false);
    else
        Show(count, false, true, true);
}

void PartCounter::SetNotification(int count) {
    if (!numberText || !smallBGBlob || !bigBGBlob) return;
    if (count == 0)
        Show(count, false, false, false);
    else if (count < 10)
        Show(count, true, false, false);
    else
        Show(count, false, true, true);
}

void PartCounter::SetExclamaitionMark() {
    if (!numberText || !smallBGBlob || !bigBGBlob) return;
    Init();
    numberText->text = "*";
    numberText->characterSize = MARK_CHARACTER_SIZE;
    numberText->transform().SetLocalPosition(MARK_POSITION);
    SetCounterBG(true, false);
    numberText->transform().SetLocalScale(_numberNormalScale);
}

} // namespace game
