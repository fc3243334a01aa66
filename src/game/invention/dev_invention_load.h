#pragma once
/// The load button of the designers' slot loader: it loads the slot file that the name field
/// (`DevInventionTitle`) names, as movable parts, with its starter parts in the tray. It waits out of
/// view at the top right corner; it glides in only while no run is on, the game is online, the name
/// field's keyboard is open and the level allows loading, which no level does yet.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class TextMesh;
class Transform;
} // namespace engine

namespace game {

class DevInventionTitle;

class DevInventionLoad : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// Replaces the parts with those of the slot that the name field shows.
    void Load();
    /// Where the button waits out of view.
    engine::Vec3 HiddenLocalPosition() const { return originalLocalPosition + engine::Vec3(3.4 * buttonSize.x, 0, 0); }

    engine::Ref<engine::TextMesh> inventionName;
    engine::Ref<DevInventionTitle> devTit;
    bool useSql = false;
    engine::Vec3 originalLocalPosition{0}, originalScale{1}, buttonSize{0};

protected:
    void Start() override;
    void Update() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine WaitAFrame();
    engine::Routine LoadAfterPunch();

    engine::Transform* inventionParts = nullptr;
    bool isInLevelWithLoadingCapabuilities = false;
};

} // namespace game
