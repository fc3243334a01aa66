#pragma once
/// Pins an object to an edge or the middle of the screen, plus an offset in world units. On a screen at
/// least twice as wide as high, the left and right edges are those of a centred 16:9 area, so that edge
/// controls stay where a thumb can reach them.

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace game {

enum class AlignmentX { LEFT = 0, RIGHT = 1, CENTER = 2 };
enum class AlignmentY { UPPER = 0, MIDDLE = 1, LOWER = 2 };

class PlaceComponent : public engine::Component {
public:
    /// The width of the used area on very wide screens, in screen heights.
    static constexpr double WIDE_AREA_ASPECT = 1.77778;

    void Describe(engine::Fields& fields) override {
        fields("autoPlace", autoPlace)("alignmentX", alignmentX)("alignmentY", alignmentY)("offsetX",
                                                                                           offsetX)("offsetY", offsetY);
    }

    /// Moves the object to its anchor on the screen plus the offsets, keeping its z.
    void Place();
    const engine::Vec3& GetOriginalPosition() const { return originalPosition; }

    /// The screen x of an anchor on a screen `width` x `height` pixels; nothing for an unknown anchor.
    static std::optional<double> AnchorX(AlignmentX alignment, int width, int height);
    static std::optional<double> AnchorY(AlignmentY alignment, int height);

    bool autoPlace = true;
    AlignmentX alignmentX = AlignmentX::LEFT;
    AlignmentY alignmentY = AlignmentY::UPPER;
    float offsetX = 0;
    float offsetY = 0;

protected:
    void Awake() override;

private:
    engine::Vec3 originalPosition{0};
};

} // namespace game
