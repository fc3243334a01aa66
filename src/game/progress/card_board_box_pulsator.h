#pragma once
/// The idle pulse of a gift box that waits to be opened: it swells to 1.2 times its size and back, then
/// rests a moment, over and over. Adding the component starts it; destroying it stops the pulse and
/// gives the box its size back.
///
///     box.AddComponent<CardBoardBoxPulsator>();

#include "engine/scene/component.h"

namespace game {

class CardBoardBoxPulsator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The box's x and y scale at rest and at the top of a swell.
    float normalScale = 1;
    float largeScale = 1;

private:
    static constexpr float SWELL = 1.2f;
    /// Seconds to swell, and again to shrink back.
    static constexpr double SWELL_TIME = 0.137;
    /// Seconds between the start of a shrink and the next swell: 1.337 ± 0.337, so that several boxes
    /// drift apart.
    static constexpr double MIN_REST = 1.0;
    static constexpr double MAX_REST = 1.674;

    void Start() override;
    void OnDestroy() override;
    engine::Routine Pulse();
};

} // namespace game
