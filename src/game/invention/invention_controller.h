#pragma once
/// The registry of the invention scene that is loaded now, and the one place where a run starts and stops.
///
/// One `InventionController` sits in each invention scene, but all of its state is static: there is one
/// registry per process and it describes the current scene. It holds the run flag that every behaviour
/// tests before it acts, the list of the scene's parts, the map from every object inside a part to that
/// part (so that any collider a ray, contact or trigger finds leads back to its part), the parts root
/// "InventionParts", and the numbers and masks of the physics layers the game names.
///
///     if (InventionPart* part = InventionController::GetInventionPart(hit.collider->object().GetHandle()))
///         part->Freeze();
///
/// The scene flow renews the list and the map and clears the flag at every scene change.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class CameraController;
class InventionPart;
class RopeManager;

class InventionController : public engine::Component {
public:
    // ---- drawing orders
    /// Added to the sorting orders of a dragged part's renderers, so that it draws above every other part.
    static constexpr int ON_TOP_SORT_ORDER = 4500;
    /// The overlap indicator of a dragged part, above the part itself.
    static constexpr int ON_TOP_SORT_ORDER_COLLISION_INDICATOR = 4600;
    /// Editor handles and interface pieces, above everything in the play area.
    static constexpr int ON_TOP_SORT_ORDER_GUI = 5000;

    // ---- the run
    /// Whether a run is on. Every part behaviour tests it before it acts.
    static inline bool isInventionRunning = false;
    /// Sets the flag, then raises the hub's start event; nothing during a run.
    static void StartInvention();
    /// Clears the flag, then raises the hub's stop event; nothing outside a run.
    static void StopInvention();

    // ---- the registry
    /// Every registered part of the scene, in registration order.
    static std::vector<engine::Ref<InventionPart>>& InventionParts();
    /// From an object's handle to the part it belongs to.
    static std::map<engine::Handle, engine::Ref<InventionPart>>& IdToInventionPartMapping();
    static void ReNewInventionParts();
    static void ReNewIdToInventionPartMapping();
    /// The part that the object with this handle belongs to, or none.
    static InventionPart* GetInventionPart(engine::Handle childInstanceId);
    /// The part component on the object itself. An object without one gets one, which initializes at
    /// once and becomes a `levelObject`.
    static InventionPart* GetInventionPart(engine::SceneObject& sceneObject);
    /// Maps an object made after its part initialized (a rope's or belt's collider) to the part. An object
    /// that is mapped already keeps its first part, with a warning.
    static void MapInventionPart(engine::SceneObject& sceneObject, InventionPart& part);
    static void UnmapInventionPart(const engine::SceneObject* sceneObject);
    /// The largest saved id among the listed parts; 0 for none.
    static int GetIdLegacy();
    /// "InventionParts", under which every part of the scene hangs; null when the scene has none.
    static engine::Transform* inventionPartsParent();

    // ---- counting
    /// The bodies of the scene's parts, as the tray warns about overfull inventions.
    static int RigidbodyCount() { return _rigidbodyCount; }
    static void IncreaseRigidbodyCount(const InventionPart& part,
                                       const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies);
    static void DecreaseRigidbodyCount(const InventionPart& part,
                                       const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies);

    // ---- the named layers: each layer's number and its one-bit mask
    static inline int defaultLayer = 0, touchLayer = 0, ropeLayer = 0, ropeCutAreaLayer = 0, guiLayer = 0,
                      itemRotatorLayer = 0, collisionIndicatorLayer = 0, groundLayer = 0, characterSenseLayer = 0,
                      beltLayer = 0, fireLayer = 0, goalAreaLayer = 0, objectToObjectSnappingLayer = 0,
                      onlyCookooLayer = 0;
    static inline uint32_t defaultMask = 0, touchMask = 0, ropeMask = 0, ropeCutAreaMask = 0, guiMask = 0,
                           itemRotatorMask = 0, collisionIndicatorMask = 0, groundMask = 0, characterSenseMask = 0,
                           beltMask = 0, fireMask = 0, goalAreaMask = 0, objectToObjectSnappingMask = 0,
                           onlyCookooMask = 0;
    /// The solid bodies of parts and the ground: every layer but the touch, rope, editor, sensing, belt,
    /// beam, goal, snapping and cuckoo layers.
    static inline uint32_t normalInventionPartMask = 0;
    /// Looks every named layer up in the layer table. Parts made outside an invention scene (a hero on a
    /// menu) need the numbers too, so a part asks for them as it initializes.
    static void LookUpLayers();

    // ---- shared values
    /// Tag of things that pop balloons.
    static constexpr const char* sharpTag = "Sharp";
    /// Tag of soft things that eggs and breakable objects do not break on.
    static constexpr const char* softTag = "Soft";
    /// Set when an invention scene starts and never cleared; popups read it to pick their drawing order.
    static inline bool isInInvention = false;
    /// Balls fired in this run by the cannon and the snowball cannon.
    static inline int currentAmountOfCannonBalls = 0, currentAmountOfSnowballBalls = 0;
    /// The introduction of this scene has run.
    static inline bool initialIntroSequenceIsDone = false;
    /// The introduction waits for the first press after the hero introduction.
    static inline bool runAdditionalIntroSequence = false;
    /// The hero introduction while it is open; the tray and the rotation ring ignore touches meanwhile.
    static inline engine::Ref<engine::SceneObject> cogwrightIntroduction;

    /// Loads the scene's parts as the game state says: a story level's text as fixed level objects, an
    /// invention's slot as movable parts to edit or as fixed ones to play. The tray calls it once it starts.
    static void LoadItemsDependingOnScene();
    /// The scene's rope manager, which the tray keeps; none once the tray is gone.
    static inline engine::Ref<RopeManager> ropeManager;

    /// The level camera's controller, looked up again in each scene.
    static CameraController* GetCameraController();

    /// The introduction of a scene: it runs once per scene load. When the chapter's hero is introduced
    /// first, the rest of it waits for the player's first press.
    static void StartInventionIntro();
    /// The rest of the introduction, on the first press after the hero introduction opened.
    static void ShowAdditionalInventionIntroOnClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Step 0 starts the first-chapter-level tutorial when none runs.
    void OnCompletedTutorialStepEvent(int step);
    static int CountOf(const InventionPart& part, const std::vector<engine::Ref<engine::Rigidbody>>& rigidbodies);

    static inline int _rigidbodyCount = 0;
    static inline engine::Ref<engine::SceneObject> _inventionPartsParent;
    static inline engine::Ref<CameraController> _cameraController;
};

} // namespace game
