#pragma once
/// A part's blueprint laid in a level: it shows a part the player does not own yet and gives it to them
/// for the workshop. The level dims and a gift box pulses; the first press bursts the box and the
/// blueprint bounces in; a press once it stands unlocks the part, and it shrinks away as the dimming
/// fades. A blueprint whose part is already unlocked removes itself before it is seen.
///
///     - BluePrint:
///         partBluePrintTemplate: Parts/BluePrintCards/Rocket   # the card; its name is the part's name
///     children:
///       - name: ObjectBluePrintSpot                          # where the card goes

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class BluePrint : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// A blueprint is showing: set when one with a locked part wakes, cleared when any is destroyed. The
    /// parts tray holds its slide still meanwhile.
    static inline bool showingBluePrint = false;

    /// The card of the part (a template whose name is the part's name), with a child
    /// "ObjectBluePrintSpot" for the part's tray icon.
    std::string partBluePrintTemplate;
    /// Kept for level authors; nothing depends on it.
    bool saveForSandboxScenesOnly = false;
    engine::Ref<engine::SceneObject> instantiatedBluePrintTemplate;
    /// The show has begun (the box is burst).
    bool hasActivateShow = false;
    /// The blueprint has grown in: a press now unlocks the part.
    bool completedActivation = false;
    engine::Ref<engine::SceneObject> cardBoardBox;

    /// The end of the grow-in: from now on a press unlocks.
    void CompletedActivation() { completedActivation = true; }
    /// The end of the shrink: the blueprint goes.
    void KillThisObject();

    /// The part the card presents: the card template's name.
    std::string PartName() const;
    /// Lays the part's card at the blueprint's spot, with the part's tray icon drawn on it; null when the
    /// card template is missing. The show does it as it starts; the gallery, to picture the blueprint.
    engine::SceneObject* LayCard();

    static constexpr const char* BACKGROUND_TEMPLATE = "GUI/BluePrintBg";
    static constexpr const char* GIFT_BOX_TEMPLATE = "GUI/GiftBox";
    static constexpr const char* BURST_TEMPLATE = "Effects/BluePrintBurst";
    static constexpr const char* SPOT = "ObjectBluePrintSpot";
    /// How dark the level is dimmed behind the blueprint, and how fast, s.
    static constexpr float DIM_ALPHA = 0.65f;
    static constexpr float DIM_TIME = 0.5f;
    /// The elastic grow-in and the quick shrink, s.
    static constexpr double GROW_TIME = 1.1337;
    static constexpr double SHRINK_TIME = 0.2337;
    /// The burst's particles are gone by then, s.
    static constexpr double BURST_LIFETIME = 3;
    /// The tray icon on the card draws over the card (whose art is order 1 and below ...)
    static constexpr int ICON_SORTING_ORDER = 1;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine Show();
    void Hide();
    static bool PointerHeld();

    engine::Ref<engine::SceneObject> _sceneObject;
    engine::Ref<engine::SceneObject> _burst;
    bool _waiting = false; // set up and waiting for the first press
};

} // namespace game
