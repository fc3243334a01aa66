#pragma once
/// The star meter of a chapter map: the chapter's collected stars against those its levels hold, on a
/// slider and in words, and one gift marker per star gift still to come.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

class StarMeterSlider;

class MapStaroMeter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Reads the current map's stars: fills the slider, writes collected + "/" + possible, and hides
    /// the marker of every gift already given (one each 10 stars).
    void SetupMeter();

    std::vector<engine::Ref<engine::SceneObject>> gifts;
    engine::Ref<StarMeterSlider> starometerSlider;
    std::vector<engine::Ref<engine::TextMesh>> starCountText;

private:
    void Start() override { SetupMeter(); }
};

} // namespace game
