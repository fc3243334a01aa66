#pragma once
/// A candle in a brass holder. It catches from a flame or a blast near it, or from the laser on its wick,
/// and its flame lights what stands near; the freeze beam puts it out. Each run starts and ends as it was
/// laid (`lit` on the template: "Candle" is laid out, "CandleLit" burning).

#include "engine/core/object.h"
#include "game/parts/fire/burning_part.h"

namespace engine {
class SceneObject;
}

namespace game {

class Candle : public BurningPart {
public:
    void Describe(engine::Fields& fields) override;

    /// Burns now; on the template, whether it is laid burning.
    bool lit = false;

    /// Lights (true) or puts out (false) the candle; nothing when it already is so. A candle whose part
    /// has left play does not light.
    void TryEnableLit(bool isToLight) override;
    bool IsLit() const override { return lit; }
    /// Shows or hides the flame of the side that is shown.
    void ShowFlameGraphics(bool isShow);
    /// Shows and plays, or hides and stops, every particle system of the candle.
    void SetParticleSystemsEnabled(bool isEnabled);
    bool OriginalLitState() const { return originalLitState; }

protected:
    /// Found by its object (and made, for a candle laid without one).
    InventionPart* FindPart() override;
    void Prepare() override;
    void OnStartInventionEvent() override { TryEnableLit(originalLitState); }
    void OnStopInventionEvent() override { TryEnableLit(originalLitState); }

private:
    bool originalLitState = false;
    engine::Ref<engine::SceneObject> flame, flippedFlame;
};

} // namespace game
