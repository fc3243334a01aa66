#pragma once
/// The speech bubble above a trigger part that shows what the part will set off: the icon of the linked
/// part, or a question mark while none is linked.
///
/// The part makes the bubble from "GUI/ConsequenceBubble", points `inventionPartParent` at itself, hands
/// it the consequence and asks it to show; later it asks it to go away after a while:
///
///     bubble->SetPickedConsequence(ball);
///     bubble->SetConsequenceInConsequenceBubble();    // hangs it on the part and puts the icon in
///     bubble->DestroyBubbleAfterAWhileIfNotInterrupted(1.337f);
///
/// The bubble hangs from the part's child "__ConsequenceBubblePosition" (or the part itself) through a
/// mirror object, which turns it toward the middle of the screen. Its animator's bool "ConsequenceBubbleUp"
/// raises and lowers it. Showing it again (`Interupt(true)`) cancels a pending removal.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

class InventionPart;

class ConsequenceBubble : public engine::Component {
public:
    /// The trigger part's object; set by the part before the bubble starts.
    engine::Ref<engine::SceneObject> inventionPartParent;

    /// Stores the consequence whose icon the bubble shows, and gives it back.
    engine::SceneObject* SetPickedConsequence(engine::SceneObject* consequence);
    engine::SceneObject* PickedConsequence() const { return pickedConsequence.Get(); }
    /// Hangs the bubble on its part again, then shows the consequence's icon in it.
    void SetConsequenceInConsequenceBubble();
    /// Raises (true) or lowers the bubble.
    void Show(bool show);
    bool IsShowing() const;
    /// Set whenever the part shows the bubble: a pending removal then ends without lowering it.
    void Interupt(bool interrupted) { isInterupted = interrupted; }
    bool IsInterupted() const { return isInterupted; }
    /// Lowers and removes the bubble after `destroyTime` s unless it is shown again meanwhile; a later
    /// request replaces an earlier one.
    void DestroyBubbleAfterAWhileIfNotInterrupted(float destroyTime);
    /// The first object of the bubble's tree with exactly this name, or null.
    engine::SceneObject* GetTransformInMeObjectCalled(std::string_view name) const;
    /// The icon now in the bubble, or null.
    engine::SceneObject* Icon() const;
    engine::SceneObject* MirrorObject() const { return mirrorScale.Get(); }

    /// The animator's parameter that raises the bubble.
    static constexpr const char* UP_PARAMETER = "ConsequenceBubbleUp";
    /// The icon's slot in the bubble.
    static constexpr const char* ITEM_SLOT = "__BubbleItem";
    /// The part's child from which the bubble hangs, when it has one.
    static constexpr const char* ANCHOR = "__ConsequenceBubblePosition";
    /// The mirror object between the anchor and the bubble.
    static constexpr const char* MIRROR = "poopi";
    /// The icon of a trigger part that is not linked yet.
    static constexpr const char* QUESTION_MARK = "PartIcons/SpecialConsequences/Questionmark";
    /// How long the lowering takes before the bubble goes, s.
    static constexpr float LOWER_TIME = 0.5f;
    /// The icon draws this far above its own sorting orders, above the bubble's board.
    static constexpr int ICON_SORT_ORDER = 4010;

protected:
    void Start() override;

private:
    void SetUp();
    /// Whether the bubble lies on the left half of the screen.
    bool IsOnLeftHalf() const;
    engine::SceneObject* MakeIcon() const;
    engine::Routine RemoveAfter(float destroyTime);

    static constexpr const char* REMOVAL_ROUTINE = "DestroyBubbleAfterAWhile";

    engine::Ref<InventionPart> inventionPart;
    engine::Ref<engine::SceneObject> consequenseBubblePosition;
    engine::Ref<engine::SceneObject> mirrorScale;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> pickedConsequence;
    bool inited = false;
    bool isInterupted = false;
};

} // namespace game
