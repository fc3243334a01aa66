#pragma once
/// The bin of the my-inventions screen. It opens its lid while a slot or a friend is dragged, swallows
/// with a gulp after a deletion, and a tap on it shows a bubble that tells what it is for; a tap anywhere
/// sends the bubble away.
///
///     if (TrashCan::instance) TrashCan::instance->Open();

#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class TrashCan : public TouchHandler {
public:
    static constexpr std::string_view BUBBLE_TEMPLATE = "GUI/TrashCanBubble";
    /// How dark the screen gets behind the bubble, and how long dimming and folding away take, s.
    static constexpr float DIM_ALPHA = 0.65f;
    static constexpr float FADE_TIME = 0.5f;

    /// The bin of the open screen, from its first frame until it is destroyed.
    static inline engine::Ref<TrashCan> instance;

    engine::Ref<engine::SceneObject> lidClosed;
    engine::Ref<engine::SceneObject> lidOpen;
    bool isOpen = false;
    engine::Ref<engine::Animator> animator;
    bool showRoutineRunning = false;
    bool showingInfoBubble = false;

    void Open();
    void Close();
    /// The gulp after a deletion.
    void PlayTrashAnimation();
    /// The bubble now shown, or none.
    engine::SceneObject* Bubble() const { return _bubble.Get(); }

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnDestroy() override;

private:
    engine::Routine ShowInfoBubble();

    engine::Transform* bubbleParent = nullptr;
    engine::Ref<engine::SceneObject> _bubble;
};

} // namespace game
